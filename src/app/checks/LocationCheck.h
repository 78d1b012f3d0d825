#pragma once

// The scene check of the ways between locations: the scene flow's table of locations
// (`frame::NextScene::locations()`), the map and the places panel of every location agree. Each row
// of the table is a scene file; a chooser of places (two or more buttons under one parent that call
// the scene flow and are named after locations: the map, a places panel) has a button for every
// location but perhaps its own scene's; each of its scene flow buttons leads to a location; and a
// location locked behind a video on the map is locked in every places panel by a lock of the same
// name (the store keeps an opened lock by its name), and only there.

#include "host/internal/Loader.h"

#include <set>
#include <string>
#include <vector>

namespace app {

struct LocationFault {
    std::string scene; ///< the scene whose file is at fault
    std::string path;  ///< the object's path in it, or "/" for the file itself
    std::string what;
};

/// What is wrong with the ways between locations in SCENES (every scene file of the game, loaded;
/// NAMES are all the scene files there are, loaded or not). Nothing for a folder that holds none of
/// the town's locations.
std::vector<LocationFault> locationFaults(const std::vector<const host::SceneFile*>& scenes,
                                          const std::set<std::string>& names);

} // namespace app
