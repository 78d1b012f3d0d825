/*
 * Puts a question between a request and its callback: ask stores the link and the function, and
 * the function runs only after a right answer. Screen presses and keyboard input both end in act,
 * so the two ways of answering follow the same rules. Whether url_ holds a value is the open
 * state: close empties it, and act and key then do nothing. newQuestion picks the numbers first
 * and then rebuilds the key list that draw and press share.
 */
#include "app/ParentalGate.h"

#include "app/Renderer.h"
#include "host/Camera.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

constexpr std::array<const char*, 10> kWords{"zero", "one", "two",   "three", "four",
                                             "five", "six", "seven", "eight", "nine"};

// Layout of the gate's panel, in view pixels.
constexpr SDL_FRect kPanel{240, 90, 800, 540};
constexpr SDL_FRect kAnswerBox{440, 260, 400, 70};
constexpr float kKeyW = 100, kKeyH = 80, kKeyGap = 16;
// Six keys and five gaps take 680 pixels, so the pad runs from 300 to 980 and leaves 60 on each
// side of the panel.
constexpr float kPadLeft = 300, kPadTop = 360;
constexpr float kBigKey = 180, kBigKeyTop = 330;

constexpr SDL_Color kDim{0, 0, 0, 170};
constexpr SDL_Color kPanelColour{255, 251, 240, 255};
constexpr SDL_Color kInk{40, 44, 60, 255};
constexpr SDL_Color kFaint{170, 170, 180, 255};
constexpr SDL_Color kKeyColour{70, 130, 210, 255};
constexpr SDL_Color kCloseColour{200, 80, 80, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};

int digitOf(SDL_Keycode key) {
    if (key >= SDLK_0 && key <= SDLK_9) {
        return key - SDLK_0;
    }
    // SDL places keypad 0 after keypad 9, so it cannot join the range test below.
    if (key == SDLK_KP_0) {
        return 0;
    }
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return 1 + (key - SDLK_KP_1);
    }
    return -1;
}

} // namespace

ParentalGate::ParentalGate(std::uint32_t seed) : random_(seed) {}

void ParentalGate::ask(std::string url, std::function<void(const std::string&)> pass) {
    // Read before url_ is set, because showing() tests url_ and would be true afterwards.
    const bool wasShowing = showing();
    url_ = std::move(url);
    pass_ = std::move(pass);
    if (!wasShowing) {
        newQuestion();
    }
}

void ParentalGate::close() {
    url_.reset();
    pass_ = nullptr;
    entered_.clear();
}

void ParentalGate::newQuestion() {
    entered_.clear();
    kind_ = std::uniform_int_distribution<int>(0, 1)(random_) == 0 ? Kind::Sum : Kind::Order;
    if (kind_ == Kind::Sum) {
        // The sums run from 12 + 11 = 23 to 39 + 29 = 68, so the answer has two digits.
        a_ = std::uniform_int_distribution<int>(12, 39)(random_);
        b_ = std::uniform_int_distribution<int>(11, 29)(random_);
        question_ = "What is " + std::to_string(a_) + " + " + std::to_string(b_) + "?";
    } else {
        std::vector<int> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
        std::shuffle(digits.begin(), digits.end(), random_);
        order_.assign(digits.begin(), digits.begin() + 3);
        shown_ = order_;
        // The two start equal, so this shuffles at least once. It can end because the three digits
        // differ and have five other orders.
        while (shown_ == order_) {
            std::shuffle(shown_.begin(), shown_.end(), random_); // never laid out in the answer's order
        }
        question_ = std::string("Press ") + kWords[order_[0]] + ", then " + kWords[order_[1]] + ", then " +
                    kWords[order_[2]] + ".";
    }
    layoutKeys();
}

void ParentalGate::layoutKeys() {
    keys_.clear();
    keys_.push_back({{kPanel.x + kPanel.w - 70, kPanel.y + 10, 60, 60}, "\u00d7", kClose});
    if (kind_ == Kind::Sum) {
        // Two rows: 1-5 and delete, 6-9, 0 and enter.
        constexpr std::array<int, 12> layout{1, 2, 3, 4, 5, kDelete, 6, 7, 8, 9, 0, kEnter};
        for (std::size_t i = 0; i < layout.size(); ++i) {
            // Index 7 is column 1 of row 1, so the key for digit 7 lands at x 416, y 456.
            const float x = kPadLeft + static_cast<float>(i % 6) * (kKeyW + kKeyGap);
            const float y = kPadTop + static_cast<float>(i / 6) * (kKeyH + kKeyGap);
            const int action = layout[i];
            const std::string label = action >= 0         ? std::to_string(action)
                                      : action == kDelete ? "\u2190"
                                                          : "OK";
            keys_.push_back({{x, y, kKeyW, kKeyH}, label, action});
        }
    } else {
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            const float cx = 400 + static_cast<float>(i) * 240;
            keys_.push_back(
                {{cx - kBigKey / 2, kBigKeyTop, kBigKey, kBigKey}, std::to_string(shown_[i]), shown_[i]});
        }
    }
}

