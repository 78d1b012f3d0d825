#pragma once

// The parental gate: what a grown-up passes before the game opens a web link or a grown-ups'
// setting. It asks a sum of two two-digit numbers written in words whose answer has three digits
// ("What is forty-seven plus sixty-eight?"), answered on a keypad of digits and OK. A child who
// cannot read the words cannot work it out, and tapping does not get there either:
//
// - the answer takes four exact presses (three digits, then OK), and a fourth digit typed makes
//   it wrong rather than being left out;
// - a tap outside the gate's panel shuts it, as its close key does, without a lock (a child
//   tapping about closes it and plays on);
// - a wrong answer closes the gate and locks it, 30 s the first time and twice as long after each
//   wrong answer in a row (1 min, 2 min, ... at most 15 min); a right answer ends the run. The
//   lock and the run of wrong answers are kept in the settings store with the wall-clock time of
//   the lock, so a restart finds it locked; a clock moved back starts the lock again from then,
//   never for longer than its length. While the game runs its own clock counts the lock down.
//
// Every answer is as likely as any other (1 in 99), so no answer repeated gains by repetition.
// Asked while locked, the gate shows itself locked, with the seconds left and its close key; the
// question comes once the time is up. Passed, it stays passed while what it opened shows (the
// grown-ups' corner: a store page opened from it asks nothing more).
//
// The gate belongs to the host, so the window front end (which draws it) and the headless runner
// agree on its keys: a tap while it shows goes to it and never to the game underneath.

#include "host/Math.h"
#include "host/Words.h"
#include "host/internal/Private.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace host {

class Object;
class Settings;

class ParentalGate {
public:
    /// What a key does: a digit 0..9, or one of these.
    static constexpr int kDelete = -1;
    static constexpr int kEnter = -2;
    static constexpr int kClose = -3;
    /// The longest answer typed: one more digit than any answer has, so that too many is wrong.
    static constexpr std::size_t kMaxDigits = 4;
    /// Seconds the first wrong answer keeps the gate shut; each wrong answer in a row doubles it,
    /// up to kMaxLockSeconds.
    static constexpr double kLockSeconds = 30;
    static constexpr double kMaxLockSeconds = 15 * 60;
    /// The store's keys: wrong answers in a row, and the wall-clock second the last lock began
    /// (counted from kEpoch, so it fits a 32-bit value for decades).
    static constexpr const char* kWrongKey = "gate wrong answers";
    static constexpr const char* kLockedAtKey = "gate locked at";
    static constexpr std::int64_t kEpoch = 1'735'689'600; ///< 2025-01-01 00:00:00 UTC

    /// A key of the keypad, in view pixels of the 1280 x 720 view (origin top-left).
    struct Key {
        double x, y, w, h;
        std::string label;
        int action = 0;
        [[nodiscard]] bool contains(Vec2 p) const {
            return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
        }
    };
    /// The panel the gate is drawn on, in view pixels.
    struct Panel {
        double x = 240, y = 90, w = 800, h = 540;
        [[nodiscard]] bool contains(Vec2 p) const {
            return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
        }
    };

    /// NOW gives the time in microseconds (the engine's clock); SEED picks the questions.
    ParentalGate(const std::int64_t* nowMicros, std::uint32_t seed);
    /// The questions from now on are those SEED picks (a replayed session asks what it asked).
    void reseed(std::uint32_t seed) { random_.seed(seed); }
    /// Keeps the lock in STORE, with the time WALLSECONDS gives (seconds since 1970), and takes up
    /// a lock kept there by an earlier run. Without it the lock lasts as long as the gate.
    void keepIn(Settings& store, std::function<std::int64_t()> wallSeconds);
    /// The questions from now on are asked in the language WORDS uses (without: English).
    void useWords(const Words* words) { words_ = words; }

    /// Shows a new question; PASS runs once it is answered right. A gate already showing keeps
    /// its question and takes the new PASS instead. While the gate is locked it shows itself locked
    /// (false comes back); while it counts as passed, PASS runs at once.
    bool ask(std::function<void()> pass);
    /// Closes the gate without running anything (the close key).
    void close();
    /// The gate counts as passed while OPENED is active in its scene: what was opened through it
    /// (the grown-ups' corner) opens its links without asking again.
    void passedWhile(const Object& opened);

    [[nodiscard]] bool showing() const { return pass_ != nullptr; }
    /// It shows locked: the seconds left and the close key, no question.
    [[nodiscard]] bool showingLocked() const { return showing() && locked_; }
    /// Seconds until the gate may open again after a wrong answer (0: it may).
    [[nodiscard]] double lockedFor() const;
    /// Wrong answers in a row since the last right one.
    [[nodiscard]] int wrongInARow() const { return wrong_; }
    /// Seconds the next wrong answer locks the gate for.
    [[nodiscard]] double nextLockSeconds() const { return lockSeconds(wrong_ + 1); }
    /// Once a frame: a locked gate whose time is up asks its question.
    void update();

    /// A press at SCREEN: the key there, if any, does what it does; outside the panel the gate shuts.
    void press(Vec2 screen);
    /// Does what a key of ACTION does (while locked, only the close key does anything).
    void act(int action);
    /// Runs at every key a grown-up presses while the gate shows (the engine plays a click), so that
    /// every key answers.
    std::function<void()> onKey;

    /// The question as the grown-up reads it.
    [[nodiscard]] const std::string& question() const { return question_; }
    [[nodiscard]] const std::vector<Key>& keys() const { return keys_; }
    static Panel panel() { return {}; }
    /// Digits typed so far.
    [[nodiscard]] const std::vector<int>& entered() const { return entered_; }
    /// The key actions that answer the question (for tests and tools: the gate stands between a
    /// child and a link, not between a program and itself).
    [[nodiscard]] std::vector<int> answer() const;

    /// A number from 0 to 199 in words ("forty-seven").
    static std::string inWords(int n);
    /// Seconds the WRONG-th wrong answer in a row locks the gate for (30, 60, 120, ... 900).
    static double lockSeconds(int wrong);

private:
    void newQuestion();
    /// A number from LO to HI, each as likely.
    int uniform(int lo, int hi);
    void enter();
    [[nodiscard]] bool passed() const;

    const std::int64_t* now_;
    const Words* words_ = nullptr;
    std::mt19937 random_;
    std::function<void()> pass_;
    std::optional<std::int64_t> lockedUntil_;
    bool locked_ = false; ///< showing locked
    int wrong_ = 0;
    Settings* store_ = nullptr;
    std::function<std::int64_t()> wall_;
    std::weak_ptr<const Object> passedWhile_;
    std::string question_;
    int a_ = 0, b_ = 0; ///< the sum's terms
    std::vector<int> entered_;
    std::vector<Key> keys_;
};

} // namespace host
