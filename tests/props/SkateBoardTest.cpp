// Skateboards: carried frozen and touching nothing, dropped onto a step they ride it and come to
// rest at the step's spot when the ride is over; they pass through characters; on a ball the same
// script sounds it on each contact with "col". The scene is tests/fixtures/scenes/props2_skate.json:
// two boards on a deck, each with an animated child "ride"; a character above step 1, the three
// steps, a ball and the floor "col".

#include "props/SkateBoard.h"
#include "host/internal/Engine.h"

#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::Object;
using host::Vec2;
using host::Vec3;
using props::SkateBoard;

class SkateBoardTest : public testkit::SceneTest {
protected:
    SkateBoardTest() : SceneTest("props2_skate") {}

    Object& board(int n) { return at("Canvas/Park/skateboard" + std::to_string(n)); }
    host::Animator& ride(int n) {
        return at("Canvas/Park/skateboard" + std::to_string(n) + "/ride").get<host::Animator>();
    }
    SkateBoard& script(int n) { return *board(n).findScript<SkateBoard>(); }
    void touch(Object& self, const std::string& other) { SceneTest::touch(self, at(other)); }
    Vec2 screenAbove(const std::string& path, double up) {
        const Vec3 w = at(path).worldPosition();
        return engine().camera().worldToScreen({w.x, w.y + up, 0});
    }
};

TEST_F(SkateBoardTest, ACarriedBoardIsFrozenAndRidesNoStepItPassesOver) {
    Object& b = board(1);
    ASSERT_TRUE(engine().input().beginDrag(0, b, {0, 0}));
    for (const Vec2 screen : {Vec2{-500, 2000}, screenAbove("step1", 0)}) {
        engine().input().pointerMove(0, screen);
        const Vec3 want = engine().camera().screenToWorld({screen.x, screen.y, 100});
        EXPECT_NEAR(b.worldPosition().x, want.x, 1e-9); // no bounds
        EXPECT_NEAR(b.worldPosition().y, want.y, 1e-9);
        EXPECT_NEAR(b.worldPosition().z, 90, 1e-9);
    }
    EXPECT_FALSE(b.get<host::BoxCollider>().enabled);
    EXPECT_EQ(b.get<host::Body>().gravityScale, 0);
    EXPECT_EQ(b.get<host::Body>().constraints, host::Body::kFreezeAll);
    runUntil(1);
    EXPECT_EQ(ride(1).plays, 0);

    engine().input().pointerUp(0);
    EXPECT_TRUE(b.get<host::BoxCollider>().enabled);
    EXPECT_EQ(b.get<host::Body>().constraints, host::Body::kFreezeRotation);
    EXPECT_EQ(b.get<host::Body>().gravityScale, 1);
}

TEST_F(SkateBoardTest, EachStepPlaysItsRideAndPutsTheBoardAtItsSpotWhenTheRideIsOver) {
    struct Row {
        int board;
        const char* step;
        const char* state;
        double delay;
        Vec3 spot;
    };
    const Row rows[] = {
        {1, "step1", "board1", 4.5, {-478, -209, 0}}, {1, "step2", "board2", 3.5, {-335, -233, 0}},
        {1, "step3", "board3", 4, {-199, -291, 0}},   {2, "step1", "board1", 4.5, {-478, -209, 0}},
        {2, "step2", "board2", 3.5, {-335, -233, 0}}, {2, "step3", "board3", 4, {-199, -291, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.board) + " on " + r.step);
        SetUp();
        const int other = 3 - r.board;
        Object& mover = board(r.board);
        mover.setLocalRotation({0, 0, 40});
        board(other).get<host::Body>().constraints = host::Body::kFreezeAll; // it stays where it is put
        const Vec3 otherAt = board(other).localPosition();
        touch(mover, r.step);
        EXPECT_TRUE(ride(r.board).enabled);
        EXPECT_EQ(ride(r.board).state, r.state);
        EXPECT_EQ(ride(r.board).plays, 1);
        EXPECT_EQ(ride(other).plays, 0);

        runUntil(r.delay - 0.1);
        EXPECT_TRUE(ride(r.board).enabled);
        EXPECT_NE(mover.localPosition(), r.spot);
        mover.get<host::Body>().constraints = host::Body::kFreezeAll; // so the spot is not left by falling
        runUntil(r.delay);
        EXPECT_EQ(mover.localPosition(), r.spot);
        EXPECT_EQ(mover.localRotation(), (Vec3{0, 0, 0}));
        EXPECT_FALSE(ride(r.board).enabled);
        EXPECT_EQ(board(other).localPosition(), otherAt);
    }
    EXPECT_TRUE(engine().log().takeUnread().empty());
}

