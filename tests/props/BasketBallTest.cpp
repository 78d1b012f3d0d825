// The basketballs: a press throws the ball named like the button (animation on, collider off, a
// throw sound) and 1.2 seconds later it is back (animation off, collider on), scoring one point
// with a second sound. The scene is tests/fixtures/scenes/props2_balls.json: balls "ball1" ..
// "ball5" wired to the court, a sixth "ball6" that no row names, and the two sound sources.

#include "props/BasketBall.h"
#include "frame/ScoreText.h"
#include "host/internal/Engine.h"

#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using frame::ScoreText;
using host::Object;

class BasketBallTest : public testkit::SceneTest {
protected:
    BasketBallTest() : SceneTest("props2_balls") {}

    Object& ball(int n) { return at("Canvas/Hoop/ball" + std::to_string(n)); }
    props::BasketBall& court() { return *at("Court").findScript<props::BasketBall>(); }
    void press(int n) { engine().input().press(ball(n)); }
    int throws() { return at("sound2").get<host::AudioSource>().oneShots; }
    int points() { return at("sound1").get<host::AudioSource>().oneShots; }
    bool thrown(int n) {
        return ball(n).get<host::Animator>().enabled && !ball(n).get<host::CircleCollider>().enabled;
    }
    bool atRest(int n) {
        return !ball(n).get<host::Animator>().enabled && ball(n).get<host::CircleCollider>().enabled;
    }
};

TEST_F(BasketBallTest, EachButtonThrowsItsBallWhichScoresWhenItIsBack) {
    const char* const states[] = {"ball1", "basketball1", "basketball2", "basketball3", "basketball4"};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE("ball" + std::to_string(n));
        SetUp(); // the scene again; the score is the run's and goes on counting
        const std::int32_t before = engine().classWide<ScoreText>().scorevalue;
        press(n);
        for (int other = 1; other <= 6; ++other) {
            EXPECT_EQ(thrown(other), other == n) << other;
        }
        EXPECT_EQ(ball(n).get<host::Animator>().state, states[n - 1]);
        EXPECT_EQ(ball(n).get<host::Animator>().plays, 1);
        EXPECT_EQ(throws(), 1);
        EXPECT_EQ(at("sound2").get<host::AudioSource>().plays,
                  0); // a one-shot: the source's own clip never starts

        runUntil(1.1);
        EXPECT_TRUE(thrown(n));
        EXPECT_EQ(engine().classWide<ScoreText>().scorevalue, before);
        runUntil(1.2);
        EXPECT_TRUE(atRest(n));
        EXPECT_EQ(engine().classWide<ScoreText>().scorevalue, before + 1);
        EXPECT_EQ(points(), 1);
        EXPECT_EQ(throws(), 1);
    }
    EXPECT_TRUE(engine().log().takeUnread().empty());
}

TEST_F(BasketBallTest, AButtonNoRowNamesDoesNothing) {
    press(6);
    runUntil(2);
    EXPECT_TRUE(atRest(6));
    EXPECT_EQ(ball(6).get<host::Animator>().plays, 0);
    EXPECT_EQ(throws(), 0);
    EXPECT_EQ(engine().classWide<ScoreText>().scorevalue, 0);
}

TEST_F(BasketBallTest, EveryPressScoresOnItsOwnTime) {
    // Ball 2 twice within its throw, ball 4 in between.
    press(2);
    runUntil(0.5);
    press(4);
    runUntil(0.8);
    press(2);
    EXPECT_EQ(ball(2).get<host::Animator>().plays, 2);
    EXPECT_EQ(throws(), 3);

    runUntil(1.2); // the first return of ball 2 comes while its second throw still plays
    EXPECT_TRUE(atRest(2));
    EXPECT_TRUE(thrown(4));
    EXPECT_EQ(engine().classWide<ScoreText>().scorevalue, 1);
    runUntil(1.7);
    EXPECT_TRUE(atRest(4));
    EXPECT_EQ(engine().classWide<ScoreText>().scorevalue, 2);
    runUntil(2.0);
    EXPECT_EQ(engine().classWide<ScoreText>().scorevalue, 3);
    EXPECT_EQ(points(), 3);
}

TEST_F(BasketBallTest, TheScoreOutlivesTheScene) {
    press(1);
    runUntil(1.2);
    ASSERT_TRUE(engine().loadScene("props2_balls"));
    loadedAt_ = engine().nowMicros();
    press(5);
    runUntil(1.2);
    EXPECT_EQ(engine().classWide<ScoreText>().scorevalue, 2);
}

TEST_F(BasketBallTest, FaultsStopThePressWhereTheyHappen) {
    // Nothing selected: the first name test faults, nothing is thrown.
    engine().input().clearSelected();
    engine().callMethod(court(), "OnBtnCLick");
    EXPECT_EQ(throws(), 0);

    // The third ball wired has no collider, and only three are wired. Ball 3's animation starts,
    // then the press stops: no sound, no return. Ball 5 faults at its member.
    auto bare = std::make_shared<Object>("bare ball");
    bare->add<host::Animator>().enabled = false;
    Object& noCollider = engine().addRoot(bare);
    court().ball.assign({&ball(1), &ball(2), &noCollider});
    press(3);
    EXPECT_TRUE(noCollider.get<host::Animator>().enabled);
    EXPECT_EQ(noCollider.get<host::Animator>().state, "basketball2");
    press(5);
    runUntil(2);
    EXPECT_EQ(throws(), 0);
    EXPECT_EQ(engine().classWide<ScoreText>().scorevalue, 0);
    EXPECT_EQ(
        engine().log().takeUnread(),
        (std::vector<std::string>{"Fault in BasketBall.OnBtnCLick: no object is selected",
                                  "Fault in BasketBall.OnBtnCLick: bare ball has no circle collider",
                                  "Fault in BasketBall.OnBtnCLick: ball[4] is beyond the end (3 members)"}));
}

} // namespace
