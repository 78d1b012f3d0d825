// The parental gate on screen, between the game and a web link: only the right answer, typed on
// its keypad or the keyboard, opens the link; a wrong one or the close key keeps it shut; while
// the gate shows the game underneath gets no press. Locked, it says so in words with the seconds
// left. The desktop platform opens only web pages.

#include "support/WindowTest.h"

#include "app/window/ParentalGate.h"
#include "host/internal/AdSdk.h"

#include <algorithm>

namespace {

using namespace testkit;
using host::ParentalGate;

class WindowGateTest : public ::testing::Test {
protected:
    void SetUp() override {
        frontEnd = std::make_unique<app::WindowFrontEnd>(setupFor(data.path(), &opened));
        ASSERT_TRUE(frontEnd->engine().loadScene("window_drag")) << *frontEnd->engine().takeLoadError();
    }
    /// A mouse press at view point P, through the window.
    void click(host::Vec2 p) {
        pushMouse(frontEnd->window(), SDL_MOUSEBUTTONDOWN, int(p.x), int(p.y));
        pushMouse(frontEnd->window(), SDL_MOUSEBUTTONUP, int(p.x), int(p.y));
        ASSERT_TRUE(frontEnd->pumpEvents());
    }
    host::Vec2 keyCentre(int action) {
        for (const auto& k : frontEnd->gate().keys()) {
            if (k.action == action) {
                return {k.x + k.w / 2.0, k.y + k.h / 2.0};
            }
        }
        ADD_FAILURE() << "no key " << action;
        return {};
    }

    TempDir data{"window-gate"};
    std::vector<std::string> opened;
    std::unique_ptr<app::WindowFrontEnd> frontEnd;
};

TEST_F(WindowGateTest, ALinkOpensOnlyAfterTheGateIsPassedOnScreen) {
    host::Engine& engine = frontEnd->engine();
    engine.openLink("https://example.org/store/apps/details?id=town");
    ASSERT_TRUE(frontEnd->gate().showing());
    EXPECT_TRUE(opened.empty());

    // The gate covers the game: a press on a character under the gate's panel does not reach it,
    // and one beside the panel shuts the gate (no lock) without reaching it either.
    host::Object& kid = *engine.find("kidA");
    kid.setWorldPosition(engine.camera().screenToWorld({260, 300, 100}));
    click(screenOf(kid));
    EXPECT_EQ(follower(engine, "kidA").presses, 0);
    EXPECT_TRUE(frontEnd->gate().showing());
    const app::SurfacePtr shot = frontEnd->capture();
    const Rgb corner = pixel(shot.get(), 5, 5);
    EXPECT_LT(corner.b, kBackground.b / 2) << "the game is dimmed behind the gate";
    kid.setWorldPosition(engine.camera().screenToWorld({120, 600, 100}));
    click(screenOf(kid));
    EXPECT_EQ(follower(engine, "kidA").presses, 0);
    EXPECT_FALSE(frontEnd->gate().showing());
    EXPECT_EQ(frontEnd->gate().lockedFor(), 0);
    engine.openLink("https://example.org/store/apps/details?id=town");

    for (int action : frontEnd->gate().answer()) {
        click(keyCentre(action));
    }
    EXPECT_FALSE(frontEnd->gate().showing());
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/store/apps/details?id=town"});

    click(screenOf(kid));
    EXPECT_EQ(follower(engine, "kidA").presses, 1) << "with the gate gone the game has its presses back";
}

TEST_F(WindowGateTest, TheCloseKeyAndEscapeKeepTheLinkShut) {
    host::Engine& engine = frontEnd->engine();
    engine.openLink("https://example.org/dev?id=maker");
    click(keyCentre(ParentalGate::kClose));
    EXPECT_FALSE(frontEnd->gate().showing());

    engine.openLink("https://example.org/dev?id=maker");
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    frontEnd->handle(esc);
    EXPECT_FALSE(frontEnd->gate().showing());
    EXPECT_TRUE(opened.empty());
}

TEST_F(WindowGateTest, TheAnswerCanBeTypedAndCorrectedOnTheKeyboard) {
    frontEnd->engine().openLink("https://example.org/");
    auto press = [&](SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        frontEnd->handle(e);
    };
    const auto answer = frontEnd->gate().answer(); // digits, then enter
    press(SDLK_9);
    press(SDLK_BACKSPACE);
    for (std::size_t i = 0; i + 1 < answer.size(); ++i) {
        press(SDLK_0 + answer[i]);
    }
    EXPECT_EQ(frontEnd->gate().entered(), std::vector<int>(answer.begin(), answer.end() - 1));
    press(SDLK_RETURN);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/"});
}

TEST_F(WindowGateTest, OnlyWebPagesAreOpened) {
    frontEnd->engine().platform().openUrl("file:///etc/passwd");
    EXPECT_TRUE(opened.empty());
    const auto lines = frontEnd->engine().log().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Not opening a link that is not a web page: file:///etc/passwd"),
              lines.end());
}

