// The timed actions of a character: skiers come back after their ride and can be dragged again,
// skaters are brought back by name, sliders reappear at the end of the slide and fall, and the two
// scene changes leave the name slots alone.
//
// The scene is tests/fixtures/scenes/character_rules.json (see CharacterPlacementTest.cpp).

#include "characters/Character.h"
#include "frame/StaticVariable.h"
#include "support/SceneTest.h"

#include <array>

namespace {

using characters::Character;
using frame::StaticVariable;
using host::Body;
using host::Object;
using host::Vec3;

class CharacterTimedActionTest : public testkit::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        load("character_rules");
    }
};

TEST_F(CharacterTimedActionTest, ASkierCannotBeDraggedUntilItsReturnAndThenStandsFrozenAtItsSpot) {
    struct Case {
        const char* ski;
        double ride; ///< seconds from the landing to the return
        Vec3 spot;   ///< in the free layer
        Vec3 onSki;  ///< local position on the ski
    };
    const Case cases[] = {
        {"ski1", 10.5, {-708, -240, 0}, {0, 0, 0}},
        {"ski2", 9.5, {-615, 0, 0}, {0, -38, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ski);
        load("character_rules");
        drop("Boy1", -2, 1);
        frames(30); // the landing need not be at the scene start
        touch("Boy1", c.ski);
        Object& boy = at("Boy1");
        boy.setLocalRotation({0, 0, 20});

        frames(framesOf(c.ride) - 1);
        EXPECT_FALSE(dragsTo("Boy1", 2, 1)) << "still riding";
        EXPECT_EQ(boy.parent(), &at(c.ski));
        EXPECT_EQ(boy.localPosition(), c.onSki);
        EXPECT_FALSE(boxOn(c.ski));
        EXPECT_TRUE(shown("skate1"));

        frames(1);
        EXPECT_TRUE(script<characters::Character>("Boy1").enabled());
        EXPECT_EQ(boy.parent(), &at("Free"));
        EXPECT_EQ(boy.siblingIndex(), 0);
        EXPECT_EQ(boy.localPosition(), c.spot);
        EXPECT_EQ(boy.localRotation(), (Vec3{0, 0, 0}));
        EXPECT_TRUE(boxOn(c.ski));
        EXPECT_FALSE(shown("skate1"));
        EXPECT_FALSE(shown("skate2"));
        EXPECT_EQ(boy.get<host::Body>().type, Body::kDynamic);
        // Still as the ride left it: frozen, without collider, at the ride's scale.
        EXPECT_EQ(boy.get<host::Body>().constraints, Body::kFreezeAll);
        EXPECT_FALSE(boy.get<host::BoxCollider>().enabled);
        EXPECT_EQ(boy.localScale(), (Vec3{0.7, 0.7, 0.7}));
        frames(60);
        EXPECT_EQ(boy.localPosition(), c.spot) << "it does not fall";

        ASSERT_TRUE(dragsTo("Boy1", 2, 1));
        EXPECT_NEAR(boy.worldPosition().x, 2, 1e-9);
        EXPECT_TRUE(boy.get<host::BoxCollider>().enabled);
    }
}

TEST_F(CharacterTimedActionTest, TheOtherCharactersCanBeDraggedWhileOneSkis) {
    drop("Boy1", -2, 1);
    touch("Boy1", "ski1");
    frames(60);
    EXPECT_FALSE(dragsTo("Boy1", 0, 0));
    EXPECT_TRUE(dragsTo("girl1", 0, 0));
    EXPECT_FALSE(boxOn("ski1")) << "a ski is not freed by a drag, only by its return";
}

TEST_F(CharacterTimedActionTest, EachReturnActionBringsTheRiderBackAndFreesItsPlace) {
    struct Case {
        const char* action;
        const char* place;
        Vec3 spot;
        std::vector<std::string> hidden; ///< ride objects hidden
        std::vector<std::string> kept;   ///< ride objects left shown
    };
    const Case cases[] = {
        {"SkiGetTrue", "ski1", {-708, -240, 0}, {"skate1", "skate2"}, {}},
        {"Ski1GetTrue", "ski2", {-615, 0, 0}, {"skate1", "skate2"}, {}},
        {"SkatingGetTrue", "skate", {992, 60, 0}, {"skate1"}, {"skate2"}},
        {"SkatingGetTrue1", "Stake1", {992, 60, 0}, {"skate1"}, {"skate2"}},
        {"SkatingGetTrue2", "Stake2", {992, 60, 0}, {"skate1"}, {"skate2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        load("character_rules");
        drop("Boy1", -2, 1);
        Object& boy = at("Boy1");
        // The rider on its place, as a landing leaves it (no row lands on `skate`: the scene does).
        boy.setParent(&at(c.place));
        boy.setLocalPosition({0, 119, 0});
        boy.setLocalRotation({0, 0, -15});
        boy.setLocalScale({0.7, 0.7, 0.7});
        boy.get<host::BoxCollider>().enabled = false;
        boy.get<host::Body>().type = Body::kKinematic;
        boy.get<host::Body>().constraints = Body::kFreezeAll;
        script<characters::Character>("Boy1").setEnabled(false);
        at(c.place).get<host::BoxCollider>().enabled = false;
        at("Boy1/stand").setActive(false);
        for (const char* ride : {"skate1", "skate2"}) {
            at(ride).setActive(true);
        }

        ASSERT_TRUE(engine().callMethod(script<characters::Character>("Boy1"), c.action));

        EXPECT_EQ(boy.parent(), &at("Free"));
        EXPECT_EQ(boy.siblingIndex(), 0);
        EXPECT_EQ(boy.localPosition(), c.spot);
        EXPECT_EQ(boy.localRotation(), (Vec3{0, 0, 0}));
        EXPECT_TRUE(script<characters::Character>("Boy1").enabled());
        EXPECT_TRUE(boxOn(c.place));
        EXPECT_EQ(boy.get<host::Body>().type, Body::kDynamic);
        for (const auto& h : c.hidden) {
            EXPECT_FALSE(shown(h)) << h;
        }
        for (const auto& k : c.kept) {
            EXPECT_TRUE(shown(k)) << k;
        }
        // Untouched: collider, constraints, scale and pose.
        EXPECT_FALSE(boy.get<host::BoxCollider>().enabled);
        EXPECT_EQ(boy.get<host::Body>().constraints, Body::kFreezeAll);
        EXPECT_EQ(boy.localScale(), (Vec3{0.7, 0.7, 0.7}));
        EXPECT_FALSE(shown("Boy1/stand"));
        EXPECT_EQ(log(), std::vector<std::string>{});
    }
}

TEST_F(CharacterTimedActionTest, ASliderDisappearsAndFallsFromTheEndOfTheSlideWhenItsTimeIsUp) {
    struct Case {
        const char* touched;
        double ride;
        Vec3 spot; ///< in the free layer
    };
    const Case cases[] = {
        {"slide", 5, {-1037, -258, 0}},
        {"slide1", 3, {794, -230, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touched);
        load("character_rules");
        drop("Boy1", -2, 1);
        touch("Boy1", c.touched);
        Object& boy = at("Boy1");

        EXPECT_FALSE(boy.activeSelf());
        EXPECT_TRUE(shown("slide1ch"));
        EXPECT_FALSE(boxOn("slide")); // the `slide1` field names the slide
        EXPECT_EQ(boy.parent(), &at("Free"));
        EXPECT_EQ(boy.localPosition(), c.spot);

        frames(framesOf(c.ride) - 1);
        EXPECT_FALSE(boy.activeSelf());

        frames(1);
        EXPECT_TRUE(boy.activeSelf());
        EXPECT_FALSE(shown("slide1ch"));
        EXPECT_TRUE(boxOn("slide"));
        EXPECT_NEAR(boy.localPosition().y, c.spot.y, 1); // one physics step of falling at most
        EXPECT_TRUE(script<characters::Character>("Boy1").enabled());

        // It keeps its collider, gravity, constraints and scale, and falls onto the floor.
        frames(120);
        EXPECT_EQ(boy.parent(), &at("Free"));
        EXPECT_NEAR(boy.localPosition().x, c.spot.x, 0.01);  // Box2D keeps floats
        const double floorInFree = -580 + 80 * 0.8 - (-170); // floor top, half height, the layer's offset
        EXPECT_NEAR(boy.localPosition().y, floorInFree, 4);
        EXPECT_EQ(boy.localScale(), (Vec3{0.8, 0.8, 0.8}));
        EXPECT_TRUE(boy.get<host::BoxCollider>().enabled);
    }
}

TEST_F(CharacterTimedActionTest, TheSceneChangesLeaveTheNameSlotsAlone) {
    setSlots("Boy1", "girl2");
    engine().callMethod(script<characters::Character>("Boy1"), "SceneGetChange");
    EXPECT_EQ(engine().sceneName(), "character_rules") << "the scene changes at the end of the frame";
    frames(1);
    EXPECT_EQ(engine().sceneName(), "Ski");
    EXPECT_EQ(engine().classWide<StaticVariable>().characterName, "Boy1");
    EXPECT_EQ(engine().classWide<StaticVariable>().characterName1, "girl2");

    // This fixture folder has no "Selection": the game stays where it is and says why.
    engine().callMethod(script<characters::Character>("Boy1"), "SceneGetChange1");
    frames(1);
    EXPECT_EQ(engine().sceneName(), "Ski");
    const auto error = engine().takeLoadError();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("Selection"), std::string::npos) << *error;
    EXPECT_EQ(engine().classWide<StaticVariable>().characterName, "Boy1");
    EXPECT_EQ(engine().classWide<StaticVariable>().characterName1, "girl2");
}

TEST_F(CharacterTimedActionTest, AReturnWithAnUnwiredPlaceFaultsAfterBringingTheRiderBack) {
    load("character_unwired"); // NoSki's `ski1` is left empty
    Character& kid = script<characters::Character>("NoSki");
    kid.setEnabled(false);
    at("skate1").setActive(true);

    ASSERT_TRUE(engine().callMethod(kid, "SkiGetTrue"));

    EXPECT_EQ(log(), std::vector<std::string>{"Fault in Character.SkiGetTrue: ski1 is empty"});
    EXPECT_TRUE(kid.enabled()); // steps 1 to 4 done
    EXPECT_EQ(at("NoSki").parent(), &at("Free"));
    EXPECT_EQ(at("NoSki").localPosition(), (Vec3{-708, -240, 0}));
    EXPECT_TRUE(shown("skate1")); // nothing after the place

    // Its own landing on a ski faults at the place, before the ride starts: no return is due.
    drop("NoSki", -2, 1);
    touch("NoSki", "ski1");
    EXPECT_EQ(log(), std::vector<std::string>{"Fault in Character.OnCollisionEnter2D: ski1 is empty"});
    EXPECT_TRUE(kid.enabled());
    EXPECT_EQ(at("NoSki").parent(), &at("Free"));
}

} // namespace