std::vector<int> ParentalGate::answer() const {
    if (kind_ == Kind::Order) {
        return order_;
    }
    std::vector<int> keys;
    // For 17 + 25 the keys are 4, 2 and enter, in the order act expects them.
    for (char c : std::to_string(a_ + b_)) {
        keys.push_back(c - '0');
    }
    keys.push_back(kEnter);
    return keys;
}

void ParentalGate::pass() {
    // Link and callback are taken out before close, which clears both. The gate closes before the
    // call, so if the callback calls ask again, the new question is not wiped afterwards.
    const std::string url = *url_;
    const auto fn = std::move(pass_);
    close();
    if (fn) {
        fn(url);
    }
}

void ParentalGate::act(int action) {
    if (!showing()) {
        return;
    }
    if (action == kClose) {
        close();
        return;
    }
    if (kind_ == Kind::Sum) {
        if (action >= 0 && action <= 9) {
            if (entered_.size() < kMaxDigits) {
                entered_.push_back(action);
            }
        } else if (action == kDelete) {
            if (!entered_.empty()) {
                entered_.pop_back();
            }
        } else if (action == kEnter && !entered_.empty()) {
            // At most kMaxDigits digits are held, so the value stays below 1000. Leading zeros are
            // accepted: 042 counts as 42.
            int value = 0;
            for (int d : entered_) {
                value = value * 10 + d;
            }
            if (value == a_ + b_) {
                pass();
            } else {
                close();
            }
        }
        return;
    }
    // Delete, enter and digits that are on none of the buttons are ignored here instead of
    // counting as wrong.
    if (std::find(shown_.begin(), shown_.end(), action) == shown_.end()) {
        return;
    }
    entered_.push_back(action);
    // The first wrong press closes the gate, so entered_ holds a correct beginning of order_ and
    // the index stays below three. With the order 7, 2, 5, pressing 7 and then 5 closes it.
    if (entered_.back() != order_[entered_.size() - 1]) {
        close();
    } else if (entered_.size() == order_.size()) {
        pass();
    }
}

void ParentalGate::press(host::Vec2 screen) {
    for (const Key& k : keys_) {
        if (inside(k.rect, screen)) {
            // act can run a callback that asks again and rebuilds keys_, so neither k nor the loop
            // may be used after it.
            act(k.action);
            return;
        }
    }
}

bool ParentalGate::key(SDL_Keycode key) {
    if (!showing()) {
        return false;
    }
    if (const int d = digitOf(key); d >= 0) {
        act(d);
    } else if (key == SDLK_BACKSPACE) {
        act(kDelete);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        act(kEnter);
    } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        act(kClose);
    }
    return true; // the game underneath gets no keys while the gate shows
}

void ParentalGate::draw(Renderer& r) {
    r.fillRect({0, 0, host::Camera::kViewWidth, host::Camera::kViewHeight}, kDim);
    r.fillRect(kPanel, kPanelColour);
    r.outlineRect(kPanel, kInk, 3);
    r.drawText("Ask a grown-up", 40, {640, 145}, kInk);
    r.drawText(question_, 32, {640, 210}, kInk);
    if (kind_ == Kind::Sum) {
        r.fillRect(kAnswerBox, kWhite);
        r.outlineRect(kAnswerBox, kFaint, 2);
        std::string typed;
        for (int d : entered_) {
            typed += static_cast<char>('0' + d);
        }
        r.drawText(typed.empty() ? "?" : typed, 40, centreOf(kAnswerBox), typed.empty() ? kFaint : kInk);
    } else {
        std::string progress;
        for (std::size_t i = 0; i < order_.size(); ++i) {
            // A filled circle stands for a button already pressed: after one right press the row
            // shows one filled and two open.
            progress += i < entered_.size() ? "\u25cf " : "\u25cb ";
        }
        r.drawText(progress, 30, {640, 565}, kInk);
    }
    for (const Key& k : keys_) {
        const bool closeKey = k.action == kClose;
        r.fillRect(k.rect, closeKey ? kCloseColour : kKeyColour);
        r.drawText(k.label, closeKey ? 40 : (kind_ == Kind::Order ? 90 : 40), centreOf(k.rect), kWhite);
    }
}

} // namespace app
