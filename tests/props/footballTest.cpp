// The football: carried without bounds and touching nothing, falling when released, a bounce sound
// on each new contact with "col", and passing through characters, chairs and props. The scene is
// tests/fixtures/scenes/props2_balls.json: the ball above a character "Kid", the floor "col" below.

#include "props/football.h"
#include "host/internal/Engine.h"

#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::Object;
using host::Vec2;

class footballTest : public testkit::SceneTest {
protected:
    footballTest() : SceneTest("props2_balls") {}
    void SetUp() override {
        SceneTest::SetUp();
        ball_ = &at("Canvas/Park/ball");
    }

    Object& ball() { return *ball_; }
    int bounces() { return ball().get<host::AudioSource>().oneShots; }
    /// The height of the ball's centre over that of what it rests on (both boxes' half heights).
    static constexpr double kRestHeight = (30 + 20) / 135.0;
    bool ignored(Object& a, Object& b) { return engine().physics().ignored(a.collider(), b.collider()); }

    Object* ball_ = nullptr; ///< by pointer: the tests rename it
};

TEST_F(footballTest, CarriedItFollowsThePointerWithoutBoundsAndTouchesNothing) {
    Object& b = ball();
    b.get<host::Body>().constraints = host::Body::kFreezeRotation;
    ASSERT_TRUE(engine().input().beginDrag(0, b, {0, 0}));
    for (const Vec2 screen : {Vec2{-500, 2000}, Vec2{3000, -900}, Vec2{640, 660}}) {
        engine().input().pointerMove(0, screen);
        const host::Vec3 want = engine().camera().screenToWorld({screen.x, screen.y, 100});
        EXPECT_NEAR(b.worldPosition().x, want.x, 1e-9);
        EXPECT_NEAR(b.worldPosition().y, want.y, 1e-9);
        EXPECT_NEAR(b.worldPosition().z, 90, 1e-9);
    }
    EXPECT_EQ(b.siblingIndex(), b.parent()->childCount() - 1);
    EXPECT_FALSE(b.get<host::BoxCollider>().enabled);
    EXPECT_EQ(b.get<host::Body>().gravityScale, 0);
    EXPECT_EQ(b.get<host::Body>().type, host::Body::kDynamic);
    EXPECT_EQ(b.get<host::Body>().constraints, host::Body::kFreezeRotation); // as the scene set it

    // Held over the floor, overlapping it: no contact, so no sound.
    engine().input().pointerMove(0, engine().camera().worldToScreen(at("col").worldPosition()));
    step(1);
    EXPECT_EQ(bounces(), 0);
    EXPECT_NEAR(b.worldPosition().y, at("col").worldPosition().y, 1e-3);

    engine().input().pointerUp(0);
    EXPECT_TRUE(b.get<host::BoxCollider>().enabled);
    EXPECT_EQ(b.get<host::Body>().gravityScale, 1);
}

TEST_F(footballTest, ContactRulesTestTheBallsTagForSoundAndItsNameForPassingThrough) {
    struct Case {
        const char* self;
        const char* selfTag;
        const char* other;
        const char* otherTag;
        bool sound;
        bool passes;
    };
    const Case cases[] = {
        {"ball", "ball", "col", "Untagged", true, false},
        {"ball", "ball", "Col", "Untagged", false, false},
        {"ball", "ball", "kid", "Player", false, true},
        {"ball", "ball", "stool", "chair", false, true},
        {"ball", "ball", "cup", "item", false, true},
        {"ball", "ball", "col", "Player", true, true},
        {"ball", "ball", "box", "Item", false, false},
        {"bouncy", "ball", "col", "Untagged", true, false},
        {"bouncy", "ball", "kid", "Player", false, false},
        {"ball", "Untagged", "col", "Untagged", false, false},
        {"ball", "Untagged", "kid", "Player", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.self) + "/" + c.selfTag + " on " + c.other + "/" + c.otherTag);
        ball().setName(c.self);
        ball().setTag(c.selfTag);
        Object& other = loose(c.other, c.otherTag);
        const int before = bounces();
        touch(ball(), other);
        EXPECT_EQ(bounces() - before, c.sound ? 1 : 0);
        EXPECT_EQ(ignored(other, ball()), c.passes);
    }
    EXPECT_TRUE(engine().log().takeUnread().empty());
}

TEST_F(footballTest, EveryNewContactWithColSoundsOnce) {
    for (int i = 0; i < 3; ++i) {
        touch(ball(), at("col"));
    }
    EXPECT_EQ(bounces(), 3);
    EXPECT_EQ(ball().get<host::AudioSource>().plays, 0); // one-shots only: the source's own clip never starts
}

TEST_F(footballTest, DroppedItFallsThroughACharacterOntoTheFloorAndBounces) {
    step(3);
    EXPECT_NEAR(ball().worldPosition().y - at("col").worldPosition().y, kRestHeight, 0.03);
    EXPECT_EQ(bounces(), 1);

    // A ball of another name stops on the character, where nothing sounds.
    SetUp();
    ball().setName("bouncy");
    step(3);
    EXPECT_NEAR(ball().worldPosition().y - at("Kid").worldPosition().y, kRestHeight, 0.03);
    EXPECT_EQ(bounces(), 0);
}

TEST_F(footballTest, AnUnwiredSoundFaultsAtTheBounce) {
    ball().findScript<props::football>()->bounce.set(nullptr);
    touch(ball(), at("col"));
    EXPECT_EQ(engine().log().takeUnread(),
              std::vector<std::string>{"Fault in football.OnCollisionEnter2D: bounce is empty"});
}

} // namespace
