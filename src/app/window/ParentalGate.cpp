/*
 * Draws the parental gate as a panel over the dimmed game and turns keyboard keys into the gate's
 * own actions. The question, the digits entered and the lock all live in the host's gate; each
 * draw reads them afresh and shows either the countdown or the question with its keypad. Key
 * handling and the recording's lookup of a press both go through actionOf, so a replayed tap lands
 * on the key that was typed.
 */
#include "app/window/ParentalGate.h"

#include "app/window/Renderer.h"
#include "host/Camera.h"

#include <cmath>

namespace app {

namespace {

// Centred on x = 640 (440 + 400 / 2), the same middle line the panel's texts use.
constexpr SDL_FRect kAnswerBox{440, 250, 400, 80};
constexpr double kQuestionSize = 30;   ///< view pixels
constexpr double kQuestionMargin = 30; ///< view pixels either side, inside the panel
// A locked gate's words, in view pixels (smaller only where a language's do not fit the panel).
constexpr double kLockedSize = 34;
constexpr double kCountdownSize = 44;

constexpr SDL_Color kDim{0, 0, 0, 170};
constexpr SDL_Color kPanelColour{255, 251, 240, 255};
constexpr SDL_Color kInk{40, 44, 60, 255};
constexpr SDL_Color kFaint{170, 170, 180, 255};
constexpr SDL_Color kKeyColour{70, 130, 210, 255};
constexpr SDL_Color kCloseColour{200, 80, 80, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};

SDL_FRect rectOf(const host::ParentalGate::Key& k) {
    return {static_cast<float>(k.x), static_cast<float>(k.y), static_cast<float>(k.w),
            static_cast<float>(k.h)};
}

} // namespace

std::optional<int> GateOverlay::actionOf(SDL_Keycode key) {
    if (key >= SDLK_0 && key <= SDLK_9) {
        return key - SDLK_0;
    }
    // Tested apart from the other keypad digits because SDL numbers keypad 0 after 9, not before
    // 1.
    if (key == SDLK_KP_0) {
        return 0;
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        // Keypad 3 is two past keypad 1, so it gives 1 + 2 = 3.
        return 1 + (key - SDLK_KP_1);
    }
    switch (key) {
    case SDLK_BACKSPACE:
        return host::ParentalGate::kDelete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return host::ParentalGate::kEnter;
    default:
        return std::nullopt;
    }
}

std::pair<std::string, double> GateOverlay::questionAsDrawn(Renderer& r, const std::string& question) {
    const double maxWidth = host::ParentalGate::panel().w - 2 * kQuestionMargin;
    std::string text = question;
    double width = r.textSize(text, kQuestionSize).first;
    if (width > maxWidth) {
        // Two lines, broken at the space nearest the middle (a language without spaces keeps one).
        const std::size_t middle = question.size() / 2;
        const std::size_t before = question.rfind(' ', middle);
        const std::size_t after = question.find(' ', middle);
        std::size_t at = before;
        // The nearer space wins and a tie goes to the earlier one. "one two three" has its middle
        // at 6 and spaces at 3 and 7, so it breaks at 7. With no space before the middle the later
        // one is taken, which may also be npos.
        if (at == std::string::npos || (after != std::string::npos && after - middle < middle - at)) {
            at = after;
        }
        if (at != std::string::npos) {
            // The line break replaces the space, so neither line carries a stray blank that would
            // shift its centring.
            text = question.substr(0, at) + "\n" + question.substr(at + 1);
            width = r.textSize(text, kQuestionSize).first;
        }
    }
    // Shrinks in proportion to the excess: with 600 allowed, a text 750 wide at size 30 is drawn
    // at 24.
    return {text, width > maxWidth ? kQuestionSize * maxWidth / width : kQuestionSize};
}

bool GateOverlay::key(SDL_Keycode key) {
    if (!showing()) {
        return false;
    }
    // Tests whether there is an action, not its value, so the digit 0 still gets through.
    if (const auto action = actionOf(key)) {
        gate_.act(*action);
    }
    return true; // the game underneath gets no keys while the gate shows
}

// Only looks up the place and leaves the gate unchanged. The keys come from the gate's own layout,
// so the point follows if that layout moves; an action with no key there gives nothing.
std::optional<host::Vec2> GateOverlay::pressFor(SDL_Keycode key) const {
    const auto action = actionOf(key);
    if (!showing() || !action) {
        return std::nullopt;
    }
    for (const auto& k : gate_.keys()) {
        if (k.action == *action) {
            return host::Vec2{k.x + k.w / 2, k.y + k.h / 2};
        }
    }
    return std::nullopt;
}

std::string GateOverlay::lockedText(const host::Words& words) {
    return std::string(words.tr(N_("Locked after a wrong answer.")));
}

std::string GateOverlay::countdownText(const host::Words& words, int seconds) {
    // The number is used twice: here it picks the singular or plural sentence, below it fills in
    // the %d.
    const std::string_view sentence =
        // TRANSLATORS: under "Locked after a wrong answer."; %d is the seconds left, counting down.
        words.tr("Try again in %d second.", "Try again in %d seconds.", seconds);
    return host::Words::format(sentence, {std::to_string(seconds)});
}

void GateOverlay::draw(Renderer& r) {
    const host::ParentalGate::Panel p = host::ParentalGate::panel();
    const SDL_FRect panel{static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.w),
                          static_cast<float>(p.h)};
    r.fillRect({0, 0, host::Camera::kViewWidth, host::Camera::kViewHeight}, kDim);
    r.fillRect(panel, kPanelColour);
    r.outlineRect(panel, kInk, 3);
    r.drawText(r.tr("Ask a grown-up"), 40, {640, 140}, kInk);
    if (gate_.showingLocked()) {
        // No question while it is locked: the time left, counting down, and the close key.
        const int seconds = static_cast<int>(std::ceil(gate_.lockedFor()));
        const double width = p.w - 2 * kQuestionMargin;
        const std::string locked = lockedText(r.words());
        // The seconds were rounded up, so 0.2 left still reads as 1 and the countdown doesn't show
        // 0 while time remains.
        const std::string countdown = countdownText(r.words(), seconds);
        r.drawText(locked, r.sizeWithin(locked, kLockedSize, width), {640, 290}, kInk);
        r.drawText(countdown, r.sizeWithin(countdown, kCountdownSize, width), {640, 380}, kInk);
        // The other keys are left out while locked, so the panel doesn't invite typing.
        for (const auto& k : gate_.keys()) {
            if (k.action == host::ParentalGate::kClose) {
                r.fillRect(rectOf(k), kCloseColour);
                r.drawText(r.tr(k.label), 44, centreOf(rectOf(k)), kWhite);
            }
        }
        return;
    }
    const auto [question, size] = questionAsDrawn(r, gate_.question());
    r.drawText(question, size, {640, 205}, kInk);
    r.fillRect(kAnswerBox, kWhite);
    r.outlineRect(kAnswerBox, kFaint, 2);
    std::string typed;
    for (int d : gate_.entered()) {
        // Relies on each entry being a single digit from 0 to 9: 7 becomes '7'.
        typed += static_cast<char>('0' + d);
    }
    // The faint question mark stands in until the first digit is entered.
    r.drawText(typed.empty() ? "?" : typed, 44, centreOf(kAnswerBox), typed.empty() ? kFaint : kInk);
    for (const auto& k : gate_.keys()) {
        const bool closeKey = k.action == host::ParentalGate::kClose;
        r.fillRect(rectOf(k), closeKey ? kCloseColour : kKeyColour);
        r.drawText(r.tr(k.label), 44, centreOf(rectOf(k)), kWhite);
    }
}

} // namespace app
