#include "host/internal/ParentalGate.h"

#include <array>

namespace host {

namespace {

constexpr std::array<const char*, 20> kSmall{"zero",    "one",     "two",       "three",    "four",
                                             "five",    "six",     "seven",     "eight",    "nine",
                                             "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                             "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<const char*, 10> kTens{"",      "",      "twenty",  "thirty", "forty",
                                            "fifty", "sixty", "seventy", "eighty", "ninety"};

constexpr double kMicros = 1'000'000;

// The keypad, in view pixels: two rows, 1-5 and delete, then 6-9, 0 and enter.
constexpr double kKeyW = 100, kKeyH = 90, kKeyGap = 16;
constexpr double kPadLeft = 300, kPadTop = 360;
constexpr double kCloseSize = 90;

} // namespace

ParentalGate::ParentalGate(const std::int64_t* nowMicros, std::uint32_t seed)
    : now_(nowMicros), random_(seed) {
    const Panel p = panel();
    keys_.push_back({p.x + p.w - kCloseSize - 10, p.y + 10, kCloseSize, kCloseSize, "\u00d7", kClose});
    constexpr std::array<int, 12> layout{1, 2, 3, 4, 5, kDelete, 6, 7, 8, 9, 0, kEnter};
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const int action = layout[i];
        const std::string label = action >= 0 ? std::to_string(action) : action == kDelete ? "\u2190" : "OK";
        const std::size_t column = i % 6; // six keys a row
        const std::size_t row = i / 6;
        keys_.push_back({kPadLeft + static_cast<double>(column) * (kKeyW + kKeyGap),
                         kPadTop + static_cast<double>(row) * (kKeyH + kKeyGap), kKeyW, kKeyH, label,
                         action});
    }
}

std::string ParentalGate::inWords(int n) {
    std::string words;
    if (n >= 100) {
        words = std::string(kSmall[n / 100]) + " hundred";
        n %= 100;
        if (n == 0) {
            return words;
        }
        words += " and ";
    }
    if (n < 20) {
        return words + kSmall[n];
    }
    words += kTens[n / 10];
    if (n % 10 != 0) {
        words += std::string("-") + kSmall[n % 10];
    }
    return words;
}

bool ParentalGate::ask(std::function<void()> pass) {
    if (!pass) {
        return false;
    }
    if (lockedFor() > 0) {
        return false;
    }
    const bool wasShowing = showing();
    pass_ = std::move(pass);
    if (!wasShowing) {
        newQuestion();
    }
    return true;
}

void ParentalGate::close() {
    pass_ = nullptr;
    entered_.clear();
}

double ParentalGate::lockedFor() const {
    if (!lockedUntil_ || *now_ >= *lockedUntil_) {
        return 0;
    }
    return static_cast<double>(*lockedUntil_ - *now_) / kMicros;
}

void ParentalGate::newQuestion() {
    entered_.clear();
    std::uniform_int_distribution<int> twoDigits(10, 99);
    a_ = twoDigits(random_);
    b_ = twoDigits(random_);
    question_ = "What is " + inWords(a_) + " plus " + inWords(b_) + "?";
}

std::vector<int> ParentalGate::answer() const {
    std::vector<int> keys;
    for (char c : std::to_string(a_ + b_)) {
        keys.push_back(c - '0');
    }
    keys.push_back(kEnter);
    return keys;
}

void ParentalGate::enter() {
    int value = 0;
    for (int d : entered_) {
        value = value * 10 + d;
    }
    if (value != a_ + b_) {
        close();
        lockedUntil_ = *now_ + static_cast<std::int64_t>(kLockSeconds * kMicros);
        return;
    }
    const auto pass = std::move(pass_);
    close();
    pass();
}

void ParentalGate::act(int action) {
    if (!showing()) {
        return;
    }
    if (onKey) {
        onKey();
    }
    if (action == kClose) {
        close();
    } else if (action >= 0 && action <= 9) {
        if (entered_.size() < kMaxDigits) {
            entered_.push_back(action);
        }
    } else if (action == kDelete) {
        if (!entered_.empty()) {
            entered_.pop_back();
        }
    } else if (action == kEnter && !entered_.empty()) {
        enter();
    }
}

void ParentalGate::press(Vec2 screen) {
    for (const Key& k : keys_) {
        if (k.contains(screen)) {
            act(k.action);
            return;
        }
    }
}

} // namespace host
