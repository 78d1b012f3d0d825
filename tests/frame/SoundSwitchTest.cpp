// The grown-ups' sound switches: a press flips the music or the sounds in the settings store, the
// switch's mark shows while its setting is on, and a switch of any other name faults.

#include "frame/SoundSwitch.h"
#include "frame/SoundManager.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two switches side by side: "Switch" is wired to SETTING, "Other" is fixed to "sounds". With
// SETTING "sounds" both name the same setting, so the test of a press checks the other setting in
// the store instead of the mark of "Other".
std::string corner(const std::string& setting) {
    return R"({"objects": [
        {"name": "Switch", "scripts": [{"class": "SoundSwitch", "fields": {"setting": ")" +
           setting + R"(", "mark": "Switch/mark"}}],
         "children": [{"name": "mark"}]},
        {"name": "Other", "scripts": [{"class": "SoundSwitch", "fields": {"setting": "sounds", "mark": "Other/mark"}}],
         "children": [{"name": "mark"}]}]})";
}

class SoundSwitchTest : public testkit::SceneTest {
protected:
    // Calls Toggle by its name, as a button would. The assertion fails the test if the engine does
    // not carry out the call.
    void press(const std::string& path) {
        ASSERT_TRUE(engine().callMethod(script<frame::SoundSwitch>(path), "Toggle"));
    }
};

TEST_F(SoundSwitchTest, APressFlipsItsSettingAndItsMarkAndLeavesTheOtherAlone) {
    for (const char* setting : {"music", "sounds"}) {
        SCOPED_TRACE(setting);
        // Both settings are stored before the scene loads, so each round starts from on, whatever
        // the round before left in the store.
        engine().store().set("music", 1);
        engine().store().set("sounds", 1);
        loadText(corner(setting));
        const std::string other = std::string(setting) == "music" ? "sounds" : "music";
        EXPECT_TRUE(shown("Switch/mark")) << "on until a grown-up turns it off";

        press("Switch");
        EXPECT_EQ(engine().store().get(setting), 0);
        EXPECT_FALSE(shown("Switch/mark"));
        EXPECT_EQ(engine().store().get(other), 1);

        press("Switch");
        EXPECT_EQ(engine().store().get(setting), 1);
        EXPECT_TRUE(shown("Switch/mark"));
    }
}

TEST_F(SoundSwitchTest, TheMarkShowsTheStoredSettingWhenTheCornerOpens) {
    engine().store().set("music", 0);
    // Only "music" has been stored, as off. "Other" reads "sounds", which has no entry, and its
    // mark shows because a missing entry counts as on.
    loadText(corner("music"));
    EXPECT_FALSE(shown("Switch/mark"));
    EXPECT_TRUE(shown("Other/mark")) << "a setting never stored is on";
}

TEST_F(SoundSwitchTest, ASwitchOfAnotherNameFaultsAndStoresNothing) {
    loadText(corner("volume"));
    engine().callMethod(script<frame::SoundSwitch>("Switch"), "Toggle");
    EXPECT_EQ(log(), std::vector<std::string>{
                         R"(Fault in SoundSwitch.Toggle: setting "volume" is neither "music" nor "sounds")"});
    EXPECT_FALSE(engine().store().has("volume"));
    // The fault must come before any write, so neither the unknown name nor a real setting gets an
    // entry.
    EXPECT_FALSE(engine().store().has("music"));
}

} // namespace
