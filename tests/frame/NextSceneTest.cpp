// The menu and location buttons.

#include "frame/NextScene.h"
#include "ads/AdMob.h"
#include "ads/AppOpenAdManager.h"
#include "frame/StaticVariable.h"
#include "host/internal/AdSdk.h"
#include "host/internal/Engine.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

namespace {

using frame::StaticVariable;

// A scene of buttons bound to one NextScene script, one button per name, plus an ad service
// and the menu's loading panel when asked for.
std::string buttons(const std::vector<std::string>& names, bool ads) {
    // The first object has no comma before it and each later one brings its own, so the list is
    // valid JSON even with no names. Names go in unescaped and must not contain quotes or
    // backslashes.
    std::string objects = R"({"name": "Menu", "scripts": [{"class": "NextScene"}]})";
    for (const auto& n : names) {
        objects +=
            R"(, {"name": ")" + n + R"(", "components": {"image": {"size": [1, 1]}, "button": {"onClick": [
            {"object": "Menu", "script": "NextScene", "method": "OnBtnClick"}]}}})";
    }
    // The panel and its loader come along with the ad service, the loader's field naming "Panel"
    // as the object to use.
    if (ads) {
        objects += R"(, {"name": "AdService", "scripts": [{"class": "AdMob"}]},
                      {"name": "Panel"},
                      {"name": "Loader", "scripts": [{"class": "loading", "fields": {"loadingPanel": "Panel"}}]})";
    }
    return R"({"objects": [)" + objects + "]}";
}

class NextSceneTest : public testkit::SceneTest {
protected:
    // Hides the fixture's load(), which takes a scene's name: here the argument is the scene's
    // JSON text, loaded under the name "menu".
    void load(const std::string& text) { loadText(text, "menu"); }
};

// Each row builds a scene with one button and presses it. The press only leaves a request, read
// through pendingScene(); no frame runs to carry it out.
TEST_F(NextSceneTest, EachButtonAsksForItsSceneAndLocationsEmptyTheSlots) {
    struct Row {
        const char* button;
        const char* scene; // null: no scene asked for
        bool empties;
    };
    // Names are matched exactly: "Ski" and "Selection 1" ask for scenes, "ski" and "Selection1" do
    // not. "Play" and "Selection" lead to the same scene, but only the second empties the slots.
    const Row rows[] = {
        {"Play", "Selection", false},   {"Selection", "Selection", true},
        {"cave", "cave", true},         {"house", "house", true},
        {"iglo", "iglo", true},         {"hospital", "hospital", true},
        {"PlayArea", "PlayArea", true}, {"Sauna", "Sauna", true},
        {"Shop", "Shop", true},         {"Skating", "Skating", true},
        {"Ski", "Ski", true},           {"Cafe", "Cafe", true},
        {"Camp", "Camp", true},         {"Selection 1", "Selection 1", true},
        {"ski", nullptr, false},        {"Selection1", nullptr, false},
        {"rate", nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        load(buttons({row.button}, false));
        // Filled again for each row, because the row before may have emptied them.
        engine().classWide<StaticVariable>().characterName = "Boy1";
        engine().classWide<StaticVariable>().characterName1 = "girl2";
        engine().input().press(*engine().find(row.button));
        // A missing request and a null scene both become "(none)", so one comparison serves both
        // kinds of row.
        EXPECT_EQ(engine().pendingScene().value_or("(none)"), row.scene ? row.scene : "(none)");
        EXPECT_EQ(engine().classWide<StaticVariable>().characterName.has_value(), !row.empties);
        EXPECT_EQ(engine().classWide<StaticVariable>().characterName1.has_value(), !row.empties);
    }
    EXPECT_EQ(engine().headlessPlatform()->width, 1280);
    EXPECT_EQ(engine().headlessPlatform()->height, 720);
    EXPECT_TRUE(engine().headlessPlatform()->fullScreen);
}

TEST_F(NextSceneTest, StorePagesOpenWithTheirIdentifiers) {
    load(buttons({"rate", "more"}, false));
    // Each page opens once a grown-up has answered the parental gate.
    auto pass = [&] {
        ASSERT_TRUE(engine().gate().showing());
        for (int key : engine().gate().answer()) {
            engine().gate().act(key);
        }
    };
    // The press alone opens nothing: the address is passed on only after the gate has its answer,
    // so the list of opened pages is still empty here.
    engine().input().press(*engine().find("rate"));
    EXPECT_TRUE(engine().headlessPlatform()->opened.empty());
    pass();
    engine().input().press(*engine().find("more"));
    pass();
    EXPECT_EQ(engine().headlessPlatform()->opened,
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=org.playtown.game",
                                        "https://play.google.com/store/apps/dev?id=playtown"}));
    // Reserved characters in the identifier are percent-encoded: the space becomes %20, & becomes
    // %26 and = becomes %3D. Unencoded, "&c=d" would be read as a second parameter of the address.
    auto* script = engine().find("Menu")->findScript<frame::NextScene>();
    EXPECT_EQ(script->storePage("/store/apps/dev", "a b&c=d"),
              "https://play.google.com/store/apps/dev?id=a%20b%26c%3Dd");
}

TEST_F(NextSceneTest, InterstitialRowsAskTheAdServiceAndRaiseTheAppOpenFlagAndOthersDoNot) {
    load(buttons({"Ski", "cave"}, true));
    frames(60); // the interstitial loads
    // The count is compared as a difference, so it does not matter how many shows came before.
    const int before = engine().ads().counts(host::AdFormat::Interstitial).shows;
    // "cave" goes first, while the flag is still down; after "Ski" has raised it, this check could
    // no longer tell the two apart.
    engine().input().press(*engine().find("cave"));
    EXPECT_EQ(engine().ads().counts(host::AdFormat::Interstitial).shows, before);
    EXPECT_FALSE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    engine().input().press(*engine().find("Ski"));
    EXPECT_EQ(engine().ads().counts(host::AdFormat::Interstitial).shows, before + 1);
    // Raised before the show, so the resume that closing the interstitial brings finds it up.
    EXPECT_TRUE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
}

// With no AdMob script in the scene, a button that would show an interstitial must still ask for
// its scene and empty the slots.
TEST_F(NextSceneTest, WithoutAnAdServiceALocationStillLoadsAndEmptiesTheSlots) {
    load(buttons({"Ski"}, false));
    engine().classWide<StaticVariable>().characterName = "Boy1";
    engine().input().press(*engine().find("Ski"));
    EXPECT_EQ(engine().pendingScene().value_or(""), "Ski");
    EXPECT_FALSE(engine().classWide<StaticVariable>().characterName);
}

} // namespace
