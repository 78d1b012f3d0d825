// Dragging a character: it follows the pointer inside the bounds, leaves its place and stands up,
// closes an open list of the group menu, frees every empty place, and falls once released.
// The scene is tests/fixtures/scenes/character_town.json: two kids in the free layer, one box per
// place in a row below the drop zone, a floor under everything.

#include "characters/Character.h"
#include "frame/StaticVariable.h"
#include "host/internal/Engine.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using characters::Character;
using frame::StaticVariable;
using host::Object;
using host::Vec2;
using host::Vec3;

/// Every place a seat release row tests, by object name in the fixture.
const std::vector<std::string> kReleasedPlaces = {
    "chair1", "chair2",  "chair3",  "chair4",  "chair5",         "chair6",  "chair7", "chair8",
    "chair9", "chair10", "chair11", "chair12", "chair19",        "chair20", "bedch1", "bedch2",
    "jump",   "Stake1",  "Stake2",  "scaner",  "weight machine", "side1",   "side2",  "liftch"};
/// Places with a collider that no seat release row brings back.
const std::vector<std::string> kUnreleasedPlaces = {"ski1", "ski2", "skate", "slide"};

// Shared setup for the drag tests. A test puts objects by hand into a state the drag is expected
// to change, drags a kid through the engine's input, then reads the scene objects, the static
// slots and the script counters. The helper leaves the pointer down, so its checks see the
// character while it is still held; a test about the release calls pointerUp itself.
class CharacterDragTest : public testkit::SceneTest {
protected:
    CharacterDragTest() : SceneTest("character_town") {}

    /// Picks KID up and moves it once to SCREEN; the pointer keeps holding it.
    void dragTo(const std::string& kid, Vec2 screen) {
        // ASSERT_TRUE returns from this helper alone. When the drag cannot begin, the move is
        // skipped and the calling test still runs on to its own checks.
        ASSERT_TRUE(engine().input().beginDrag(0, at(kid), screen));
        // Beginning a drag changes nothing on the character, so this move is what triggers the
        // behaviour under test.
        engine().input().pointerMove(0, screen);
    }

    /// Gives every place of a seat release row an occupant (the weight machine its fifth child)
    /// and switches off the collider of every place, as when characters sit everywhere.
    void occupyEveryPlace() {
        // An occupant is a plain extra child, not a character: the release rows look at what a
        // place holds, so any object will do.
        for (const auto& name : kReleasedPlaces) {
            auto occupant = std::make_shared<Object>("occupant of " + name);
            engine().addRoot(occupant);
            occupant->setParent(&at(name), false);
            occupants[name] = occupant.get();
        }
        // The unreleased places get no occupant but lose their collider too. They stay switched
        // off although they are empty, which shows that a missing row, not a sitter, keeps them
        // so.
        for (const auto* list : {&kReleasedPlaces, &kUnreleasedPlaces}) {
            for (const auto& name : *list) {
                at(name).get<host::BoxCollider>().enabled = false;
            }
        }
    }

    // Borrowed pointers, keyed by place name. They are valid for the scene that was loaded when
    // they were stored, so a test that reloads has to clear and refill the map.
    std::map<std::string, Object*> occupants;
};

