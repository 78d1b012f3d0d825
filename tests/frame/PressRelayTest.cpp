// A press passed on to other buttons, as a finger on them would press them: the shade around the
// places panel presses the map button (the panel closes and its counter starts over), and the
// bar's hiding presses the button of the open list and the back button. The scene is
// tests/fixtures/scenes/frame_hands.json, whose menu buttons call Boy1's OnbtnClick.

#include "characters/Character.h"
#include "support/SceneTest.h"

namespace {

class PressRelayTest : public testkit::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        load("frame_hands");
    }
    void press(const std::string& path) { engine().input().press(at(path)); }
};

TEST_F(PressRelayTest, TheShadePressesTheMapButtonSoThePanelClosesAndOpensAgainAtOnePress) {
    press("Canvas/Menu/Button");
    ASSERT_TRUE(shown("grid"));
    press("Shade");
    EXPECT_FALSE(shown("grid"));
    EXPECT_EQ(script<characters::Character>("Boy1").count, 0);
    press("Canvas/Menu/Button");
    EXPECT_TRUE(shown("grid"));
}

TEST_F(PressRelayTest, HidingTheBarClosesTheOpenListAndOnlyThatOne) {
    for (const char* group : {"boys", "baby girl"}) {
        SCOPED_TRACE(group);
        load("frame_hands");
        press(std::string("Canvas/Menu/") + group);
        ASSERT_TRUE(shown("back"));

        press("Hider");
        EXPECT_FALSE(shown("item1"));
        EXPECT_FALSE(shown("item4"));
        EXPECT_FALSE(shown("back"));
        const characters::Character& menu = script<characters::Character>("Boy1");
        EXPECT_EQ(std::vector({menu.count1, menu.count2, menu.count3, menu.count4}),
                  std::vector({0, 0, 0, 0}));
        EXPECT_NE(at("Canvas/Menu/girlgrid").get<host::Animator>().state, "grid1")
            << "no other list was pressed open";
        EXPECT_TRUE(log().empty());
    }
    // With nothing open the relay presses nothing but the (hidden) back button.
    press("Hider");
    EXPECT_FALSE(shown("item1"));
    EXPECT_EQ(script<characters::Character>("Boy1").count1, 0);
}

} // namespace
