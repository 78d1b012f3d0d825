#pragma once

// The check commands: each runs its checks over every scene file of `--scenes`, a line a fault on
// standard error and `SCENE: ok` on standard output for a scene without any; the exit status is 1
// when one was found, 2 when the scenes cannot be listed. (The scene check's missing pictures and
// sounds go to standard output and fail nothing.)

#include "app/Options.h"

#include <iosfwd>

namespace app {

/// `playtown --check-scenes`: loads every scene file and reports bad files, missing assets, things
/// under the adverts, small targets, and ways between locations that disagree (`LocationCheck.h`).
int checkScenes(const Options& options, std::ostream& out, std::ostream& err);

/// `playtown --check-places`: in every scene, whatever sits on a place comes up again at a finger
/// on its picture, and whatever is let go comes to rest on screen (`PlaceCheck.h`).
int checkPlaces(const Options& options, std::ostream& out, std::ostream& err);

/// `playtown --check-buttons`: in every scene, every button answers a press with a sound
/// (`ButtonCheck.h`).
int checkButtons(const Options& options, std::ostream& out, std::ostream& err);

} // namespace app
