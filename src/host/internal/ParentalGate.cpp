#include "host/internal/ParentalGate.h"

#include "host/Object.h"
#include "host/Settings.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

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
        const std::string label = action >= 0         ? std::to_string(action)
                                  : action == kDelete ? "\u2190"
                                                      : N_("OK");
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

double ParentalGate::lockSeconds(int wrong) {
    if (wrong <= 0) {
        return 0;
    }
    const int doublings = std::min(wrong - 1, 16);
    return std::min(kLockSeconds * static_cast<double>(1 << doublings), kMaxLockSeconds);
}

void ParentalGate::keepIn(Settings& store, std::function<std::int64_t()> wallSeconds) {
    store_ = &store;
    wall_ = std::move(wallSeconds);
    wrong_ = std::clamp(store.get(kWrongKey), 0, 1000);
    if (wrong_ == 0 || !store.has(kLockedAtKey)) {
        return;
    }
    const double length = lockSeconds(wrong_);
    const std::int64_t now = wall_() - kEpoch;
    std::int64_t at = store.get(kLockedAtKey);
    if (now < at) {
        // The clock was moved back past the lock's start: the lock starts again from now, so it
        // lasts its length once more and never waits for the old time to come round.
        at = now;
        store.set(kLockedAtKey, static_cast<int>(std::clamp<std::int64_t>(at, INT_MIN, INT_MAX)));
    }
    const double left = length - static_cast<double>(now - at);
    if (left > 0) {
        lockedUntil_ = *now_ + static_cast<std::int64_t>(std::ceil(left * kMicros));
    }
}

bool ParentalGate::passed() const {
    const auto opened = passedWhile_.lock();
    return opened && !opened->destroyed() && opened->activeInScene();
}

void ParentalGate::passedWhile(const Object& opened) {
    passedWhile_ = opened.weak_from_this();
}

bool ParentalGate::ask(std::function<void()> pass) {
    if (!pass) {
        return false;
    }
    if (!showing() && passed()) {
        pass();
        return true;
    }
    const bool wasShowing = showing();
    pass_ = std::move(pass);
    if (lockedFor() > 0) {
        locked_ = true; // it shows itself locked, with the time left
        entered_.clear();
        return false;
    }
    if (!wasShowing || locked_) {
        locked_ = false;
        newQuestion();
    }
    return true;
}

void ParentalGate::close() {
    pass_ = nullptr;
    locked_ = false;
    entered_.clear();
}

void ParentalGate::update() {
    if (showingLocked() && lockedFor() <= 0) {
        locked_ = false;
        newQuestion();
    }
}

double ParentalGate::lockedFor() const {
    if (!lockedUntil_ || *now_ >= *lockedUntil_) {
        return 0;
    }
    return static_cast<double>(*lockedUntil_ - *now_) / kMicros;
}

int ParentalGate::uniform(int lo, int hi) {
    // By rejection, in the same steps on every standard library, so a session recorded on the web
    // page asks the same sums when replayed by the desktop build (std::uniform_int_distribution is
    // the library's own).
    const auto span = static_cast<std::uint32_t>(hi - lo + 1);
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    std::uint32_t r = 0;
    do {
        r = static_cast<std::uint32_t>(random_());
    } while (r >= limit);
    return lo + static_cast<int>(r % span);
}

void ParentalGate::newQuestion() {
    entered_.clear();
    // The answer first, each of 100..198 as likely as the others, then its first term among those
    // that leave a two-digit second one.
    const int sum = uniform(100, 198);
    a_ = uniform(std::max(10, sum - 99), std::min(99, sum - 10));
    b_ = sum - a_;
    question_ = Words::gateQuestion(words_ != nullptr ? words_->current() : Words::english(), a_, b_);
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
        ++wrong_;
        lockedUntil_ = *now_ + static_cast<std::int64_t>(lockSeconds(wrong_) * kMicros);
        if (store_ != nullptr) {
            const std::int64_t at = wall_() - kEpoch;
            store_->set(kLockedAtKey, static_cast<int>(std::clamp<std::int64_t>(at, INT_MIN, INT_MAX)));
            store_->set(kWrongKey, wrong_);
        }
        return;
    }
    if (wrong_ != 0) {
        wrong_ = 0;
        if (store_ != nullptr) {
            store_->set(kWrongKey, 0);
        }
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
    } else if (locked_) {
        return; // only the close key works while it shows locked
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
    if (!showing()) {
        return;
    }
    for (const Key& k : keys_) {
        if (k.contains(screen)) {
            act(k.action);
            return;
        }
    }
    if (!panel().contains(screen)) {
        close(); // a tap beside the panel shuts it, as the close key does: no lock
    }
}

} // namespace host
