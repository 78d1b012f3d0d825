// Pointers in the window: each finger drags its own character, a press stays a press while the
// pointer moves no further than the threshold and becomes a drag past it, the letterbox bars touch
// nothing on any edge, and focus loss pauses the app and lets go of what was held. Events go
// through SDL's queue in window coordinates, so the view's letterbox mapping is part of what is
// tested.

#include "support/WindowTest.h"

namespace {

using namespace testkit;

/// The window is wider than the view: 160-pixel bars left and right, the view 1:1 between.
constexpr int kBar = 160;

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        frontEnd =
            std::make_unique<app::WindowFrontEnd>(setupFor(data.path(), nullptr, 1280 + 2 * kBar, 720));
        ASSERT_TRUE(frontEnd->engine().loadScene("window_drag")) << *frontEnd->engine().takeLoadError();
    }
    host::Engine& engine() { return frontEnd->engine(); }
    SDL_Window* window() { return frontEnd->window(); }
    /// Delivers what was pushed, then runs a frame as the game loop would.
    void deliver() {
        ASSERT_TRUE(frontEnd->pumpEvents());
        frontEnd->frame();
    }
    host::Vec2 start(const char* name) { return screenOf(*engine().find(name)); }

    TempDir data{"window-input"};
    std::unique_ptr<app::WindowFrontEnd> frontEnd;
};

TEST_F(WindowInputTest, TwoFingersDragTwoCharactersAtOnce) {
    const host::Vec2 a0 = start("kidA");
    const host::Vec2 b0 = start("kidB");
    const host::Vec2 a1{500, 300};
    const host::Vec2 b1{800, 200};
    pushFinger(window(), SDL_FINGERDOWN, 11, a0.x + kBar, a0.y);
    pushFinger(window(), SDL_FINGERDOWN, 22, b0.x + kBar, b0.y);
    deliver();
    for (int i = 1; i <= 4; ++i) {
        const double u = i / 4.0;
        pushFinger(window(), SDL_FINGERMOTION, 11, kBar + a0.x + (a1.x - a0.x) * u, a0.y + (a1.y - a0.y) * u);
        pushFinger(window(), SDL_FINGERMOTION, 22, kBar + b0.x + (b1.x - b0.x) * u, b0.y + (b1.y - b0.y) * u);
        deliver();
    }
    EXPECT_EQ(frontEnd->touch().pointersDown(), 2U);
    pushFinger(window(), SDL_FINGERUP, 22, kBar + b1.x, b1.y);
    pushFinger(window(), SDL_FINGERUP, 11, kBar + a1.x, a1.y);
    deliver();

    for (auto [name, want] : {std::pair{"kidA", a1}, std::pair{"kidB", b1}}) {
        SCOPED_TRACE(name);
        const host::Vec2 at = screenOf(*engine().find(name));
        EXPECT_NEAR(at.x, want.x, 1.0);
        EXPECT_NEAR(at.y, want.y, 1.0);
        EXPECT_EQ(follower(engine(), name).begins, 1);
        EXPECT_EQ(follower(engine(), name).ends, 1);
        EXPECT_EQ(follower(engine(), name).presses, 0);
    }
    // The frame shows them where the fingers left them, and nothing where they stood.
    const app::SurfacePtr shot = frontEnd->capture();
    EXPECT_TRUE(near(pixel(shot.get(), int(a1.x), int(a1.y)), {255, 140, 0}, 2))
        << pixel(shot.get(), 500, 300);
    EXPECT_TRUE(near(pixel(shot.get(), int(b1.x), int(b1.y)), {128, 0, 204}, 2))
        << pixel(shot.get(), 800, 200);
    EXPECT_EQ(pixel(shot.get(), int(a0.x), int(a0.y)), kBackground);
    EXPECT_EQ(pixel(shot.get(), int(b0.x), int(b0.y)), kBackground);
}

TEST_F(WindowInputTest, APressBecomesADragOnlyOncePastTheThreshold) {
    struct Case {
        int dx;
        bool drag;
    };
    // The threshold is in view pixels; here one window pixel is one view pixel.
    const Case cases[] = {{0, false}, {5, false}, {12, false}, {13, true}, {40, true}};
    int presses = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("moved " + std::to_string(c.dx));
        host::Object& kid = *engine().find("kidA");
        kid.setWorldPosition(engine().camera().screenToWorld({320, 467, 100}));
        const host::Vec2 p0 = screenOf(kid);
        const int x = kBar + static_cast<int>(p0.x);
        const int y = static_cast<int>(p0.y);
        pushMouse(window(), SDL_MOUSEBUTTONDOWN, x, y);
        pushMouse(window(), SDL_MOUSEMOTION, x + c.dx / 2, y);
        pushMouse(window(), SDL_MOUSEMOTION, x + c.dx, y);
        pushMouse(window(), SDL_MOUSEBUTTONUP, x + c.dx, y);
        deliver();
        presses += c.drag ? 0 : 1;
        EXPECT_EQ(follower(engine(), "kidA").presses, presses);
        EXPECT_NEAR(screenOf(kid).x, p0.x + (c.drag ? c.dx : 0), 1.0);
    }
    EXPECT_EQ(follower(engine(), "kidA").begins, 2);
}