// The two axes are limited separately, x to -9..9 and y to -3.6..2. Screen y grows downwards: 2000
// ends at the lower bound -3.6 and -900 at the upper bound 2. Screen point (640, 360) is world (0,
// 0), so {-500, 360} gives (-9, 0).
TEST_F(CharacterDragTest, FollowsThePointerInsideTheBounds) {
    struct Case {
        const char* what;
        Vec2 screen;
        double x, y;
    };
    const Case cases[] = {
        {"far left", {-500, 360}, -9, 0},
        {"far right", {3000, 360}, 9, 0},
        {"far below", {640, 2000}, 0, -3.6},
        {"far above", {640, -900}, 0, 2},
        {"below and left", {-500, 2000}, -9, -3.6},
        {"inside", screenOf(3.5, -1.25), 3.5, -1.25},
        {"on the edges", screenOf(9, -3.6), 9, -3.6},
    };
    // The drag begins at a screen corner instead of on the kid. The expected positions depend on
    // the pointer alone, so an offset kept from the grab point would make the inside case fail.
    ASSERT_TRUE(engine().input().beginDrag(0, at("Boy1"), {0, 0}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine().input().pointerMove(0, c.screen); // one drag: each move reads the pointer anew
        const Vec3 w = at("Boy1").worldPosition();
        EXPECT_NEAR(w.x, c.x, 1e-9);
        EXPECT_NEAR(w.y, c.y, 1e-9);
        EXPECT_NEAR(w.z, 90, 1e-9); // 100 in front of the camera at z = -10
    }
}

TEST_F(CharacterDragTest, DragMoveTakesASeatedCharacterOffItsLiftChairAndStandsItUp) {
    // girl1 sits on the first lift chair, Boy1 on the second, as the landing rules leave them.
    for (const auto& [kid, chair] : {std::pair{"girl1", "chair19"}, std::pair{"Boy1", "chair20"}}) {
        // The seated state is built by hand, without a landing. Scale, tilt, body type,
        // constraints and pose are set away from what the checks below expect, so those checks
        // pass only if the move resets them.
        Object& k = at(kid);
        k.setParent(&at(chair), true);
        k.setLocalPosition({0, 0, 0});
        k.setLocalScale({0.5, 0.5, 0.5});
        k.setLocalRotation({0, 0, 30});
        k.get<host::BoxCollider>().enabled = false;
        k.get<host::Body>().type = host::Body::kKinematic;
        k.get<host::Body>().constraints = host::Body::kFreezeAll;
        at(std::string(kid) + "/sitting").setActive(true);
        at(std::string(kid) + "/stand").setActive(false);
        at(chair).get<host::BoxCollider>().enabled = false;
    }
    // Both slots are filled so that the test can tell emptying the slot of the chair she left from
    // emptying both.
    engine().classWide<StaticVariable>().characterName = "girl1";
    engine().classWide<StaticVariable>().characterName1 = "Boy1";
    at("grid").setActive(true);

    dragTo("girl1", screenOf(-2, 1));

    Object& girl = at("girl1");
    EXPECT_EQ(girl.parent(), &at("Free"));
    // While held she is the last child of the free layer; after a release the character is
    // expected at index 0.
    EXPECT_EQ(girl.siblingIndex(), at("Free").childCount() - 1);
    EXPECT_EQ(girl.localScale(), (Vec3{0.8, 0.8, 0.8}));
    EXPECT_EQ(girl.localRotation(), (Vec3{0, 0, 0}));
    EXPECT_NEAR(girl.worldPosition().x, -2, 1e-9);
    EXPECT_NEAR(girl.worldPosition().y, 1, 1e-9);
    // Held means no collider and no gravity, though the body is already dynamic. The end of the
    // drag switches both back on.
    EXPECT_FALSE(girl.get<host::BoxCollider>().enabled);
    EXPECT_EQ(girl.get<host::Body>().gravityScale, 0);
    EXPECT_EQ(girl.get<host::Body>().type, host::Body::kDynamic);
    EXPECT_EQ(girl.get<host::Body>().constraints, host::Body::kFreezeRotation);
    EXPECT_FALSE(shown("girl1/sitting"));
    EXPECT_TRUE(shown("girl1/stand"));
    EXPECT_FALSE(shown("grid"));
    // The chair she just left is free again in this very move; the occupied one keeps its name.
    EXPECT_TRUE(boxOn("chair19"));
    EXPECT_EQ(engine().classWide<StaticVariable>().characterName, std::nullopt);
    // Boy1 is still a child of chair20, so neither its collider nor its slot may change.
    EXPECT_FALSE(boxOn("chair20"));
    EXPECT_EQ(engine().classWide<StaticVariable>().characterName1, "Boy1");
}

// Every place starts occupied and a single occupant is then removed, so any change beyond that
// row's own effects points to a wrong row. Boy1 starts on the free layer, so picking him up
// empties no place himself.
TEST_F(CharacterDragTest, EachSeatReleaseRowFreesItsEmptyPlaceAndUndoesItsShow) {
    struct Row {
        const char* place;
        std::vector<const char*> hidden; ///< shown before, hidden by the row
        bool racketsShown = false;       ///< the 14 idle rackets come back
        int slot = 0;                    ///< 1: characterName emptied, 2: characterName1
        bool jumperIdle = false;         ///< "jumper1" plays on the jumper
    };
    const std::vector<Row> rows = {
        {"chair1", {}},
        {"chair2", {}},
        {"chair3", {}},
        {"chair4", {}},
        {"chair5", {}},
        {"chair6", {}},
        {"chair7", {}},
        {"chair8", {"huff1"}},
        {"chair9", {"huff2"}},
        {"chair10", {"huff3"}},
        {"chair11", {"huff4"}},
        {"chair12", {}},
        {"chair19", {}, false, 1},
        {"chair20", {}, false, 2},
        {"bedch1", {"blanket1"}},
        {"bedch2", {"blanket2"}},
        {"jump", {}, false, 0, true},
        {"Stake1", {}},
        {"Stake2", {}},
        {"scaner", {"skulture"}},
        {"weight machine", {"weight"}}, // its own 4 children make it empty
        {"side1", {"racket", "Item", "mainball"}, true},
        {"side2", {"racket", "Item1", "mainball"}, true},
        {"liftch", {}},
    };
    // Ties the table to the place list by count, so a place added to one and not to the other is
    // noticed. The names themselves are not compared.
    ASSERT_EQ(rows.size(), kReleasedPlaces.size());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.place);
        // A fresh scene per row keeps the colliders, shows and destroyed occupant of one row out
        // of the next. The map is cleared right after, because its pointers belong to the scene
        // before.
        ASSERT_TRUE(engine().loadScene("character_town"));
        occupants.clear();
        occupyEveryPlace();
        for (const char* show : row.hidden) {
            at(show).setActive(true);
        }
        // The rackets r0 to r13 start hidden, so the check below works both ways: the two side
        // rows must bring them back and the other rows must leave them hidden.
        for (int i = 0; i < 14; ++i) {
            at("r" + std::to_string(i)).setActive(false);
        }
        // These names belong to no sitter in the test. A row that empties a slot does so without
        // comparing the name: chair19 clears "Boy5" and leaves "girl5".
        engine().classWide<StaticVariable>().characterName = "Boy5";
        engine().classWide<StaticVariable>().characterName1 = "girl5";
        // Has to be read before the drag, as the check below expects exactly one more play for the
        // jumper row and none for the others.
        const int jumperPlays = at("jumper").get<host::Animator>().plays;
        // For the weight machine this takes the child count from five back to its own four, which
        // counts as empty.
        engine().destroy(*occupants.at(row.place)); // only this place is empty

        dragTo("Boy1", screenOf(-2, 1));

        EXPECT_TRUE(boxOn(row.place));
        // The place of this row is skipped and all others must still be off, including the four
        // that have no row.
        for (const auto* list : {&kReleasedPlaces, &kUnreleasedPlaces}) {
            for (const auto& other : *list) {
                if (other != row.place) {
                    EXPECT_FALSE(boxOn(other)) << other;
                }
            }
        }
        for (const char* show : row.hidden) {
            EXPECT_FALSE(shown(show)) << show;
        }
        for (int i = 0; i < 14; ++i) {
            EXPECT_EQ(shown("r" + std::to_string(i)), row.racketsShown) << i;
        }
        EXPECT_EQ(engine().classWide<StaticVariable>().characterName,
                  row.slot == 1 ? std::nullopt : std::optional<std::string>("Boy5"));
        EXPECT_EQ(engine().classWide<StaticVariable>().characterName1,
                  row.slot == 2 ? std::nullopt : std::optional<std::string>("girl5"));
        EXPECT_EQ(at("jumper").get<host::Animator>().plays, jumperPlays + (row.jumperIdle ? 1 : 0));
        if (row.jumperIdle) {
            EXPECT_EQ(at("jumper").get<host::Animator>().state, "jumper1");
        }
        // Ends this row's drag so that it does not reach into the next loaded scene.
        engine().input().pointerUp(0);
    }
}

