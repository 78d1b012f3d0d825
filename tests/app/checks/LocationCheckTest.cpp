// The scene check of the ways between locations: the map and the places panels offer every location
// of the scene flow's table, lock the same ones by the same names, and lead nowhere else.

#include "app/checks/LocationCheck.h"
#include "frame/NextScene.h"
#include "host/internal/Loader.h"
#include "support/Files.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

const std::filesystem::path kFixtures = testkit::fixtures();

/// A button under the chooser that the scene flow answers; LOCK names the video lock on it.
json placeButton(const std::string& name, const std::string& lock = "") {
    json b = {{"name", name},
              {"components",
               {{"image", {{"size", {200, 160}}}},
                {"button",
                 {{"onClick",
                   {{{"object", "Canvas/flow"}, {"script", "NextScene"}, {"method", "OnBtnClick"}}}}}}}}};
    if (!lock.empty()) {
        b["children"] = {{{"name", lock}, {"scripts", {{{"class", "RewardedVideoAdCaller"}}}}}};
    }
    return b;
}

/// A scene whose chooser (`Canvas/places`) holds BUTTONS.
json sceneWith(const std::vector<json>& buttons) {
    return {{"objects",
             {{{"name", "Canvas"},
               {"children",
                {{{"name", "flow"}, {"scripts", {{{"class", "NextScene"}}}}},
                 {{"name", "places"}, {"children", buttons}}}}}}}};
}

/// Every location of the table but SKIPPED, the cave locked by LOCK (none when empty).
std::vector<json> everyPlaceBut(const std::string& skipped, const std::string& caveLock = "lock cave") {
    std::vector<json> out;
    for (const frame::Location& l : frame::NextScene::locations()) {
        if (l.scene != skipped) {
            out.push_back(placeButton(l.scene, std::string(l.scene) == "cave" ? caveLock : ""));
        }
    }
    return out;
}

std::set<std::string> everySceneName() {
    std::set<std::string> names;
    for (const frame::Location& l : frame::NextScene::locations()) {
        names.insert(l.scene);
    }
    return names;
}

std::vector<std::string> faultLines(const std::vector<json>& docs, const std::vector<std::string>& sceneNames,
                                    const std::set<std::string>& files) {
    const host::Loader loader(kFixtures / "scenes", kFixtures / "assets");
    std::vector<host::SceneFile> scenes;
    for (std::size_t i = 0; i < docs.size(); ++i) {
        scenes.push_back(loader.loadText(docs[i].dump(), sceneNames[i] + ".json"));
    }
    std::vector<const host::SceneFile*> all;
    for (const auto& s : scenes) {
        all.push_back(&s);
    }
    std::vector<std::string> lines;
    for (const auto& f : app::locationFaults(all, files)) {
        lines.push_back(f.scene + ": " + f.path + ": " + f.what);
    }
    return lines;
}

TEST(LocationCheck, AMapAndPanelsThatOfferEveryPlaceAlikePass) {
    const std::string map = frame::NextScene::locations().front().scene;
    // The map leaves itself out; a places panel may offer its own scene.
    EXPECT_EQ(faultLines({sceneWith(everyPlaceBut(map)), sceneWith(everyPlaceBut(""))}, {map, "house"},
                         everySceneName()),
              std::vector<std::string>{});
}

TEST(LocationCheck, EachDisagreementIsOneLineAtItsButton) {
    const std::string map = frame::NextScene::locations().front().scene;
    std::vector<json> mapButtons = everyPlaceBut(map);
    std::erase_if(mapButtons, [](const json& b) { return b["name"] == "Ski"; });
    mapButtons.push_back(placeButton("Zoo"));
    std::set<std::string> files = everySceneName();
    files.erase("Camp");
    const std::vector<std::string> lines =
        faultLines({sceneWith(mapButtons), sceneWith(everyPlaceBut("", "lock of the cave")),
                    sceneWith(everyPlaceBut("", ""))},
                   {map, "house", "iglo"}, files);
    const std::vector<std::string> expected = {
        "Camp: /: no such scene file, though the scene flow's table leads there",
        map + ": Canvas/places: no button for the location \"Ski\"",
        map + ": Canvas/places/Zoo: leads nowhere: no location of this name in the scene flow's table",
        "house: Canvas/places/cave: locked by \"lock of the cave\", though the map locks it by \"lock cave\" "
        "(an "
        "opened lock is kept by its name)",
        "iglo: Canvas/places/cave: not locked, though the map locks it by \"lock cave\" (an opened lock is "
        "kept "
        "by its name)",
    };
    EXPECT_EQ(lines, expected);
}

TEST(LocationCheck, AFolderOfNoneOfTheTownsScenesHasNoWaysToCheck) {
    EXPECT_EQ(faultLines({sceneWith({placeButton("Zoo"), placeButton("Moon")})}, {"room"}, {"room"}),
              std::vector<std::string>{});
}

} // namespace
