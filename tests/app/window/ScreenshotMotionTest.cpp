// Motion on screen: an animation state moves, turns and fades a picture as the host evaluates
// it frame by frame, and particle effects spawn while they play, die out once stopped, and
// vanish with their object.

#include "support/WindowTest.h"

namespace {

using namespace testkit;

class ScreenshotMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        frontEnd = std::make_unique<app::WindowFrontEnd>(setupFor(data.path()));
        ASSERT_TRUE(frontEnd->engine().loadScene("window_motion")) << *frontEnd->engine().takeLoadError();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frontEnd->frame();
        }
    }
    TempDir data{"window-motion"};
    std::unique_ptr<app::WindowFrontEnd> frontEnd;
};

TEST_F(ScreenshotMotionTest, AnAnimationMovesTurnsAndFadesThePicture) {
    frontEnd->engine().find("mover")->get<host::Animator>().play("slide");
    frames(60); // halfway: at the centre, turned 22.5 degrees, alpha 0.75
    const app::SurfacePtr shot = frontEnd->capture();
    const Rgb blend{static_cast<int>(std::lround(255 * 0.75 + kBackground.r * 0.25)),
                    static_cast<int>(std::lround(255 * 0.75 + kBackground.g * 0.25)),
                    static_cast<int>(std::lround(255 * 0.75 + kBackground.b * 0.25))};
    EXPECT_TRUE(near(pixel(shot.get(), 640, 360), blend, 3))
        << pixel(shot.get(), 640, 360) << " want " << blend;
    // 64 pixels a side, turned counter-clockwise: a corner of the square as laid out is off it...
    EXPECT_EQ(pixel(shot.get(), 670, 390), kBackground);
    // ...and a point 40 pixels out, 22.5 degrees below the right, lies on its turned diagonal (it
    // would be off a square turned the other way, or not at all).
    EXPECT_TRUE(near(pixel(shot.get(), 677, 375), blend, 3)) << pixel(shot.get(), 677, 375);
    const host::Vec2 start = canvasToScreen(-600, 0);
    EXPECT_EQ(pixel(shot.get(), int(start.x), int(start.y)), kBackground);
}

TEST_F(ScreenshotMotionTest, EffectsSpawnWhilePlayingAndDieOutOnceStopped) {
    host::Engine& engine = frontEnd->engine();
    const app::ParticleField& field = frontEnd->renderer().particles();
    const char* names[] = {"fountain water", "spray", "coffee steam", "sparkles", "teapot pour"};
    frames(60);
    for (const char* name : names) {
        EXPECT_GT(field.count(*engine.find(name)), 5U) << name;
    }
    // The fountain's jet rises above its spout before it falls.
    const app::SurfacePtr shot = frontEnd->capture();
    const host::Vec2 spout = canvasToScreen(0, -400);
    int wet = 0;
    for (int y = int(spout.y) - 150; y < int(spout.y) - 20; ++y) {
        for (int x = int(spout.x) - 60; x < int(spout.x) + 60; ++x) {
            wet += pixel(shot.get(), x, y) == kBackground ? 0 : 1;
        }
    }
    EXPECT_GT(wet, 100);

    engine.find("fountain water")->get<host::Particles>().stop();
    engine.find("spray")->setActive(false);
    frames(1);
    EXPECT_EQ(field.count(*engine.find("spray")), 0U) << "an effect goes with its object";
    EXPECT_GT(field.count(*engine.find("fountain water")), 0U) << "what was spawned lives on a while";
    frames(180);
    EXPECT_EQ(field.count(*engine.find("fountain water")), 0U);
    EXPECT_GT(field.count(*engine.find("sparkles")), 0U);
}

} // namespace