TEST_F(WindowInputTest, TheLetterboxBarsTouchNothing) {
    pushMouse(window(), SDL_MOUSEBUTTONDOWN, kBar / 2, 467);
    pushMouse(window(), SDL_MOUSEMOTION, kBar + 320, 467); // onto kidA, still the same pointer
    pushMouse(window(), SDL_MOUSEBUTTONUP, kBar + 320, 467);
    deliver();
    EXPECT_EQ(frontEnd->touch().pointersDown(), 0U);
    EXPECT_EQ(follower(engine(), "kidA").presses, 0);
    EXPECT_EQ(follower(engine(), "kidA").begins, 0);
}

TEST(WindowInputBarsTest, NoFingerOrClickInABarPressesTheGameOnAnyEdge) {
    struct Case {
        const char* edge;
        int width, height; ///< the window, wider or taller than the view
        host::Vec2 inView; ///< a view point beside that edge, where a character stands
        host::Vec2 inBar;  ///< a window point in that edge's bar, beside the character
    };
    // The renderer puts a finger in a bar on the view's edge, so a character there was pressed.
    const Case cases[] = {
        {"left", 1600, 720, {20, 360}, {80, 360}},
        {"right", 1600, 720, {1260, 360}, {1520, 360}},
        {"top", 1280, 1040, {640, 20}, {640, 80}},
        {"bottom", 1280, 1040, {640, 700}, {640, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        TempDir data{"window-bars"};
        app::WindowFrontEnd frontEnd(setupFor(data.path(), nullptr, c.width, c.height));
        host::Engine& engine = frontEnd.engine();
        ASSERT_TRUE(engine.loadScene("window_drag")) << *engine.takeLoadError();
        engine.find("kidA")->setWorldPosition(engine.camera().screenToWorld({c.inView.x, c.inView.y, 100}));
        SDL_Window* w = frontEnd.window();
        const auto deliver = [&] {
            ASSERT_TRUE(frontEnd.pumpEvents());
            frontEnd.frame();
        };
        pushFinger(w, SDL_FINGERDOWN, 1, c.inBar.x, c.inBar.y);
        pushFinger(w, SDL_FINGERUP, 1, c.inBar.x, c.inBar.y);
        pushMouse(w, SDL_MOUSEBUTTONDOWN, int(c.inBar.x), int(c.inBar.y));
        pushMouse(w, SDL_MOUSEBUTTONUP, int(c.inBar.x), int(c.inBar.y));
        deliver();
        EXPECT_EQ(follower(engine, "kidA").presses, 0);
        EXPECT_EQ(frontEnd.touch().pointersDown(), 0U);
        // The same finger on the character itself presses it.
        const double x = c.inView.x + (c.width - 1280) / 2.0;
        const double y = c.inView.y + (c.height - 720) / 2.0;
        pushFinger(w, SDL_FINGERDOWN, 2, x, y);
        pushFinger(w, SDL_FINGERUP, 2, x, y);
        deliver();
        EXPECT_EQ(follower(engine, "kidA").presses, 1);
    }
}

TEST_F(WindowInputTest, FocusLossPausesTheAppAndLetsGoOfDrags) {
    const host::Vec2 a0 = start("kidA");
    pushFinger(window(), SDL_FINGERDOWN, 5, kBar + a0.x, a0.y);
    pushFinger(window(), SDL_FINGERMOTION, 5, kBar + a0.x + 50, a0.y);
    deliver();
    ASSERT_EQ(follower(engine(), "kidA").begins, 1);

    ASSERT_TRUE(frontEnd->handle(windowEvent(window(), SDL_WINDOWEVENT_FOCUS_LOST)));
    EXPECT_TRUE(frontEnd->appPaused());
    EXPECT_TRUE(engine().paused());
    EXPECT_EQ(follower(engine(), "kidA").ends, 1) << "the held character is let go";
    EXPECT_EQ(frontEnd->touch().pointersDown(), 0U);

    // The finger that lifts later belongs to no drag any more.
    pushFinger(window(), SDL_FINGERUP, 5, kBar + a0.x + 50, a0.y);
    ASSERT_TRUE(frontEnd->pumpEvents());
    EXPECT_EQ(follower(engine(), "kidA").ends, 1);
    EXPECT_EQ(follower(engine(), "kidA").presses, 0);

    ASSERT_TRUE(frontEnd->handle(windowEvent(window(), SDL_WINDOWEVENT_FOCUS_GAINED)));
    EXPECT_FALSE(engine().paused());

    SDL_Event background{};
    background.type = SDL_APP_DIDENTERBACKGROUND;
    frontEnd->handle(background);
    EXPECT_TRUE(engine().paused());
    SDL_Event foreground{};
    foreground.type = SDL_APP_DIDENTERFOREGROUND;
    frontEnd->handle(foreground);
    EXPECT_FALSE(engine().paused());
}

} // namespace
