// Hand-held props: carried on the drag layer, dropped into hand slots that take one prop at a
// time, the fish and pizza placed, spray cans fading pictures in, the teapot pouring and the
// hammer stepping a rock through its pictures. The scene is tests/fixtures/scenes/props_hand.json:
// the props float in a row at the top, single targets and the rocks below them, then a row of
// hand slots "handcol1" .. "handcol32", a row of skate slots and the floor.

#include "props/ItemInHand1.h"
#include "host/internal/Engine.h"

#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using host::Body;
using host::Object;
using host::Vec2;
using host::Vec3;
using props::ItemInHand1;

constexpr double kCanvas = 135; // canvas units per world unit

class ItemInHand1Test : public testkit::SceneTest {
protected:
    ItemInHand1Test() : SceneTest("props_hand") {}

    ItemInHand1& script(const std::string& prop) { return *at(prop).findScript<ItemInHand1>(); }

    /// Picks PROP up and moves it once to SCREEN; the pointer keeps holding it.
    void grab(const std::string& prop, Vec2 screen) {
        ASSERT_TRUE(engine().input().beginDrag(0, at(prop), screen));
        engine().input().pointerMove(0, screen);
    }
    /// Carries PROP to world (X, Y) and lets it go there.
    void dropAt(const std::string& prop, double x, double y) {
        grab(prop, screenOf(x, y));
        engine().input().pointerUp(0);
    }
    void touch(const std::string& self, Object& other) { SceneTest::touch(at(self), other); }
    void touch(const std::string& self, const std::string& other) { touch(self, at(other)); }
};

TEST_F(ItemInHand1Test, CarriedPropFollowsThePointerOnTheDragLayerAndFallsWhenReleased) {
    struct Case {
        const char* prop;
        bool colliderCarried; ///< spray cans keep touching things while carried
        double tilt;          ///< local rotation z while carried
        bool pours;           ///< its own particle effect plays while carried
        bool spraySound;
    };
    const Case cases[] = {
        {"cup", false, 0, false, false},    {"book", false, 0, false, false},
        {"spray1", true, 0, true, true},    {"spray3", true, 0, true, true},
        {"teapot", false, 40, true, false}, {"hammer", false, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prop);
        ASSERT_TRUE(engine().loadScene("props_hand"));
        Object& prop = at(c.prop);
        // As a held prop is left: kinematic, frozen, turned.
        prop.get<host::Body>().type = Body::kKinematic;
        prop.get<host::Body>().constraints = Body::kFreezeAll;
        prop.setLocalRotation({0, 0, 30});
        at("hammer").get<host::Animator>().enabled = true;

        ASSERT_TRUE(engine().input().beginDrag(0, prop, {0, 0}));
        EXPECT_EQ(at("spray").get<host::AudioSource>().playing, c.spraySound);
        EXPECT_EQ(prop.parent(), &at("Layer")); // drag begin moves nothing
        engine().input().pointerMove(0, screenOf(2, 1));
        engine().input().pointerMove(0, {-500, 360}); // no bounds: far off the view to the left

        EXPECT_EQ(prop.parent(), &at("Carry"));
        EXPECT_NEAR(prop.worldPosition().x, (-500 - 640) / 72.0, 1e-9);
        EXPECT_NEAR(prop.worldPosition().y, 0, 1e-9);
        EXPECT_NEAR(prop.worldPosition().z, 90, 1e-9);
        EXPECT_EQ(prop.get<host::BoxCollider>().enabled, c.colliderCarried);
        EXPECT_EQ(prop.get<host::Body>().type, Body::kDynamic);
        EXPECT_EQ(prop.get<host::Body>().gravityScale, 0);
        EXPECT_EQ(prop.get<host::Body>().constraints, Body::kFreezeRotation);
        EXPECT_EQ(prop.localRotation(), (Vec3{0, 0, c.tilt}));
        EXPECT_EQ(prop.get<host::Particles>().playing, c.pours);

        engine().input().pointerUp(0);
        EXPECT_EQ(prop.parent(), &at("Layer"));
        EXPECT_NEAR(prop.worldPosition().x, (-500 - 640) / 72.0, 1e-9);
        EXPECT_TRUE(prop.get<host::BoxCollider>().enabled);
        EXPECT_EQ(prop.get<host::Body>().type, Body::kDynamic);
        EXPECT_EQ(prop.get<host::Body>().gravityScale, 1);
        EXPECT_EQ(prop.get<host::Body>().constraints, Body::kFreezeRotation);
        EXPECT_EQ(prop.localRotation(), (Vec3{0, 0, 0}));
        EXPECT_FALSE(prop.get<host::Particles>().playing);
        EXPECT_FALSE(at("spray").get<host::AudioSource>().playing);
        EXPECT_EQ(at("hammer").get<host::Animator>().enabled, std::string(c.prop) != "hammer");
    }
}

