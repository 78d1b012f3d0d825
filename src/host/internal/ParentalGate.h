#pragma once

// The parental gate: what a grown-up passes before the game opens a web link or a grown-ups'
// setting. It asks a sum of two two-digit numbers written in words ("What is forty-seven plus
// thirty-eight?"), answered on a keypad of digits. A child who cannot read the words cannot
// guess it: random tapping hits the right one of some two hundred answers at best. After a wrong
// answer the gate closes and will not open again for 30 seconds, so tapping on and on does not
// help either. The close key shuts it without a lock.
//
// The gate belongs to the host, so the window front end (which draws it) and the headless runner
// agree on its keys: a tap while it shows goes to it and never to the game underneath.

#include "host/Math.h"
#include "host/internal/Private.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace host {

class ParentalGate {
public:
    /// What a key does: a digit 0..9, or one of these.
    static constexpr int kDelete = -1;
    static constexpr int kEnter = -2;
    static constexpr int kClose = -3;
    /// The longest answer (99 + 99 has three digits).
    static constexpr std::size_t kMaxDigits = 3;
    /// Seconds a wrong answer keeps the gate shut.
    static constexpr double kLockSeconds = 30;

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
    };

    /// NOW gives the time in microseconds (the engine's clock); SEED picks the questions.
    ParentalGate(const std::int64_t* nowMicros, std::uint32_t seed);
    /// The questions from now on are those SEED picks (a replayed session asks what it asked).
    void reseed(std::uint32_t seed) { random_.seed(seed); }

    /// Shows a new question; PASS runs once it is answered right. A gate already showing keeps
    /// its question and takes the new PASS instead. While the gate is locked nothing shows and
    /// false comes back.
    bool ask(std::function<void()> pass);
    /// Closes the gate without running anything (the close key).
    void close();

    [[nodiscard]] bool showing() const { return pass_ != nullptr; }
    /// Seconds until the gate may open again after a wrong answer (0: it may).
    [[nodiscard]] double lockedFor() const;

    /// A press at SCREEN: the key there, if any, does what it does.
    void press(Vec2 screen);
    /// Does what a key of ACTION does.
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

private:
    void newQuestion();
    void enter();

    const std::int64_t* now_;
    std::mt19937 random_;
    std::function<void()> pass_;
    std::optional<std::int64_t> lockedUntil_;
    std::string question_;
    int a_ = 0, b_ = 0; ///< the sum's terms
    std::vector<int> entered_;
    std::vector<Key> keys_;
};

} // namespace host
