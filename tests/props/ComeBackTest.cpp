// Food that comes back: eaten at the "Button" or juiced in the jug, it is back on its shelf a few
// seconds later as the scene put it there. The scene is tests/fixtures/scenes/props_comeback.json:
// a shelf ("Food") with a cookie in a slot (back after the default 4 s, with a sound) and a fish
// with a raw and a fried picture that only frying makes edible (back after 2 s), a banana above
// the jug, and a table to carry things to.

#include "props/ComeBack.h"
#include "host/internal/Engine.h"

#include "support/SceneTest.h"

#include <gtest/gtest.h>

namespace {

class ComeBackTest : public testkit::SceneTest {
protected:
    ComeBackTest() : SceneTest("props_comeback") {}

    /// Carries THING to the table, loose and turning, as a child would leave it.
    void carryAway(const std::string& thing) {
        host::Object& o = at(thing);
        o.setParent(&at("Table"), true);
        o.setLocalPosition({30, 40, 0});
        o.setLocalRotation({0, 0, 45});
        o.setLocalScale({0.5, 0.5, 0.5});
        o.get<host::Body>().type = host::Body::kDynamic;
        o.get<host::Body>().gravityScale = 1;
        o.get<host::Body>().constraints = host::Body::kFreezeRotation;
        o.get<host::BoxCollider>().enabled = false;
    }
};

TEST_F(ComeBackTest, EatenOrJuicedFoodIsBackOnItsShelfAsItWasAfterItsDelay) {
    const struct {
        const char* food;
        const char* eater;
        double delay;
    } cases[] = {{"cookie", "Button", 4}, {"fish", "Button", 2}, {"banana", "JUICER", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.food);
        host::Object& food = at(c.food);
        host::Object* const shelf = food.parent();
        const host::Vec3 position = food.localPosition();
        const host::Vec3 rotation = food.localRotation();
        const host::Vec3 scale = food.localScale();
        const host::Body body = food.get<host::Body>();

        carryAway(c.food);
        touch(c.food, c.eater);
        ASSERT_FALSE(food.activeSelf()) << "the eating rules still eat it";
        step(c.delay - 0.05);
        EXPECT_FALSE(food.activeSelf());
        step(0.1);

        EXPECT_TRUE(food.activeSelf());
        EXPECT_EQ(food.parent(), shelf);
        EXPECT_EQ(food.localPosition(), position);
        EXPECT_EQ(food.localRotation(), rotation);
        EXPECT_EQ(food.localScale(), scale);
        EXPECT_EQ(food.get<host::Body>().type, body.type);
        EXPECT_EQ(food.get<host::Body>().gravityScale, body.gravityScale);
        EXPECT_EQ(food.get<host::Body>().constraints, body.constraints);
        EXPECT_TRUE(food.get<host::BoxCollider>().enabled);
    }
    EXPECT_EQ(at("Sounds/back").get<host::AudioSource>().oneShots, 1) << "the cookie says it is back";
}

TEST_F(ComeBackTest, AFriedFishComesBackRawAndComesBackEachTimeItIsEaten) {
    for (int meal = 0; meal < 3; ++meal) {
        // Fried: the raw look hidden, the fried picture on, its eating switched on as frying does.
        at("fish/raw").setActive(false);
        at("fish/fried").get<host::Image>().enabled = true;
        at("fish").findScript("Eating")->setEnabled(true);
        touch("fish", "Button");
        step(2.05);
        ASSERT_TRUE(at("fish").activeSelf()) << "meal " << meal;
        EXPECT_TRUE(at("fish/raw").activeSelf());
        EXPECT_FALSE(at("fish/fried").get<host::Image>().enabled);
        EXPECT_FALSE(at("fish").findScript("Eating")->enabled()) << "a raw fish is not eaten from the hand";
    }
}

TEST_F(ComeBackTest, FoodBackInItsShelfSlotTakesTheSlotAgain) {
    carryAway("cookie");
    at("slot").get<host::BoxCollider>().enabled = true; // the next drag of any prop frees an empty slot
    touch("cookie", "Button");
    step(4.05);
    ASSERT_EQ(at("cookie").parent(), &at("slot"));
    EXPECT_FALSE(at("slot").get<host::BoxCollider>().enabled)
        << "a second prop dropped there does not join it";
}

TEST_F(ComeBackTest, FoodHiddenWithItsShelfStaysWhereItIs) {
    carryAway("cookie");
    at("cookie").setParent(&at("Food"), true); // not its slot
    const host::Vec3 placed = at("cookie").localPosition();
    at("Food").setActive(false);
    step(5);
    at("Food").setActive(true);
    EXPECT_TRUE(at("cookie").activeInScene());
    EXPECT_EQ(at("cookie").localPosition(), placed) << "nothing moved it back";
}

} // namespace
