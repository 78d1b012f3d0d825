// The juicer: fruit filling the juice jug and the jug pouring into the glasses (the scene:
// FoodAndDrinkFixture.h).

#include "props/juicer.h"
#include "props/FoodAndDrinkFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::Object;
using host::Vec3;
using propstest::FoodAndDrinkTest;
using propstest::kCanvas;

// Contents are flags in the order banana, apple, blueberry and a fourth that no fruit sets. A
// fruit switches its own flag on and the other two juices off, so apple on {1,0,0,1} gives
// {0,1,0,1}: the banana goes and the fourth stays.
TEST_F(FoodAndDrinkTest, FruitReplacesTheJugsJuiceAndLeavesTheFourthContentAlone) {
    struct Case {
        const char* fruit;
        std::vector<bool> jugBefore;
        std::vector<bool> jugAfter;
    };
    const Case cases[] = {
        {"banana", {false, true, true, false}, {true, false, false, false}},
        {"Canvas/Juice/apple", {true, false, false, true}, {false, true, false, true}},
        {"blue berry", {true, true, false, false}, {false, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fruit);
        // The fruit is switched off by its contact and the sound count adds up, so each case needs
        // a freshly loaded scene for its count of 1 to hold.
        ASSERT_TRUE(engine().loadScene("props_food"));
        fill("Juice/JUICER", c.jugBefore);
        touch(c.fruit, "Juice/JUICER");
        EXPECT_FALSE(at(c.fruit).activeSelf());
        EXPECT_EQ(contents("Juice/JUICER"), c.jugAfter);
        EXPECT_EQ(at("jug").get<host::AudioSource>().plays, 1);
    }

    // A fruit touching anything else, or the jug touching a fruit, changes nothing.
    ASSERT_TRUE(engine().loadScene("props_food"));
    // The first argument of touch is the object whose contact is being tested. The second call
    // therefore swaps the pair of the cases above, to show that the jug's side of a fruit contact
    // does nothing.
    touch("banana", "glass1");
    touch("Juice/JUICER", "banana");
    touch("banana", "Button");
    EXPECT_TRUE(at("banana").activeSelf());
    EXPECT_EQ(contents("Juice/JUICER"), std::vector<bool>(4, false));
    EXPECT_EQ(at("jug").get<host::AudioSource>().plays, 0);
}

TEST_F(FoodAndDrinkTest, JugPoursItsJuiceIntoTheGlassOfThatNumber) {
    struct Case {
        const char* what;
        std::vector<bool> jugBefore;
        std::vector<bool> glassAfter; ///< the glass showed blueberry juice before
        std::vector<bool> jugAfter;
    };
    // The glass starts with blueberry, so a row ending in {0,0,1,0} is either a blueberry pour or
    // no pour at all; the empty jug is the latter and does not clear the glass. With banana and
    // the fourth both on, the glass ends with the fourth alone, while the jug loses the banana and
    // keeps the fourth.
    const Case cases[] = {
        {"banana", {true, false, false, false}, {true, false, false, false}, {false, false, false, false}},
        {"apple", {false, true, false, false}, {false, true, false, false}, {false, false, false, false}},
        {"blueberry into blueberry",
         {false, false, true, false},
         {false, false, true, false},
         {false, false, false, false}},
        {"the fourth content stays",
         {false, false, false, true},
         {false, false, false, true},
         {false, false, false, true}},
        {"the fourth content decides",
         {true, false, false, true},
         {false, false, false, true},
         {false, false, false, true}},
        {"two juices: the first pours, the jug is empty",
         {true, true, false, false},
         {true, false, false, false},
         {false, false, false, false}},
        {"empty jug",
         {false, false, false, false},
         {false, false, true, false},
         {false, false, false, false}},
    };
    for (int glass = 1; glass <= 4; ++glass) {
        for (const auto& c : cases) {
            const std::string g = "glass" + std::to_string(glass);
            SCOPED_TRACE(g + ": " + c.what);
            ASSERT_TRUE(engine().loadScene("props_food"));
            const std::vector<bool> untouched = {false, false, true, false};
            // Every glass gets the same blueberry start, so a pour that reached a wrong glass
            // would show up in the comparison below.
            for (int other = 1; other <= 4; ++other) {
                fill("glass" + std::to_string(other), untouched);
            }
            fill("Juice/JUICER", c.jugBefore);

            touch("Juice/JUICER", g);

            EXPECT_EQ(contents("Juice/JUICER"), c.jugAfter);
            for (int other = 1; other <= 4; ++other) {
                const std::string o = "glass" + std::to_string(other);
                EXPECT_EQ(contents(o), other == glass ? c.glassAfter : untouched) << o;
            }
            EXPECT_EQ(at("jug").get<host::AudioSource>().plays, 0); // pouring is silent
        }
    }
}

TEST_F(FoodAndDrinkTest, CarriedFruitTipsAndFollowsThePointerWithoutBounds) {
    for (const char* carried : {"banana", "Juice/JUICER"}) {
        SCOPED_TRACE(carried);
        ASSERT_TRUE(engine().loadScene("props_food"));
        Object& o = at(carried);
        // Starting as kinematic makes the later check for a dynamic body prove that the drag
        // itself changes the type.
        o.get<host::Body>().type = host::Body::kKinematic;
        ASSERT_TRUE(engine().input().beginDrag(0, o, {0, 0}));
        // This point lies off the screen. At 72 pixels per unit around the centre (640, 360), with
        // screen y growing downwards, it maps to x = 1360 / 72 and y = 460 / 72, so any clamping
        // would fail the checks.
        engine().input().pointerMove(0, {2000, -100});
        EXPECT_NEAR(o.worldPosition().x, (2000 - 640) / 72.0, 1e-9);
        EXPECT_NEAR(o.worldPosition().y, (360 + 100) / 72.0, 1e-9);
        EXPECT_NEAR(o.worldPosition().z, 90, 1e-9);
        EXPECT_FALSE(o.get<host::BoxCollider>().enabled);
        EXPECT_EQ(o.get<host::Body>().type, host::Body::kDynamic);
        EXPECT_EQ(o.get<host::Body>().gravityScale, 0);
        EXPECT_EQ(o.localRotation(), (Vec3{0, 0, -45}));
        EXPECT_EQ(o.parent(), &at("Juice"));
        engine().input().pointerUp(0);
        EXPECT_TRUE(o.get<host::BoxCollider>().enabled);
        EXPECT_EQ(o.get<host::Body>().gravityScale, 1);
        EXPECT_EQ(o.localRotation(), (Vec3{0, 0, 0}));
        // Release undoes the tilt, the collider and the gravity, but the body does not go back to
        // kinematic.
        EXPECT_EQ(o.get<host::Body>().type, host::Body::kDynamic);
    }
}

// Here the contacts come from falling, not from touch. The collider is off while carried, so the
// fruit can only meet the jug after pointerUp, and step(1) gives it time to land.
TEST_F(FoodAndDrinkTest, FruitDroppedIntoTheJugThenTheJugDroppedOnAGlassFillsIt) {
    const double jugX = 300 / kCanvas;
    ASSERT_TRUE(engine().input().beginDrag(0, at("banana"), {0, 0}));
    engine().input().pointerMove(0, screenOf(jugX, 1));
    engine().input().pointerUp(0);
    step(1);
    EXPECT_FALSE(at("banana").activeSelf());
    EXPECT_EQ(contents("Juice/JUICER"), (std::vector<bool>{true, false, false, false}));

    // The jug still holds the banana from the first drop, so the second half depends on the first
    // having worked.
    ASSERT_TRUE(engine().input().beginDrag(0, at("Juice/JUICER"), {0, 0}));
    engine().input().pointerMove(0, screenOf(400 / kCanvas, -1.8));
    engine().input().pointerUp(0);
    step(1);
    EXPECT_EQ(contents("glass2"), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(contents("Juice/JUICER"), (std::vector<bool>{false, false, false, false}));
}

TEST_F(FoodAndDrinkTest, MissingWiringEndsTheRuleWhereItIsUsedAndKeepsWhatWasDone) {
    // The fill goes to Juice/JUICER although Broken/JUICER does the touching: the checks below
    // show the pour drawing on and emptying the contents of Juice/JUICER.
    fill("Juice/JUICER", {false, true, false, false});
    touch("Broken/JUICER", "glass3");
    EXPECT_EQ(engine().log().takeUnread(),
              std::vector<std::string>{
                  "Fault in juicer.OnCollisionEnter2D: JugJuice[3] is beyond the end (3 members)"});
    // The fault comes only on reaching the fourth entry, after the apple was poured and the jug
    // emptied, and neither step is rolled back.
    EXPECT_EQ(contents("glass3"), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(contents("Juice/JUICER"), (std::vector<bool>{false, false, false, false}));
}

} // namespace
