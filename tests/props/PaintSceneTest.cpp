// Spray cans: carried, a can hisses and sprays; each contact of can N with picture N brings the
// picture to the top and paints it one step of the opacity ramp. The scene is
// tests/fixtures/scenes/props2_paint.json: cans "spry1", "spry2", "spry3" and "spry5" on a shelf,
// the eight pictures half visible in a row below them.

#include "props/PaintScene.h"
#include "host/internal/Engine.h"

#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using host::Object;
using host::Vec2;
using props::PaintScene;

/// The picture's alpha, in 255ths, after 1 .. 30 contacts.
const int kRamp[] = {0,   10,  20,  30,  40,  50,  60,  70,  80,  90,  100, 110, 120, 130, 140,
                     150, 160, 170, 180, 190, 200, 205, 210, 215, 225, 230, 235, 240, 245, 255};

class PaintSceneTest : public testkit::SceneTest {
protected:
    PaintSceneTest() : SceneTest("props2_paint") {}

    Object& can(int n) { return at("Canvas/Cans/spry" + std::to_string(n)); }
    Object& picture(int n) { return at("Canvas/Pictures/paint" + std::to_string(n)); }
    PaintScene& script(int n) { return *can(n).findScript<PaintScene>(); }
    double alpha(int n) { return picture(n).get<host::Image>().color.a; }
    void touch(int canN, Object& other) { SceneTest::touch(can(canN), other); }
    Vec2 screenOver(Object& o) { return engine().camera().worldToScreen(o.worldPosition()); }
};

TEST_F(PaintSceneTest, ACarriedCanSpraysFollowsThePointerAndFallsWhenReleased) {
    Object& c = can(3);
    c.get<host::Body>().type = host::Body::kKinematic;
    c.get<host::Body>().constraints = 0;
    ASSERT_TRUE(engine().input().beginDrag(0, c, {0, 0}));
    EXPECT_TRUE(c.get<host::AudioSource>().playing);
    EXPECT_TRUE(c.get<host::Particles>().playing);

    for (const Vec2 screen : {Vec2{-500, 2000}, Vec2{3000, -900}}) {
        engine().input().pointerMove(0, screen);
        const host::Vec3 want = engine().camera().screenToWorld({screen.x, screen.y, 100});
        EXPECT_NEAR(c.worldPosition().x, want.x, 1e-9); // no bounds
        EXPECT_NEAR(c.worldPosition().y, want.y, 1e-9);
        EXPECT_NEAR(c.worldPosition().z, 90, 1e-9);
    }
    EXPECT_EQ(c.get<host::Body>().gravityScale, 0);
    EXPECT_EQ(c.get<host::Body>().type, host::Body::kDynamic);
    EXPECT_EQ(c.get<host::Body>().constraints, host::Body::kFreezeRotation);
    EXPECT_EQ(c.siblingIndex(), c.parent()->childCount() - 1);
    EXPECT_TRUE(c.get<host::BoxCollider>().enabled); // a carried can still touches its picture

    engine().input().pointerUp(0);
    EXPECT_EQ(c.get<host::Body>().gravityScale, 1);
    EXPECT_EQ(c.get<host::Body>().constraints, host::Body::kFreezeRotation);
    EXPECT_FALSE(c.get<host::AudioSource>().playing);
    EXPECT_FALSE(c.get<host::Particles>().playing);
}

TEST_F(PaintSceneTest, EachContactWithItsOwnPicturePaintsOneStepOfTheRamp) {
    for (int k = 1; k <= 32; ++k) {
        SCOPED_TRACE(k);
        picture(3).setAsFirstSibling();
        touch(3, picture(3));
        EXPECT_EQ(script(3).count, k);
        EXPECT_EQ(picture(3).siblingIndex(), 7);
        const double want = kRamp[std::min(k, 30) - 1] / 255.0; // past 30 it stays fully shown
        EXPECT_EQ(picture(3).get<host::Image>().color, (host::Color{1, 1, 1, want}));
    }
}