TEST_F(SkateBoardTest, ASecondStepRestartsTheRideAndTheLaterCallDecidesTheSpot) {
    Object& b = board(1);
    b.get<host::Body>().constraints = host::Body::kFreezeAll;
    touch(b, "step1"); // ends at 4.5
    runUntil(1);
    touch(b, "step3"); // ends at 5
    EXPECT_EQ(ride(1).state, "board3");
    EXPECT_EQ(ride(1).plays, 2);
    runUntil(4.5);
    EXPECT_EQ(b.localPosition(), (Vec3{-478, -209, 0}));
    EXPECT_FALSE(ride(1).enabled);
    runUntil(5);
    EXPECT_EQ(b.localPosition(), (Vec3{-199, -291, 0}));
}

TEST_F(SkateBoardTest, BoardsPassThroughCharactersAndTheContactStillRunsTheOtherRows) {
    Object& kid = at("Kid");
    touch(board(2), "Kid");
    EXPECT_TRUE(engine().physics().ignored(kid.collider(), board(2).collider()));
    EXPECT_FALSE(engine().physics().ignored(kid.collider(), board(1).collider()));

    // A character named like a step: the ride starts and the pair is ignored.
    kid.setName("step2");
    SceneTest::touch(board(1), kid);
    EXPECT_TRUE(engine().physics().ignored(kid.collider(), board(1).collider()));
    EXPECT_EQ(ride(1).state, "board2");

    // Only the board tags pass through.
    board(1).setTag("Untagged");
    Object& untagged = board(1);
    auto other = std::make_shared<Object>("Kid2");
    other->setTag("Player");
    other->add<host::BoxCollider>();
    Object& kid2 = engine().addRoot(other);
    SceneTest::touch(untagged, kid2);
    EXPECT_FALSE(engine().physics().ignored(kid2.collider(), untagged.collider()));
}

TEST_F(SkateBoardTest, DroppedAboveACharacterItFallsThroughOntoTheStepAndRidesIt) {
    ASSERT_TRUE(engine().input().beginDrag(0, board(1), {0, 0}));
    engine().input().pointerMove(0, screenAbove("Kid", 1));
    engine().input().pointerUp(0);
    runUntil(2);
    EXPECT_EQ(ride(1).state, "board1");
    EXPECT_TRUE(ride(1).enabled);
    EXPECT_NEAR(board(1).worldPosition().y - at("step1").worldPosition().y, (15 + 20) / 135.0, 0.03);
    runUntil(6); // 4.5 seconds after the landing
    EXPECT_FALSE(ride(1).enabled);
}

TEST_F(SkateBoardTest, TheBallSoundsOnEachContactWithCol) {
    runUntil(2); // falls onto the floor
    Object& ball = at("ball");
    EXPECT_EQ(ball.get<host::AudioSource>().plays, 1);
    touch(ball, "col");
    touch(ball, "col");
    EXPECT_EQ(ball.get<host::AudioSource>().plays, 3);
    touch(ball, "step1");
    touch(board(1), "col"); // a board is not the ball
    ball.setName("Ball");
    SceneTest::touch(ball, at("col"));
    EXPECT_EQ(ball.get<host::AudioSource>().plays, 3);
    EXPECT_TRUE(engine().log().takeUnread().empty());
}

TEST_F(SkateBoardTest, FaultsStopTheContactOrTheCallWhereTheyHappen) {
    script(1).board1.set(nullptr);
    touch(board(1), "step1");
    script(2).skate2.set(nullptr);
    touch(board(2), "step2");
    EXPECT_TRUE(ride(2).enabled);
    runUntil(5);
    EXPECT_TRUE(ride(2).enabled); // the call stopped before switching the ride off
    EXPECT_EQ(engine().log().takeUnread(),
              (std::vector<std::string>{"Fault in SkateBoard.OnCollisionEnter2D: board1 is empty",
                                        "Fault in SkateBoard.skate2GetTrue2: skate2 is empty"}));
}

} // namespace
