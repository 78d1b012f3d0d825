// The parental gate between the game and a web link: only the right answer opens the link, a
// wrong one or the close key keeps it shut, and while the gate shows the game underneath gets
// no press. Links go through the desktop platform, which opens only web pages.

#include "WindowTestKit.h"

#include "app/ParentalGate.h"

#include <algorithm>
#include <set>

namespace {

using namespace windowtest;
using app::ParentalGate;

/// A key action that answers the gate's question wrongly from the first key on.
int wrongFirstKey(const ParentalGate& gate) {
    const int right = gate.answer().front();
    for (const auto& k : gate.keys()) {
        if (k.action >= 0 && k.action != right) {
            return k.action;
        }
    }
    return -100;
}

TEST(WindowGateLogicTest, OnlyTheRightAnswerOpensTheLink) {
    std::set<ParentalGate::Kind> kinds;
    std::set<std::string> questions;
    for (std::uint32_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        ParentalGate gate(seed);
        std::vector<std::string> opened;
        auto record = [&](const std::string& url) { opened.push_back(url); };

        gate.ask("https://example.org/a", record);
        ASSERT_TRUE(gate.showing());
        kinds.insert(gate.kind());
        questions.insert(gate.question());
        gate.act(wrongFirstKey(gate));
        if (gate.kind() == ParentalGate::Kind::Sum) {
            // A wrong sum fails only when entered; the rest of the answer keeps it wrong.
            for (int a : gate.answer()) {
                gate.act(a);
            }
        }
        EXPECT_FALSE(gate.showing()) << gate.question();
        EXPECT_TRUE(opened.empty());

        gate.ask("https://example.org/b", record);
        for (int a : gate.answer()) {
            EXPECT_TRUE(gate.showing());
            gate.act(a);
        }
        EXPECT_FALSE(gate.showing());
        EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/b"});

        gate.ask("https://example.org/c", record);
        gate.act(ParentalGate::kClose);
        EXPECT_FALSE(gate.showing());
        EXPECT_EQ(opened.size(), 1U);
    }
    EXPECT_EQ(kinds.size(), 2U) << "both kinds of question come up";
    EXPECT_GT(questions.size(), 10U) << "questions differ from one time to the next";
}

TEST(WindowGateLogicTest, TheSumCanBeTypedAndCorrectedOnTheKeyboard) {
    ParentalGate gate(3);
    std::vector<std::string> opened;
    for (int tries = 0; tries < 10 && (gate.kind() != ParentalGate::Kind::Sum || !gate.showing()); ++tries) {
        gate.close();
        gate.ask("https://example.org/", [&](const std::string& u) { opened.push_back(u); });
    }
    ASSERT_EQ(gate.kind(), ParentalGate::Kind::Sum);
    const auto answer = gate.answer(); // digits, then enter
    gate.key(SDLK_9);
    gate.key(SDLK_BACKSPACE);
    for (std::size_t i = 0; i + 1 < answer.size(); ++i) {
        gate.key(SDLK_0 + answer[i]);
    }
    EXPECT_EQ(gate.entered(), std::vector<int>(answer.begin(), answer.end() - 1));
    gate.key(SDLK_RETURN);
    EXPECT_EQ(opened.size(), 1U);
}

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
                return {k.rect.x + k.rect.w / 2.0, k.rect.y + k.rect.h / 2.0};
            }
        }
        ADD_FAILURE() << "no key " << action;
        return {};
    }

    TempDir data{"window-gate"};
    // The front end holds a pointer to this list, so the list is declared first and destroyed
    // after it.
    std::vector<std::string> opened;
    std::unique_ptr<app::WindowFrontEnd> frontEnd;
};

TEST_F(WindowGateTest, ALinkOpensOnlyAfterTheGateIsPassedOnScreen) {
    host::Engine& engine = frontEnd->engine();
    engine.platform().openUrl("https://example.org/store/apps/details?id=town");
    ASSERT_TRUE(frontEnd->gate().showing());
    EXPECT_TRUE(opened.empty());

    // The gate covers the game: a press on a character beside the gate's panel does not reach it.
    host::Object& kid = *engine.find("kidA");
    kid.setWorldPosition(engine.camera().screenToWorld({120, 600, 100}));
    click(screenOf(kid));
    EXPECT_EQ(follower(engine, "kidA").presses, 0);
    const app::SurfacePtr shot = frontEnd->capture();
    const Rgb corner = pixel(shot.get(), 5, 5);
    EXPECT_LT(corner.b, kBackground.b / 2) << "the game is dimmed behind the gate";

    for (int action : frontEnd->gate().answer()) {
        click(keyCentre(action));
    }
    EXPECT_FALSE(frontEnd->gate().showing());
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/store/apps/details?id=town"});

    click(screenOf(kid));
    EXPECT_EQ(follower(engine, "kidA").presses, 1) << "with the gate gone the game has its presses back";
}

TEST_F(WindowGateTest, TheCloseKeyAndEscapeKeepTheLinkShut) {
    host::Platform& platform = frontEnd->engine().platform();
    platform.openUrl("https://example.org/dev?id=maker");
    click(keyCentre(ParentalGate::kClose));
    EXPECT_FALSE(frontEnd->gate().showing());

    platform.openUrl("https://example.org/dev?id=maker");
    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    frontEnd->handle(esc);
    EXPECT_FALSE(frontEnd->gate().showing());
    EXPECT_TRUE(opened.empty());
}

TEST_F(WindowGateTest, OnlyWebPagesAreOpened) {
    frontEnd->engine().platform().openUrl("file:///etc/passwd");
    EXPECT_FALSE(frontEnd->gate().showing());
    EXPECT_TRUE(opened.empty());
    const auto lines = frontEnd->engine().log().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Not opening a link that is not a web page: file:///etc/passwd"),
              lines.end());
}

} // namespace