TEST_F(CharacterDragTest, OccupiedPlacesAndPlacesWithoutARowStayAsTheyAre) {
    occupyEveryPlace();
    const std::vector<std::string> shows = {"huff1",    "huff2",  "huff3",  "huff4", "blanket1", "blanket2",
                                            "skulture", "weight", "racket", "Item",  "Item1",    "mainball"};
    // All shows are switched on, whichever place they belong to, so a row that ran for an occupied
    // place would be seen by what it hides.
    for (const auto& s : shows) {
        at(s).setActive(true);
    }
    engine().classWide<StaticVariable>().characterName = "Boy5";
    engine().classWide<StaticVariable>().characterName1 = "girl5";

    dragTo("Boy1", screenOf(-2, 1));
    dragTo("Boy1", screenOf(-3, 1)); // a second drag changes nothing more

    for (const auto* list : {&kReleasedPlaces, &kUnreleasedPlaces}) {
        for (const auto& place : *list) {
            EXPECT_FALSE(boxOn(place)) << place;
        }
    }
    for (const auto& s : shows) {
        EXPECT_TRUE(shown(s)) << s;
    }
    EXPECT_EQ(engine().classWide<StaticVariable>().characterName, "Boy5");
    EXPECT_EQ(engine().classWide<StaticVariable>().characterName1, "girl5");
    // An absolute 0 is right here: the scene is fresh and the jumper's place is occupied, so
    // neither drag may play its idle animation.
    EXPECT_EQ(at("jumper").get<host::Animator>().plays, 0);
}