TEST_F(PaintSceneTest, OnlyCanNPaintsPictureNAndEachCanCountsItsOwn) {
    touch(2, picture(5));
    touch(5, picture(2));
    touch(5, can(2));
    EXPECT_EQ(script(2).count, 0);
    EXPECT_EQ(script(5).count, 0);
    EXPECT_EQ(alpha(2), 0.5);
    EXPECT_EQ(alpha(5), 0.5);
    EXPECT_EQ(picture(5).siblingIndex(), 4);

    for (int k = 0; k < 15; ++k) {
        touch(3, picture(3));
    }
    for (int k = 0; k < 20; ++k) {
        touch(5, picture(5));
    }
    Object& first = can(1);
    PaintScene& third = script(3);
    first.setName("spry3"); // a second can of the same number paints the same picture
    SceneTest::touch(first, picture(3));
    EXPECT_EQ(third.count, 15);
    EXPECT_EQ(script(5).count, 20);
    EXPECT_EQ(first.findScript<PaintScene>()->count, 1);
    EXPECT_EQ(alpha(3), 0); // the first step of the other can's own count
}

TEST_F(PaintSceneTest, CansPassThroughEachOtherAfterTheirFirstContact) {
    EXPECT_FALSE(engine().physics().ignored(can(1).collider(), can(2).collider()));
    touch(1, can(2));
    EXPECT_TRUE(engine().physics().ignored(can(2).collider(), can(1).collider()));

    // Only both tagged "Player" do; the contact that sets it is still painted.
    Object& second = can(2);
    picture(4).setTag("Player");
    second.setName("spry4");
    SceneTest::touch(second, picture(4));
    EXPECT_TRUE(engine().physics().ignored(picture(4).collider(), second.collider()));
    EXPECT_EQ(alpha(4), 0);
    touch(3, picture(3));
    EXPECT_FALSE(engine().physics().ignored(picture(3).collider(), can(3).collider()));
}

TEST_F(PaintSceneTest, DraggingOnAndOffThePicturePaintsOncePerVisit) {
    frames(30); // the cans settle on the shelf
    ASSERT_TRUE(engine().input().beginDrag(0, can(2), {0, 0}));
    const Vec2 over = screenOver(picture(2));
    const Vec2 away{over.x, 100};
    for (const Vec2 screen : {over, away, over, away, away, over}) {
        engine().input().pointerMove(0, screen);
        frames(2);
    }
    EXPECT_EQ(script(2).count, 3);
    EXPECT_EQ(alpha(2), 20 / 255.0);
    engine().input().pointerUp(0);
}

TEST_F(PaintSceneTest, FaultsStopTheHandlerWhereTheyHappen) {
    script(2).sound.set(nullptr);
    ASSERT_TRUE(engine().input().beginDrag(0, can(2), {0, 0}));
    EXPECT_FALSE(can(2).get<host::Particles>().playing); // after the sound, never reached
    engine().input().pointerUp(0);

    std::vector<Object*> seven;
    for (int n = 1; n <= 7; ++n) {
        seven.push_back(&picture(n));
    }
    Object& third = can(3);
    third.findScript<PaintScene>()->paint.assign(seven);
    third.setName("spry8");
    SceneTest::touch(third, picture(8));
    EXPECT_EQ(third.findScript<PaintScene>()->count, 1); // counted before the picture is looked up
    EXPECT_EQ(alpha(8), 0.5);
    EXPECT_EQ(engine().log().takeUnread(),
              (std::vector<std::string>{
                  "Fault in PaintScene.OnBeginDrag: sound is empty",
                  "Fault in PaintScene.OnEndDrag: sound is empty",
                  "Fault in PaintScene.OnCollisionEnter2D: paint[7] is beyond the end (7 members)"}));
}

} // namespace