TEST_F(WindowGateTest, APressOnTheBannerIsTheAdvertsAndItsPageOpensOnlyThroughTheGate) {
    host::Engine& engine = frontEnd->engine();
    host::Object& kid = *engine.find("kidA");
    kid.setWorldPosition(engine.camera().screenToWorld({640, 40, 100}));
    auto strip = engine.ads().createBanner("strip", host::BannerSize::FullWidth, host::AdPosition::Top);
    strip->load({});
    for (int i = 0; i < 31; ++i) {
        frontEnd->frame();
    }
    click({640, 40});
    EXPECT_EQ(follower(engine, "kidA").presses, 0) << "the character under the banner gets no press";
    EXPECT_EQ(engine.ads().counts(host::AdFormat::Banner).clicks, 1);
    ASSERT_TRUE(frontEnd->gate().showing());
    EXPECT_TRUE(opened.empty());
    for (int action : frontEnd->gate().answer()) {
        click(keyCentre(action));
    }
    EXPECT_EQ(opened, std::vector<std::string>{engine.ads().network().advertiserUrl});
    strip->hide();
    click({640, 40});
    EXPECT_EQ(follower(engine, "kidA").presses, 1) << "with the banner hidden the character is pressed";
}

// Asked while locked, the gate shows itself: in words, with the seconds left counting down, and
// its close key, which shuts it; the keypad is not drawn and its keys do nothing.
TEST_F(WindowGateTest, ALockedGateSaysSoWithTheSecondsLeftAndItsCloseKeyWorks) {
    host::Engine& engine = frontEnd->engine();
    engine.openLink("https://example.org/");
    click(keyCentre(5));
    click(keyCentre(ParentalGate::kEnter)); // wrong
    ASSERT_FALSE(frontEnd->gate().showing());
    for (int i = 0; i < 60 * 12; ++i) {
        frontEnd->frame(); // twelve seconds on
    }
    engine.openLink("https://example.org/");
    ASSERT_TRUE(frontEnd->gate().showingLocked());
    EXPECT_EQ(app::GateOverlay::countdownText(engine.words(), 18), "Try again in 18 seconds.");
    const app::SurfacePtr shot = frontEnd->capture();
    const host::Vec2 five = keyCentre(5);
    EXPECT_TRUE(near(pixel(shot.get(), int(five.x), int(five.y)), pixel(shot.get(), 260, 600), 8))
        << "the keypad is not drawn while the gate is locked";
    const host::Vec2 close = keyCentre(ParentalGate::kClose);
    EXPECT_FALSE(
        near(pixel(shot.get(), int(close.x) - 30, int(close.y) - 30), pixel(shot.get(), 260, 600), 8))
        << "the close key is drawn";
    click(five);
    EXPECT_TRUE(frontEnd->gate().showingLocked());
    click(close);
    EXPECT_FALSE(frontEnd->gate().showing());
    EXPECT_TRUE(opened.empty());
}

} // namespace