// The racket, the ball and the idle rackets are shared by both sides, while Item goes with side1
// and Item1 with side2. Emptying side2 therefore ends the shared part but must leave Item alone.
TEST_F(CharacterDragTest, ASideOfTheRacketGameEmptiedStopsTheGameWhileTheOtherIsStillOccupied) {
    occupyEveryPlace();
    for (const char* s : {"racket", "Item", "Item1", "mainball"}) {
        at(s).setActive(true);
    }
    for (int i = 0; i < 14; ++i) {
        at("r" + std::to_string(i)).setActive(false);
    }
    engine().destroy(*occupants.at("side2"));

    dragTo("Boy1", screenOf(-2, 1));

    EXPECT_FALSE(boxOn("side1"));
    EXPECT_TRUE(shown("Item")); // side 1 still holds its player
    EXPECT_FALSE(shown("Item1"));
    EXPECT_FALSE(shown("racket"));
    EXPECT_FALSE(shown("mainball"));
    for (int i = 0; i < 14; ++i) {
        EXPECT_TRUE(shown("r" + std::to_string(i))) << i;
    }
}

// One visible marker is enough to close everything, and two markers still close it once: all four
// lists and the background play exactly one animation. A marker that is active under a hidden menu
// does not count.
TEST_F(CharacterDragTest, DragClosesTheGroupMenuOnlyWhenAListMarkerIsShownInTheScene) {
    struct Case {
        const char* what;
        std::vector<const char*> markers;
        bool menuHidden;
        bool closes;
    };
    const Case cases[] = {
        {"no list open", {}, false, false},
        {"boys list open", {"item1"}, false, true},
        {"baby girl list open", {"item4"}, false, true},
        {"markers left shown by back presses", {"item2", "item3"}, false, true},
        {"marker under a hidden menu", {"item2"}, true, false},
    };
    const std::vector<std::string> lists = {"boygrid", "girlgrid", "baby1grid", "baby2grid"};
    const std::vector<std::string> icons = {"boys", "girls", "baby boy", "baby girl"}; // icon1 to icon4
    const std::vector<std::string> markers = {"item1", "item2", "item3", "item4"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(engine().loadScene("character_town"));
        for (const char* m : c.markers) {
            at(m).setActive(true);
        }
        at("back").setActive(true);
        // "baby girl" stays enabled on purpose. Without a closing the buttons must keep this mixed
        // state; with one, all four must respond.
        for (const char* icon : {"boys", "girls", "baby boy"}) {
            at(icon).get<host::Button>().enabled = false;
        }
        at("Menu").setActive(!c.menuHidden);
        Character& boy = script<Character>("Boy1");
        // All six counters start at 1, so those the drag resets stand apart from those it leaves.
        boy.count = boy.count1 = boy.count2 = boy.count3 = boy.count4 = boy.count5 = 1;

        dragTo("Boy1", screenOf(-2, 1));

        const int plays = c.closes ? 1 : 0;
        for (const auto& l : lists) {
            EXPECT_EQ(at(l).get<host::Animator>().plays, plays) << l;
            if (c.closes) {
                EXPECT_EQ(at(l).get<host::Animator>().state, "grid2") << l;
            }
        }
        EXPECT_EQ(at("bg").get<host::Animator>().plays, plays);
        if (c.closes) {
            EXPECT_EQ(at("bg").get<host::Animator>().state, "bg2");
        }
        // In the hidden menu case this expects "back" to be still shown, so shown() has to report
        // the object's own flag and not that of its parents.
        EXPECT_EQ(shown("back"), !c.closes);
        for (const auto& icon : icons) {
            EXPECT_EQ(at(icon).get<host::Button>().enabled, c.closes || icon == "baby girl") << icon;
        }
        for (const auto& m : markers) {
            const bool wasShown = std::find(c.markers.begin(), c.markers.end(), m) != c.markers.end();
            EXPECT_EQ(shown(m), wasShown && !c.closes) << m;
        }
        // The list counters go back to 0 on every drag; the panel and main counters stay.
        EXPECT_EQ(std::vector({boy.count, boy.count1, boy.count2, boy.count3, boy.count4, boy.count5}),
                  std::vector({1, 0, 0, 0, 0, 1}));
        engine().input().pointerUp(0);
    }
}

