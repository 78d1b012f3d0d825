#pragma once

// The script of the menu and location buttons: sets the screen resolution when its scene starts,
// and its button handler moves between scenes, opens the two store pages, empties the shared name
// slots on the way to another location and asks for an interstitial on the way into some.

#include "host/Registry.h"

#include <span>
#include <string>

namespace frame {

/// A place of the town that the map's and the places panels' buttons lead to: the button is named
/// after the scene it loads, and on the way in some ask for an interstitial.
struct Location {
    const char* scene;
    bool interstitial;
};

class NextScene : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<NextScene>& c);
    // Settings: the store's address and the two identifiers its pages are opened with.
    std::string storeAddress = "https://play.google.com";
    std::string packageId = "org.playtown.game";
    std::string developerId = "playtown";

    /// Acts on the name of the selected object, by the button table.
    void OnBtnClick();

    /// The town's locations, one row each, the map first: what a button named after one does, and
    /// what `--check-scenes` holds the map and the places panels to.
    static std::span<const Location> locations();

    /// The link of a store page: PATH on the store with the query key "id" set to ID (encoded).
    std::string storePage(const std::string& path, const std::string& id) const;

private:
    void start() override;
};

} // namespace frame
