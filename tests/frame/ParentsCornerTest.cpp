// The grown-ups' corner from every scene of the game, reached as a parent reaches it: the game
// started at its first scene, the adverts it brings up closed, then at most two taps at screen
// points (the map button and the places panel's gear, or the gear of the map or of "Menu") and the
// gate's sum on its keypad. The corner opens there, its music switch answers at its place, and its
// close button hides it again. Where the settings cannot be kept, the corner says so and why.

#include "frame/ParentsCorner.h"
#include "frame/SoundManager.h"
#include "host/internal/AdSdk.h"
#include "host/internal/Engine.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kScenes = testkit::game() / "scenes";
const fs::path kAssets = testkit::game() / "assets";

// Screen points of the 1280 x 720 view.
constexpr host::Vec2 kMapButton{1229, 125}; ///< a location's map button, top right
constexpr host::Vec2 kPanelGear{1019, 493}; ///< the gear at the bottom right of the places panel
constexpr host::Vec2 kTopGear{59, 125};     ///< the gear at the top left of the map and of "Menu"
constexpr host::Vec2 kMusicSwitch{325, 203};
constexpr host::Vec2 kCornerClose{981, 131};

/// The taps from a scene to the gate. A location opens its places panel, whose gear asks for the
/// gate; the map, "Menu" and the shop (which has no places panel) carry the gear themselves.
std::vector<host::Vec2> routeFrom(const std::string& scene) {
    static const std::map<std::string, std::vector<host::Vec2>> kRoutes = {
        {"Menu", {kTopGear}},
        {"Selection", {kTopGear}},
        {"Shop", {kTopGear}},
    };
    const auto it = kRoutes.find(scene);
    return it != kRoutes.end() ? it->second : std::vector<host::Vec2>{kMapButton, kPanelGear};
}

/// Every scene a child can be in: each scene file but the one naming the first.
std::vector<std::string> gameScenes() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScenes)) {
        if (entry.path().extension() == ".json" && entry.path().stem() != "game") {
            names.push_back(entry.path().stem().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

void runFor(host::Engine& engine, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * host::Engine::kFramesPerSecond); ++i) {
        engine.runFrame();
    }
}

/// Taps the centre of each key of the gate's answer.
void answerGate(host::Engine& engine) {
    const host::ParentalGate& gate = engine.gate();
    for (int action : gate.answer()) {
        const auto& keys = gate.keys();
        const auto key =
            std::find_if(keys.begin(), keys.end(), [&](const auto& k) { return k.action == action; });
        ASSERT_NE(key, keys.end());
        engine.input().tap({key->x + key->w / 2, key->y + key->h / 2});
    }
}

class ParentsCornerFromEveryScene : public ::testing::TestWithParam<std::string> {};

TEST_P(ParentsCornerFromEveryScene, IsTwoTapsAndTheGateAway) {
    const std::string& scene = GetParam();
    host::Engine engine(host::EngineOptions(kScenes, kAssets));
    ASSERT_TRUE(engine.loadScene(engine.loader().firstScene()));
    runFor(engine, 3);
    engine.ads().closeShown(); // the advert of the app's start
    runFor(engine, 3);
    if (scene != engine.sceneName()) {
        ASSERT_TRUE(engine.loadScene(scene));
    }
    runFor(engine, 1.5);
    engine.ads().closeShown(); // a place that brings up an advert once reached
    runFor(engine, 0.5);

    const auto route = routeFrom(scene);
    ASSERT_LE(route.size(), 2U);
    for (host::Vec2 tap : route) {
        ASSERT_FALSE(engine.gate().showing()) << "before the tap at " << tap.x << ", " << tap.y;
        engine.input().tap(tap);
        runFor(engine, 1);
    }
    ASSERT_TRUE(engine.gate().showing()) << "in " << engine.sceneName();
    answerGate(engine);
    runFor(engine, 0.1);

    auto* corner = engine.findScript<frame::ParentsCorner>();
    ASSERT_NE(corner, nullptr) << "in " << engine.sceneName();
    EXPECT_TRUE(corner->panel->activeInScene()) << "in " << engine.sceneName();

    engine.input().tap(kMusicSwitch);
    EXPECT_FALSE(frame::SoundManager::switchOn(engine, frame::SoundManager::kMusicKey));
    // One gate a visit: the store page opens from the corner without a second question.
    const host::Object* rate = engine.find(corner->panel->path() + "/rate");
    ASSERT_NE(rate, nullptr);
    engine.input().tap(host::Camera{}.worldToScreen(rate->worldPosition()));
    EXPECT_FALSE(engine.gate().showing()) << "a second question in " << engine.sceneName();
    ASSERT_EQ(engine.headlessPlatform()->opened.size(), 1U);
    EXPECT_NE(engine.headlessPlatform()->opened[0].find("/store/apps/details"), std::string::npos);
    engine.input().tap(kCornerClose);
    runFor(engine, 0.1);
    EXPECT_FALSE(corner->panel->activeInScene());
    EXPECT_FALSE(engine.gate().showing());
    engine.openLink("https://example.org/");
    EXPECT_TRUE(engine.gate().showing()) << "the corner shut, the gate asks again";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ParentsCornerFromEveryScene, ::testing::ValuesIn(gameScenes()),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

/// A data folder the game cannot write in, made under ROOT; empty when this user can write in it
/// anyway (root can write in a read-only folder).
struct Unwritable {
    const char* what;
    fs::path (*make)(const fs::path& root);
    const char* reason;
};

const Unwritable kUnwritable[] = {
    {"a path under a file",
     [](const fs::path& root) {
         std::ofstream(root / "file") << "not a folder";
         return root / "file" / "playtown";
     },
     "Not a directory"},
    {"a folder that is read-only",
     [](const fs::path& root) {
         const fs::path dir = root / "read-only";
         fs::create_directories(dir);
         fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
         return ::access(dir.c_str(), W_OK) == 0 ? fs::path() : dir;
     },
     "Permission denied"},
};

TEST(ParentsCornerNotice, SaysWhySettingsCannotBeKeptAndTheSwitchesStillWork) {
    for (const Unwritable& c : kUnwritable) {
        SCOPED_TRACE(c.what);
        const testkit::TempDir tmp{"corner"};
        const fs::path& root = tmp.path();
        const fs::path data = c.make(root);
        if (!data.empty()) {
            host::Engine engine(host::EngineOptions(kScenes, kAssets, data));
            ASSERT_TRUE(engine.loadScene("house"));
            runFor(engine, 0.5);
            engine.input().tap(kMapButton);
            engine.input().tap(kPanelGear);
            answerGate(engine);
            runFor(engine, 0.1);
            const auto* corner = engine.findScript<frame::ParentsCorner>();
            ASSERT_TRUE(corner != nullptr && corner->panel->activeInScene());
            const std::string& notice = corner->notice->text;
            EXPECT_TRUE(notice.starts_with("Settings and opened places cannot be kept on this device:"))
                << notice;
            EXPECT_NE(notice.find(c.reason), std::string::npos) << notice;
            EXPECT_NE(notice.find(data.string()), std::string::npos) << "where: " << notice;

            engine.input().tap(kMusicSwitch); // the write fails; the switch works for this run
            EXPECT_EQ(engine.find("SoundManager")->findScript<frame::SoundManager>()->music, 0);
            runFor(engine, 0.1);
            EXPECT_NE(corner->notice->text.find(c.reason), std::string::npos) << corner->notice->text;
        }
        std::error_code ec;
        fs::permissions(root / "read-only", fs::perms::owner_all, fs::perm_options::add, ec);
    }
}

} // namespace