TEST_F(CharacterDragTest, ReleasedCharacterIsSolidBehindItsSiblingsAndFallsOntoTheFloor) {
    // The pointer is far to the left, so the kid is held at the bound, world (-9, 0), and falls
    // straight down from there.
    dragTo("Boy1", {-500, 360});
    engine().input().pointerUp(0);

    Object& boy = at("Boy1");
    EXPECT_TRUE(boy.get<host::BoxCollider>().enabled);
    EXPECT_EQ(boy.get<host::Body>().gravityScale, 1);
    EXPECT_EQ(boy.get<host::Body>().type, host::Body::kDynamic);
    EXPECT_EQ(boy.get<host::Body>().constraints, host::Body::kFreezeRotation);
    EXPECT_EQ(boy.siblingIndex(), 0);
    EXPECT_EQ(boy.parent(), &at("Free"));

    step(3);
    // Floor top at canvas y -580; the kid's half height is 80 canvas units at scale 0.8.
    const double restY = (-580 + 80 * 0.8) / 135.0;
    // The rest height works out as (-580 + 64) / 135, about -3.82, which is lower than the -3.6 a
    // drag can reach: only the fall gets it there. The y check allows more than the x check
    // because the physics settles the contact.
    EXPECT_NEAR(boy.worldPosition().x, -9, 1e-3);
    EXPECT_NEAR(boy.worldPosition().y, restY, 0.03);
    EXPECT_EQ(boy.localRotation().z, 0);
}

TEST_F(CharacterDragTest, DragWithoutMovesStillMakesTheCharacterSolid) {
    Object& boy = at("Boy1");
    // Puts the character into the held state by hand, since without a move nothing else would
    // switch these off and the release would have nothing to restore.
    boy.get<host::BoxCollider>().enabled = false;
    boy.get<host::Body>().gravityScale = 0;
    ASSERT_TRUE(engine().input().beginDrag(0, boy, {100, 100}));
    EXPECT_FALSE(boy.get<host::BoxCollider>().enabled); // drag begin does nothing
    engine().input().pointerUp(0);
    EXPECT_TRUE(boy.get<host::BoxCollider>().enabled);
    EXPECT_EQ(boy.get<host::Body>().gravityScale, 1);
    EXPECT_EQ(boy.parent(), &at("Free"));
}

