// The window presents only what changed: a still scene asks for no present, the window uncovered,
// resized or focused again asks for one, and particles in the air ask for one every frame until
// the last has gone.

#include "support/WindowTest.h"

namespace {

using namespace testkit;

class WindowPresentTest : public ::testing::Test {
protected:
    void SetUp() override {
        frontEnd = std::make_unique<app::WindowFrontEnd>(setupFor(data.path()));
        ASSERT_TRUE(frontEnd->engine().loadScene("window_motion")) << *frontEnd->engine().takeLoadError();
        for (const char* name : kEffects) {
            frontEnd->engine().find(name)->get<host::Particles>().stop();
        }
        frontEnd->frame(); // the scene's first frame
    }
    /// Runs frames until no present is due (at most MAX); how many ran.
    int framesUntilStill(int max) {
        for (int i = 1; i <= max; ++i) {
            frontEnd->frame();
            if (!frontEnd->presentDue()) {
                return i;
            }
            frontEnd->present();
        }
        return max + 1;
    }
    static constexpr const char* kEffects[] = {"fountain water", "spray", "coffee steam", "sparkles",
                                               "teapot pour"};
    TempDir data{"window-present"};
    std::unique_ptr<app::WindowFrontEnd> frontEnd;
};

TEST_F(WindowPresentTest, AStillSceneAsksForNoPresentTillTheWindowNeedsOne) {
    EXPECT_TRUE(frontEnd->presentDue()) << "the first picture";
    frontEnd->present();
    EXPECT_EQ(framesUntilStill(10), 1);
    for (int i = 0; i < 60; ++i) {
        frontEnd->frame();
    }
    EXPECT_FALSE(frontEnd->presentDue());

    pushMouse(frontEnd->window(), SDL_MOUSEMOTION, 10, 10); // over nothing that moves
    ASSERT_TRUE(frontEnd->pumpEvents());
    frontEnd->frame();
    EXPECT_FALSE(frontEnd->presentDue()) << "a pointer passing over a still scene";

    for (const Uint8 which : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED,
                              SDL_WINDOWEVENT_FOCUS_GAINED}) {
        const SDL_Event e = windowEvent(frontEnd->window(), which);
        ASSERT_TRUE(frontEnd->handle(e));
        EXPECT_TRUE(frontEnd->presentDue()) << int(which);
        frontEnd->present();
    }
}

TEST_F(WindowPresentTest, WhatMovesAsksForAPresentEveryFrame) {
    frontEnd->present();
    frontEnd->engine().find("mover")->get<host::Animator>().play("slide");
    const int sliding = framesUntilStill(600);
    EXPECT_GE(sliding, 121) << "two seconds of sliding, every frame drawn";
    EXPECT_LE(sliding, 122) << "then still";

    frontEnd->engine().find("spray")->get<host::Particles>().play();
    EXPECT_EQ(framesUntilStill(60), 61) << "an effect emitting";
    frontEnd->engine().find("spray")->get<host::Particles>().stop();
    const app::ParticleField& field = frontEnd->renderer().particles();
    ASSERT_GT(field.count(), 0U);
    int inTheAir = 0;
    for (; field.count() > 0 && inTheAir < 600; ++inTheAir) {
        frontEnd->frame();
        EXPECT_TRUE(frontEnd->presentDue()) << "a particle still flies";
        frontEnd->present();
    }
    EXPECT_GT(inTheAir, 1);
    EXPECT_EQ(framesUntilStill(10), 1) << "the frame the last particle went is the last drawn";
}

} // namespace
