// The character-group menu: the four group buttons open and close their lists, one list at a time;
// "Button" toggles the panel, "main" its animation, "back" closes whatever is open.
//
// The scene is tests/fixtures/scenes/character_rules.json, whose menu buttons ("Button", "main",
// "back", "boys", "girls", "baby boy", "baby girl", and "Boys" outside the menu) call Boy1's
// OnbtnClick, so the counters are Boy1's.

#include "characters/Character.h"
#include "support/SceneTest.h"

#include <array>

namespace {

using characters::Character;

struct Group {
    const char* button;
    const char* list;
    const char* marker;
    std::int32_t Character::*counter;
};
const std::array<Group, 4> kGroups = {{
    {"boys", "boygrid", "item1", &Character::count1},
    {"girls", "girlgrid", "item2", &Character::count2},
    {"baby boy", "baby1grid", "item3", &Character::count3},
    {"baby girl", "baby2grid", "item4", &Character::count4},
}};

class CharacterMenuTest : public testkit::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        load("character_rules");
    }
    void press(const std::string& button) { engine().input().press(at("Canvas/Menu/" + button)); }
    Character& menu() { return script<characters::Character>("Boy1"); }
    host::Animator& animator(const std::string& path) { return at(path).get<host::Animator>(); }
    bool responds(const std::string& button) {
        return at("Canvas/Menu/" + button).get<host::Button>().enabled;
    }
};

TEST_F(CharacterMenuTest, AGroupButtonOpensItsListOnTheFirstPressAndClosesItOnTheSecond) {
    for (const Group& g : kGroups) {
        SCOPED_TRACE(g.button);
        load("character_rules");

        press(g.button);

        EXPECT_EQ(menu().*g.counter, 1);
        EXPECT_EQ(animator(g.list).state, "grid1");
        EXPECT_EQ(animator("bg").state, "bg1");
        EXPECT_TRUE(shown("back"));
        EXPECT_TRUE(shown(g.marker));
        for (const Group& other : kGroups) {
            EXPECT_EQ(shown(other.list), &other == &g) << other.list;
            EXPECT_EQ(responds(other.button), &other == &g) << other.button;
            if (&other != &g) {
                EXPECT_FALSE(shown(other.marker)) << other.marker;
                EXPECT_EQ(animator(other.list).plays, 0) << other.list;
            }
        }
        // The locked group buttons do not respond: a finger on one changes nothing.
        for (const Group& other : kGroups) {
            if (&other != &g) {
                press(other.button);
            }
        }
        EXPECT_EQ(menu().*g.counter, 1);
        EXPECT_EQ(animator("bg").plays, 1);

        press(g.button);

        EXPECT_EQ(menu().*g.counter, 0);
        EXPECT_EQ(animator(g.list).state, "grid2");
        EXPECT_EQ(animator(g.list).plays, 2);
        EXPECT_EQ(animator("bg").state, "bg2");
        EXPECT_TRUE(shown("back")) << "closing a list leaves the back button shown";
        EXPECT_FALSE(shown(g.marker));
        for (const Group& other : kGroups) {
            EXPECT_TRUE(responds(other.button)) << other.button;
        }

        press(g.button); // a third press opens it again
        EXPECT_EQ(menu().*g.counter, 1);
        EXPECT_EQ(animator(g.list).state, "grid1");
    }
}

TEST_F(CharacterMenuTest, BackClosesTheOpenListAndLetsAnotherGroupOpen) {
    press("boys");
    press("back");

    EXPECT_FALSE(shown("back"));
    for (const Group& g : kGroups) {
        EXPECT_EQ(animator(g.list).state, "grid2") << g.list;
        EXPECT_TRUE(responds(g.button)) << g.button;
        EXPECT_EQ(menu().*g.counter, 0) << g.button;
    }
    EXPECT_EQ(animator("bg").state, "bg2");
    EXPECT_TRUE(shown("boygrid")) << "back leaves the lists active";
    EXPECT_TRUE(shown("item1")) << "and the markers as they are";

    press("girls");
    EXPECT_TRUE(shown("girlgrid"));
    EXPECT_FALSE(shown("boygrid"));
    EXPECT_EQ(animator("girlgrid").state, "grid1");
    EXPECT_EQ(menu().count2, 1);
    EXPECT_FALSE(responds("boys"));

    // The boys' marker, still shown, makes the next drag move close the menu once more.
    drop("girl1", -2, 1);
    EXPECT_FALSE(shown("item1"));
    EXPECT_FALSE(shown("item2"));
    EXPECT_FALSE(shown("back"));
    EXPECT_TRUE(responds("boys"));
}