// A missing reference stops the move at the step that needs it, with no rollback. The two kids
// stop at different depths, one at the pose and one in the middle of the release rows, so together
// they also pin down the order of the steps.
TEST_F(CharacterDragTest, UnwiredReferenceEndsTheDragMoveWithAFaultAndKeepsTheEarlierSteps) {
    struct Case {
        const char* kid;
        const char* fault;
        // Built before any scene of the loop is loaded. The checks look their objects up by name
        // when they are called, so they see the scene of their own case.
        std::function<void()> check;
    };
    const Case cases[] = {
        {"NoPose", "Fault in Character.OnDrag: sitting is empty",
         [&] {
             // Steps 1 to 7 done: it follows the pointer on the free layer, dynamic and without collider.
             Object& kid = at("NoPose");
             EXPECT_NEAR(kid.worldPosition().x, -9, 1e-9);
             EXPECT_EQ(kid.localScale(), (Vec3{0.8, 0.8, 0.8}));
             EXPECT_FALSE(kid.get<host::BoxCollider>().enabled);
             EXPECT_EQ(kid.get<host::Body>().gravityScale, 0);
             EXPECT_EQ(kid.get<host::Body>().type, host::Body::kDynamic);
             // Nothing after the pose: stand, grid, constraints, counters and places untouched.
             EXPECT_FALSE(shown("NoPose/stand"));
             EXPECT_TRUE(shown("grid"));
             EXPECT_EQ(kid.get<host::Body>().constraints, host::Body::kFreezeAll);
             // Still the 1 set before the drag, as the counters are reset after the pose. The
             // other kid gets past that step and ends at 0.
             EXPECT_EQ(script<Character>("NoPose").count1, 1);
             EXPECT_FALSE(boxOn("chair1"));
         }},
        {"NoMachine", "Fault in Character.OnDrag: machine is empty",
         [&] {
             // Every row before the weight machine ran, none after it.
             EXPECT_EQ(script<Character>("NoMachine").count1, 0);
             EXPECT_TRUE(boxOn("chair1"));
             EXPECT_TRUE(boxOn("chair19"));
             EXPECT_EQ(engine().classWide<StaticVariable>().characterName, std::nullopt);
             EXPECT_FALSE(shown("blanket1"));
             EXPECT_EQ(at("jumper").get<host::Animator>().state, "jumper1");
             EXPECT_TRUE(boxOn("scaner"));
             // side1, liftch and r0 were switched off before the drag and would have come back had
             // their rows been reached.
             EXPECT_FALSE(boxOn("side1"));
             EXPECT_FALSE(boxOn("liftch"));
             EXPECT_FALSE(shown("r0"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kid);
        ASSERT_TRUE(engine().loadScene("character_unwired")) << engine().takeLoadError().value_or("");
        // Drops what loading the scene logged, so the comparison after the drag sees the messages
        // of that drag alone.
        engine().log().takeUnread();
        Object& kid = at(c.kid);
        kid.get<host::Body>().constraints = host::Body::kFreezeAll;
        at(std::string(c.kid) + "/stand").setActive(false);
        at("grid").setActive(true);
        at("blanket1").setActive(true);
        at("r0").setActive(false);
        // These places are empty but switched off, so a row that runs shows itself by turning its
        // collider on. They lie on both sides of the weight machine in the row order.
        for (const char* place : {"chair1", "chair19", "scaner", "side1", "liftch"}) {
            at(place).get<host::BoxCollider>().enabled = false;
        }
        script<Character>(c.kid).count1 = 1;
        engine().classWide<StaticVariable>().characterName = "Boy5";

        dragTo(c.kid, {-500, 360});

        EXPECT_EQ(engine().log().takeUnread(), std::vector<std::string>{c.fault});
        c.check();
        // The fault ended only that move: the drag end still runs.
        engine().input().pointerUp(0);
        // Neither step of the release needs the missing reference, so the kid becomes solid and
        // falls even though its move was cut short.
        EXPECT_TRUE(kid.get<host::BoxCollider>().enabled);
        EXPECT_EQ(kid.get<host::Body>().gravityScale, 1);
    }
}

} // namespace
