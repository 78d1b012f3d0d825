// Eating: food eaten at the "Button", a glass filled at the fruit taps and emptied at the "Button",
// and the cake wrap's two-second animation (the scene: FoodAndDrinkFixture.h).

#include "props/Eating.h"
#include "props/FoodAndDrinkFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::Object;
using host::Vec3;
using propstest::FoodAndDrinkTest;
using propstest::kCanvas;

// Rows tell the ways of being eaten apart: the cookie tagged Player is eaten, the fish is eaten
// without that tag, and the untagged cake stays. A glass tagged Player meets two rules in one
// touch, so it is both emptied and hidden and the eating sound plays twice.
TEST_F(FoodAndDrinkTest, EachContactRuleOfTheFoodAppliesWhereItsNamesMatch) {
    struct Case {
        const char* what;
        const char* self;
        const char* tag; ///< the tag given to SELF first
        const char* touched;
        std::vector<bool> juices; ///< mango, grapes, apple afterwards
        bool selfShown;
        const char* parent;
        int eats;
        int fills;
        const char* tap; ///< the tap whose effect plays, or null
    };
    // The glass shows apple juice before each touch.
    const Case cases[] = {
        {"glass drunk at the Button",
         "Food/glass",
         "Untagged",
         "Button",
         {false, false, false},
         true,
         "Food",
         1,
         0,
         nullptr},
        {"glass at the mango tap",
         "Food/glass",
         "Untagged",
         "Canvas/Taps/mango",
         {true, false, false},
         true,
         "mango",
         0,
         1,
         "Canvas/Taps/mango"},
        {"glass at the grape tap",
         "Food/glass",
         "Untagged",
         "Canvas/Taps/grapes",
         {false, true, false},
         true,
         "grapes",
         0,
         1,
         "Canvas/Taps/grapes"},
        {"glass at the apple tap",
         "Food/glass",
         "Untagged",
         "Canvas/Taps/apple",
         {false, false, true},
         true,
         "apple",
         0,
         1,
         "Canvas/Taps/apple"},
        {"glass tagged Player: drunk and gone, two sounds",
         "Food/glass",
         "Player",
         "Button",
         {false, false, false},
         false,
         "Food",
         2,
         0,
         nullptr},
        {"food eaten", "cookie", "Player", "Button", {false, false, true}, false, "Food", 1, 0, nullptr},
        {"fish eaten", "fish", "Untagged", "Button", {false, false, true}, false, "Food", 1, 0, nullptr},
        {"untagged food at the Button",
         "cake",
         "Untagged",
         "Button",
         {false, false, true},
         true,
         "Food",
         0,
         0,
         nullptr},
        {"food at a tap",
         "cookie",
         "Player",
         "Canvas/Taps/mango",
         {false, false, true},
         true,
         "Food",
         0,
         0,
         nullptr},
        {"fish at a tap",
         "fish",
         "Untagged",
         "Canvas/Taps/grapes",
         {false, false, true},
         true,
         "Food",
         0,
         0,
         nullptr},
        {"glass on the cake wrap",
         "Food/glass",
         "Untagged",
         "cake wrap",
         {false, false, true},
         true,
         "Food",
         0,
         0,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Reloading for each row starts the play counts from zero, so a row can expect exactly 2
        // without subtracting earlier rows. Objects are looked up after it, since they belong to
        // the newly loaded scene.
        ASSERT_TRUE(engine().loadScene("props_food"));
        // Starting from apple juice makes the outcomes distinct: {false, false, false} means
        // emptied, {true, false, false} means mango replaced it, and {false, false, true} means it
        // was left alone. At the apple tap that last value is also the filled state, so there the
        // parent and the tap sound prove the fill.
        at("apple drink").setActive(true);
        Object& self = at(c.self);
        self.setTag(c.tag);
        // Read before the touch, because a fill gives the glass a new parent and only a world
        // position stays comparable across that.
        const Vec3 world = self.worldPosition();

        touch(c.self, c.touched);

        EXPECT_EQ(glassJuices(), c.juices);
        EXPECT_EQ(self.activeSelf(), c.selfShown);
        EXPECT_EQ(self.parent()->name(), c.parent);
        EXPECT_NEAR(self.worldPosition().x, world.x, 1e-9); // joining a tap keeps its place
        EXPECT_EQ(at("eat").get<host::AudioSource>().plays, c.eats);
        EXPECT_EQ(at("tap").get<host::AudioSource>().plays, c.fills);
        for (const char* tap : {"Canvas/Taps/mango", "Canvas/Taps/grapes", "Canvas/Taps/apple"}) {
            // Compared as strings, since == on two char pointers would compare addresses. The null
            // test comes first because a std::string must not be built from null. The whole &&
            // expression is the condition of the ?:, so each tap but the row's own expects 0
            // plays.
            EXPECT_EQ(at(tap).get<host::Particles>().plays,
                      c.tap != nullptr && std::string(c.tap) == tap ? 1 : 0)
                << tap;
        }
    }
}

// Counted from the first contact, the two ends fall due at 2 s and 3 s. The later contact neither
// cancels nor postpones the earlier end.
TEST_F(FoodAndDrinkTest, CakeWrapAnimatesTheFoodForTwoSecondsPerContact) {
    Object& cake = at("cake");
    touch("cake", "cake wrap");
    EXPECT_TRUE(cake.get<host::Animator>().enabled);
    step(1);
    touch("cake", "cake wrap"); // a second contact schedules its own end
    // Stops 1/60 s short of the 2 s mark, so the next small step pins the end to that moment.
    step(1 - 1 / 60.0);
    EXPECT_TRUE(cake.get<host::Animator>().enabled);
    step(1 / 60.0);
    EXPECT_FALSE(cake.get<host::Animator>().enabled); // the first contact's end, while the second still runs
    // The first end has already switched the animator off, so it is switched on by hand; going off
    // again at 3 s then shows that the second end still arrives.
    cake.get<host::Animator>().enabled = true;
    step(1);
    EXPECT_FALSE(cake.get<host::Animator>().enabled);

    // An untagged object on the wrap starts nothing.
    cake.setTag("Untagged");
    // The animator is off at this point, so finding it off afterwards means the touch did not
    // start it.
    touch("cake", "cake wrap");
    EXPECT_FALSE(cake.get<host::Animator>().enabled);
}

// The collider goes off with the first pointer move, not when the drag begins, and comes back on
// release. Position and parent stay the same throughout, so the food's script leaves the moving to
// others.
TEST_F(FoodAndDrinkTest, CarriedFoodTouchesNothingAndIsNotMovedByItsOwnScript) {
    Object& cookie = at("cookie");
    const Vec3 before = cookie.worldPosition();
    ASSERT_TRUE(engine().input().beginDrag(0, cookie, {0, 0}));
    EXPECT_TRUE(cookie.get<host::BoxCollider>().enabled); // no drag-begin rule
    engine().input().pointerMove(0, screenOf(0, 0));
    EXPECT_FALSE(cookie.get<host::BoxCollider>().enabled);
    EXPECT_EQ(cookie.worldPosition(), before);
    engine().input().pointerUp(0);
    EXPECT_TRUE(cookie.get<host::BoxCollider>().enabled);
    EXPECT_EQ(cookie.parent(), &at("Food"));

    // GetTrue shows the object's picture, as a binding of the scene would.
    cookie.get<host::Image>().enabled = false;
    engine().callMethod(*cookie.findScript("Eating"), "GetTrue");
    EXPECT_TRUE(cookie.get<host::Image>().enabled);
}

// Here gravity and a real collision lead to the eating, where the table of contacts above uses
// touch().
TEST_F(FoodAndDrinkTest, FoodDroppedOnTheButtonIsEaten) {
    // The cookie lets go above the Button and falls onto it.
    Object& cookie = at("cookie");
    cookie.setWorldPosition({-300 / kCanvas, -1, 0});
    cookie.get<host::Body>().gravityScale = 1;
    step(1);
    EXPECT_FALSE(cookie.activeSelf());
    EXPECT_EQ(at("eat").get<host::AudioSource>().plays, 1);
}

// The glass starts with mango and apple shown. Its rule hides mango, then faults on the empty
// grapes reference, so apple stays shown and the eating sound is not reached: {true, false, true}
// becomes {false, false, true}.
TEST_F(FoodAndDrinkTest, MissingWiringEndsTheRuleWhereItIsUsedAndKeepsWhatWasDone) {
    at("mango drink").setActive(true);
    at("apple drink").setActive(true);
    touch("Broken/glass", "Button");
    EXPECT_EQ(engine().log().takeUnread(),
              std::vector<std::string>{"Fault in Eating.OnCollisionEnter2D: grapes is empty"});
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(glassJuices(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(at("eat").get<host::AudioSource>().plays, 0);
}

} // namespace