TEST_F(ItemInHand1Test, DroppedPropSnapsIntoTheSlotBelowWhichThenTakesNoSecondProp) {
    const double slotX = -805 / kCanvas; // handcol5
    dropAt("cup", slotX, -1.5);
    step(1);

    Object& cup = at("cup");
    EXPECT_EQ(cup.parent(), &at("handcol5"));
    EXPECT_EQ(cup.localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(cup.get<host::Body>().type, Body::kKinematic);
    EXPECT_EQ(cup.get<host::Body>().constraints, Body::kFreezeAll);
    EXPECT_EQ(at("sound").get<host::AudioSource>().plays, 1);
    EXPECT_FALSE(boxOn("handcol5"));

    // The second prop finds the slot shut and passes the held cup by, down to the skate row.
    dropAt("mug", slotX, -1.5);
    step(2);
    EXPECT_EQ(at("mug").parent(), &at("Layer"));
    EXPECT_LT(at("mug").worldPosition().y, -3);
    EXPECT_EQ(at("handcol5").childCount(), 1);
    EXPECT_EQ(at("sound").get<host::AudioSource>().plays, 1);
    EXPECT_NEAR(cup.worldPosition().x, at("handcol5").worldPosition().x, 1e-9); // the held cup stays put

    // Taking the cup out frees the slot in that very move; the mug then goes in.
    grab("cup", screenOf(3, -0.5));
    EXPECT_TRUE(boxOn("handcol5"));
    engine().input().pointerUp(0);
    dropAt("mug", slotX, -1.5);
    step(1);
    EXPECT_EQ(at("mug").parent(), &at("handcol5"));
    EXPECT_FALSE(boxOn("handcol5"));
}

TEST_F(ItemInHand1Test, SlotNamesSelectTheWiredSlotOfThatNumber) {
    struct Case {
        const char* prop;
        const char* touched;
        std::optional<std::string> slot; ///< the path of the slot it is held in, or none
    };
    const Case cases[] = {
        {"cup", "handcol1", "Canvas/Slots/handcol1"},
        {"cup", "handcol28", "Canvas/Slots/handcol28"},
        {"cup", "handcol29", std::nullopt}, // beyond the props' slots
        {"cup", "handcol05", std::nullopt},
        {"cup", "handcol0", std::nullopt},
        {"cup", "handcol", std::nullopt},
        {"cup", "skate3", std::nullopt},
        {"book", "handcol32", "Canvas/Slots/handcol32"},
        {"skating", "skate1", "Canvas/Skates/skate1"},
        {"skating", "skate18", "Canvas/Skates/skate18"},
        {"skating", "skate19", std::nullopt},
        {"skating", "handcol3", std::nullopt}, // not tagged "Player"
        {"fish", "handcol3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.prop) + " on " + c.touched);
        ASSERT_TRUE(engine().loadScene("props_hand"));
        // A stand-in of that name: the rule puts the prop into the wired slot, not the object touched.
        touch(c.prop, loose(c.touched));
        Object& prop = at(c.prop);
        if (c.slot) {
            EXPECT_EQ(prop.parent(), &at(*c.slot));
            EXPECT_EQ(prop.localPosition(), (Vec3{0, 0, 0}));
            EXPECT_EQ(prop.get<host::Body>().type, Body::kKinematic);
            EXPECT_EQ(prop.get<host::Body>().constraints, Body::kFreezeAll);
            EXPECT_FALSE(boxOn(*c.slot));
        } else {
            EXPECT_EQ(prop.parent(), &at("Layer"));
            EXPECT_EQ(prop.get<host::Body>().type, Body::kDynamic);
            EXPECT_EQ(prop.get<host::Body>().constraints, Body::kFreezeRotation);
        }
    }
}

TEST_F(ItemInHand1Test, HeldPictureSoundsAndTheSlotLockFollowTheRulesThatMatch) {
    struct Case {
        const char* what;
        const char* prop;
        const char* slot;
        bool occupied; ///< the slot holds a prop already
        int sounds;
        int takes;
        bool heldPicture; ///< child 0 shown in place of the prop's own picture
        bool slotOn;
    };
    const Case cases[] = {
        {"ordinary prop", "cup", "handcol4", false, 1, 0, false, false},
        {"book tagged Player: both rules", "book", "handcol5", false, 1, 1, true, false},
        {"book in a taken slot", "book", "handcol5", true, 1, 0, true, true},
        {"book in its own slot", "book", "handcol30", false, 0, 1, true, false},
        {"skating", "skating", "skate2", false, 0, 0, true, false},
        {"skating in a taken slot", "skating", "skate2", true, 0, 0, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(engine().loadScene("props_hand"));
        if (c.occupied) {
            at("mug").setParent(&at(c.slot), false);
        }
        touch(c.prop, c.slot);
        Object& prop = at(c.prop);
        EXPECT_EQ(prop.parent(), &at(c.slot));
        EXPECT_EQ(at("sound").get<host::AudioSource>().plays, c.sounds);
        EXPECT_EQ(at("take").get<host::AudioSource>().plays, c.takes);
        if (prop.childCount() > 0) {
            EXPECT_EQ(prop.child(0).get<host::Image>().enabled, c.heldPicture);
        }
        EXPECT_EQ(prop.get<host::Image>().enabled, !c.heldPicture);
        EXPECT_EQ(boxOn(c.slot), c.slotOn);
    }

    // Dragging the book out shows its own picture again.
    ASSERT_TRUE(engine().loadScene("props_hand"));
    touch("book", "handcol2");
    grab("book", screenOf(1, -0.5));
    EXPECT_FALSE(at("book/open").get<host::Image>().enabled);
    EXPECT_TRUE(at("book").get<host::Image>().enabled);
}

TEST_F(ItemInHand1Test, DragMoveFreesEveryEmptySlotOfThePropsArray) {
    struct Case {
        const char* prop;
        int freedUpTo; ///< slots handcol1 .. handcolN that its move frees
    };
    // The template wires all 32 slots; the skating prop's 28 members end with handcol19 .. handcol28.
    const Case cases[] = {{"mug", 32}, {"book", 32}, {"skating", 28}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prop);
        ASSERT_TRUE(engine().loadScene("props_hand"));
        for (int i = 1; i <= 32; ++i) {
            at("handcol" + std::to_string(i)).get<host::BoxCollider>().enabled = false;
        }
        for (int i = 1; i <= 18; ++i) {
            at("skate" + std::to_string(i)).get<host::BoxCollider>().enabled = false;
        }
        touch("cup", "handcol20"); // one slot stays taken

        grab(c.prop, screenOf(1, -0.5));

        for (int i = 1; i <= 32; ++i) {
            const bool wired = std::string(c.prop) != "skating" || i >= 19;
            EXPECT_EQ(boxOn("handcol" + std::to_string(i)), wired && i <= c.freedUpTo && i != 20) << i;
        }
        for (int i = 1; i <= 18; ++i) {
            EXPECT_EQ(boxOn("skate" + std::to_string(i)), std::string(c.prop) == "skating") << i;
        }
        engine().input().pointerUp(0);
    }
}

TEST_F(ItemInHand1Test, BookLeavingOneOfItsOwnSlotsLetsItBackIn) {
    touch("book", "handcol31");
    EXPECT_FALSE(boxOn("handcol31"));
    grab("book", screenOf(1, -0.5));
    EXPECT_TRUE(boxOn("handcol31"));
    engine().input().pointerUp(0);
    touch("book", "handcol31");
    EXPECT_EQ(at("book").parent(), &at("handcol31"));
    EXPECT_EQ(at("take").get<host::AudioSource>().plays, 2);
}

TEST_F(ItemInHand1Test, APropThatLeavesTheBooksOwnSlotsEmptyDragsWithoutFault) {
    host::RefList& hand = script("cup").hand;
    std::vector<Object*> members;
    for (int i = 0; i < 28; ++i) {
        members.push_back(hand[i].get());
    }
    members.resize(32, nullptr);
    hand.assign(members);
    grab("cup", screenOf(1, -0.5));
    engine().input().pointerUp(0);
    EXPECT_TRUE(engine().log().takeUnread().empty());
}

TEST_F(ItemInHand1Test, TouchesOfSingleObjectsApplyEveryMatchingRule) {
    struct Case {
        const char* what;
        const char* prop;
        const char* touched;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a prop dropped on the collider joins it", "cup", "collider",
         [&] {
             EXPECT_EQ(at("cup").parent(), &at("collider"));
             EXPECT_NEAR(at("cup").worldPosition().x, -900 / kCanvas, 1e-9);
             EXPECT_EQ(at("cup").get<host::Body>().type, Body::kDynamic);
         }},
        {"a prop ignores another prop", "cup", "mug",
         [&] {
             EXPECT_TRUE(engine().physics().ignored(at("cup").get<host::BoxCollider>(),
                                                    at("mug").get<host::BoxCollider>()));
         }},
        {"a prop ignores a chair", "cup", "seat",
         [&] {
             EXPECT_TRUE(engine().physics().ignored(at("cup").get<host::BoxCollider>(),
                                                    at("seat").get<host::BoxCollider>()));
         }},
        {"a prop ignores an item", "cup", "shelf",
         [&] {
             EXPECT_TRUE(engine().physics().ignored(at("cup").get<host::BoxCollider>(),
                                                    at("shelf").get<host::BoxCollider>()));
         }},
        {"an untagged prop ignores nothing", "fish", "seat",
         [&] {
             EXPECT_FALSE(engine().physics().ignored(at("fish").get<host::BoxCollider>(),
                                                     at("seat").get<host::BoxCollider>()));
         }},
        {"the fish reaches its stand", "fish", "fishstand",
         [&] {
             EXPECT_FALSE(at("fish").activeSelf());
             EXPECT_TRUE(at("placed").activeSelf());
         }},
        {"the fish anywhere else", "fish", "pizza frame",
         [&] {
             EXPECT_TRUE(at("fish").activeSelf());
             EXPECT_FALSE(at("placed").activeSelf());
         }},
        {"the pizza reaches its frame with both toppings", "pizza", "pizza frame",
         [&] {
             EXPECT_FALSE(at("pizza").activeSelf());
             EXPECT_TRUE(at("placed").activeSelf());
             EXPECT_TRUE(at("oven").get<host::Animator>().enabled);
         }},
        {"a prop on the fish stand", "cup", "fishstand",
         [&] {
             EXPECT_TRUE(at("cup").activeSelf());
             EXPECT_FALSE(at("placed").activeSelf());
             EXPECT_EQ(at("cup").parent(), &at("Layer"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(engine().loadScene("props_hand"));
        touch(c.prop, c.touched);
        c.check();
        EXPECT_EQ(at("sound").get<host::AudioSource>().plays, 0);
    }

    // The third picture of the pizza starts only when both toppings are shown at that moment.
    for (const char* hidden : {"topping1", "topping2"}) {
        SCOPED_TRACE(hidden);
        ASSERT_TRUE(engine().loadScene("props_hand"));
        at(hidden).setActive(false);
        touch("pizza", "pizza frame");
        EXPECT_FALSE(at("pizza").activeSelf());
        EXPECT_TRUE(at("placed").activeSelf());
        EXPECT_FALSE(at("oven").get<host::Animator>().enabled);
    }
}

TEST_F(ItemInHand1Test, EachPaintContactFadesTheCansPictureInByOneUnevenStep) {
    const double alphas[] = {40, 70, 120, 150, 180, 210, 255, 255, 255};
    Object& picture = at("painting2");
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        at("painting3").setAsLastSibling();
        touch("spray2", "paint");
        EXPECT_EQ(script("spray2").count, n);
        EXPECT_EQ(picture.siblingIndex(), picture.parent()->childCount() - 1);
        EXPECT_EQ(picture.get<host::Image>().color, (host::Color{1, 1, 1, alphas[n - 1] / 255}));
    }
    // Each can colours its own picture and counts on its own; the others are left alone.
    touch("spray1", "paint");
    touch("spray3", "paint");
    touch("spray3", "paint");
    EXPECT_EQ(at("painting1").get<host::Image>().color, (host::Color{1, 1, 1, 40 / 255.0}));
    EXPECT_EQ(at("painting3").get<host::Image>().color, (host::Color{1, 1, 1, 70 / 255.0}));
    EXPECT_EQ(script("spray3").count, 2);
    touch("cup", "paint");
    touch("spray1", "collider");
    EXPECT_EQ(script("spray1").count, 1);
}

TEST_F(ItemInHand1Test, CarriedSprayCanPaintsWhenItIsRubbedOverThePaint) {
    // "paint" lies at canvas (-300, 150); the can is carried across it and back, then off it.
    grab("spray1", screenOf(-300 / kCanvas, 1.9));
    engine().runFrame();
    for (double y : {150 / kCanvas, 1.9, 150 / kCanvas, 1.9}) {
        engine().input().pointerMove(0, screenOf(-300 / kCanvas, y));
        engine().runFrame();
    }
    EXPECT_EQ(script("spray1").count, 2);
    EXPECT_EQ(at("painting1").get<host::Image>().color.a, 70 / 255.0);
    EXPECT_EQ(at("spray1").parent(), &at("Carry"));
    EXPECT_TRUE(at("spray").get<host::AudioSource>().playing);
}

TEST_F(ItemInHand1Test, HammerStepsTheRockThroughItsThreePicturesEveryTwoSeconds) {
    struct Case {
        const char* rock;
        const char* effect; ///< the effect of the last stage
    };
    const Case cases[] = {{"rock", "hammer"}, {"rock1", "effect1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rock);
        ASSERT_TRUE(engine().loadScene("props_hand"));
        Object& rock = at(c.rock);
        Object& hammer = at("hammer");
        auto shown = [&] {
            return std::vector<bool>{
                rock.get<host::Image>().enabled, rock.child(0).get<host::Image>().enabled,
                rock.child(1).get<host::Image>().enabled, rock.child(2).get<host::Image>().enabled};
        };
        touch("hammer", c.rock);
        EXPECT_EQ(hammer.parent(), &rock);
        EXPECT_EQ(hammer.localPosition(), (Vec3{-16, 52, 0}));
        EXPECT_TRUE(hammer.get<host::Animator>().enabled);
        EXPECT_EQ(hammer.get<host::Body>().constraints, Body::kFreezeAll);

        step(2 - 1 / 60.0);
        EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
        step(1 / 60.0);
        EXPECT_EQ(shown(), (std::vector<bool>{false, true, false, false}));
        step(2);
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
        EXPECT_TRUE(hammer.get<host::Animator>().enabled);
        EXPECT_FALSE(at(c.effect).get<host::Particles>().playing);
        step(2);
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
        EXPECT_TRUE(at(c.effect).get<host::Particles>().playing);
        EXPECT_FALSE(hammer.get<host::Animator>().enabled);
        EXPECT_EQ(hammer.parent(), &rock); // the hammer stays on the rock, held still
        EXPECT_EQ(hammer.localPosition(), (Vec3{-16, 52, 0}));

        // A hit after the end brings stages 1 and 2 back while the last one stays shown.
        touch("hammer", c.rock);
        step(4);
        EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, true}));
    }
}

TEST_F(ItemInHand1Test, SecondHitRunsASecondSequenceAndReleaseStopsOnlyTheHammer) {
    Object& rock = at("rock");
    Object& hammer = at("hammer");
    touch("hammer", "rock");
    step(1);
    touch("hammer", "rock"); // a second sequence, one second behind the first
    step(1);
    EXPECT_TRUE(rock.child(0).get<host::Image>().enabled);
    EXPECT_FALSE(rock.get<host::Image>().enabled);

    ASSERT_TRUE(engine().input().beginDrag(0, hammer, {0, 0}));
    engine().input().pointerUp(0); // released without a move: back on the layer, animation off
    EXPECT_FALSE(hammer.get<host::Animator>().enabled);
    EXPECT_EQ(hammer.parent(), &at("Layer"));

    step(2); // the first sequence at 4 s, the second at 3 s
    EXPECT_FALSE(rock.child(0).get<host::Image>().enabled);
    EXPECT_TRUE(rock.child(1).get<host::Image>().enabled);
    step(2); // the second shows stage 1 again at 5 s; the first ends at 6 s
    EXPECT_TRUE(rock.child(2).get<host::Image>().enabled);
    EXPECT_TRUE(hammer.get<host::Particles>().playing);
    hammer.get<host::Particles>().stop();
    step(1); // the second sequence ends at 7 s
    EXPECT_FALSE(rock.child(1).get<host::Image>().enabled);
    EXPECT_TRUE(rock.child(2).get<host::Image>().enabled);
    EXPECT_TRUE(hammer.get<host::Particles>().playing);
}

TEST_F(ItemInHand1Test, SlotArrayShorterThanThePassFaultsAfterThePropHasMoved) {
    for (int i = 1; i <= 32; ++i) {
        at("handcol" + std::to_string(i)).get<host::BoxCollider>().enabled = false;
    }
    grab("stub", screenOf(2, -0.5));

    EXPECT_EQ(
        engine().log().takeUnread(),
        std::vector<std::string>{"Fault in ItemInHand1.OnDrag: hand[20] is beyond the end (20 members)"});
    Object& stub = at("stub");
    EXPECT_EQ(stub.parent(), &at("Carry"));
    EXPECT_NEAR(stub.worldPosition().x, 2, 1e-9);
    EXPECT_FALSE(stub.get<host::BoxCollider>().enabled);
    EXPECT_EQ(stub.get<host::Body>().gravityScale, 0);
    EXPECT_EQ(stub.get<host::Body>().constraints, Body::kFreezeRotation);
    EXPECT_TRUE(boxOn("handcol20"));
    EXPECT_FALSE(boxOn("handcol21"));

    // The next event goes on: the drag end lets it fall.
    engine().input().pointerUp(0);
    EXPECT_EQ(stub.parent(), &at("Layer"));
    EXPECT_EQ(stub.get<host::Body>().gravityScale, 1);
}

TEST_F(ItemInHand1Test, SwitchedOffPropCannotBeDragged) {
    script("cup").setEnabled(false);
    EXPECT_FALSE(engine().input().beginDrag(0, at("cup"), screenOf(1, 1)));
    engine().input().pointerMove(0, screenOf(1, 1));
    EXPECT_EQ(at("cup").parent(), &at("Layer"));
    // Contacts still reach it, as in the usual engines.
    touch("cup", "handcol1");
    EXPECT_EQ(at("cup").parent(), &at("handcol1"));
}

} // namespace