TEST_F(CharacterMenuTest, OnePressOpensAListAgainAfterADragOfAnotherCharacterClosedIt) {
    for (const Group& g : kGroups) {
        SCOPED_TRACE(g.button);
        load("character_rules");
        press(g.button);

        drop("girl1", -2, 1); // girl1's own script is not the one the buttons call
        ASSERT_FALSE(shown(g.marker));
        EXPECT_EQ(menu().*g.counter, 0);

        press(g.button);
        EXPECT_EQ(animator(g.list).state, "grid1");
        EXPECT_TRUE(shown(g.marker));
        EXPECT_EQ(menu().*g.counter, 1);
    }
}

TEST_F(CharacterMenuTest, BackWithNoListOpenStillClosesEveryList) {
    press("back"); // a press on the hidden back button does nothing
    EXPECT_EQ(animator("bg").plays, 0);

    at("back").setActive(true);
    press("back");

    for (const Group& g : kGroups) {
        EXPECT_EQ(animator(g.list).plays, 1) << g.list;
        EXPECT_EQ(animator(g.list).state, "grid2") << g.list;
        EXPECT_TRUE(responds(g.button)) << g.button;
        EXPECT_FALSE(shown(g.marker)) << g.marker;
    }
    EXPECT_EQ(animator("bg").state, "bg2");
    EXPECT_FALSE(shown("back"));
}

TEST_F(CharacterMenuTest, ButtonTogglesThePanelAndMainTogglesItsAnimation) {
    const struct {
        bool grid;
        std::int32_t count;
    } afterButton[] = {{true, 1}, {false, 0}, {true, 1}};
    for (const auto& want : afterButton) {
        press("Button");
        EXPECT_EQ(shown("grid"), want.grid);
        EXPECT_EQ(menu().count, want.count);
    }

    press("main");
    EXPECT_EQ(animator("main").state, "main1");
    EXPECT_EQ(menu().count5, 1);
    press("main");
    EXPECT_EQ(animator("main").state, "main2");
    EXPECT_EQ(animator("main").plays, 2);
    EXPECT_EQ(menu().count5, 0);
    // Neither touched the lists.
    for (const Group& g : kGroups) {
        EXPECT_EQ(animator(g.list).plays, 0) << g.list;
    }
}

TEST_F(CharacterMenuTest, APanelHiddenByADragStaysHiddenForOnePressThenShows) {
    press("Button");
    drop("girl1", -2, 1); // girl1's drag hides the panel; Boy1's counter stays at 1
    ASSERT_FALSE(shown("grid"));

    press("Button");
    EXPECT_FALSE(shown("grid"));
    EXPECT_EQ(menu().count, 0);
    press("Button");
    EXPECT_TRUE(shown("grid"));
}

TEST_F(CharacterMenuTest, ANameInNoListChangesNothing) {
    press("boys");
    const int bgPlays = animator("bg").plays;

    engine().input().press(at("Canvas/Touch/Boys")); // a group name in another letter case

    Character& c = menu();
    EXPECT_EQ(std::vector({c.count, c.count1, c.count2, c.count3, c.count4, c.count5}),
              std::vector({0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(animator("bg").plays, bgPlays);
    EXPECT_EQ(animator("boygrid").state, "grid1");
    EXPECT_TRUE(shown("item1"));
    EXPECT_FALSE(shown("grid"));
    EXPECT_EQ(log(), std::vector<std::string>{});
}

TEST_F(CharacterMenuTest, APressWithNothingSelectedFaultsAndChangesNothing) {
    ASSERT_TRUE(engine().callMethod(menu(), "OnbtnClick"));
    EXPECT_EQ(log(), std::vector<std::string>{"Fault in Character.OnbtnClick: no object is selected"});
    EXPECT_EQ(menu().count, 0);
}

TEST_F(CharacterMenuTest, AnUnwiredMenuPieceEndsThePressThereAndKeepsWhatWasDone) {
    load("character_unwired"); // there Boy1, whom the buttons call, has no `bg`
    press("boys");

    EXPECT_EQ(log(), std::vector<std::string>{"Fault in Character.OnbtnClick: bg is empty"});
    EXPECT_EQ(menu().count1, 1);
    EXPECT_EQ(animator("boygrid").state, "grid1");
    EXPECT_FALSE(shown("girlgrid"));
    // Nothing after the background: the other group buttons still respond, back and marker hidden.
    EXPECT_TRUE(responds("girls"));
    EXPECT_FALSE(shown("back"));
    EXPECT_FALSE(shown("item1"));

    press("Button"); // the next press works
    EXPECT_TRUE(shown("grid"));
    EXPECT_EQ(log(), std::vector<std::string>{});
}

} // namespace
