// The parental gate: a sum of two two-digit numbers in words, answered on its keypad. Only the
// right answer runs what waits behind it; a wrong one closes the gate and keeps it shut for 30
// seconds; the close key shuts it without that lock.

#include "host/internal/ParentalGate.h"

#include "host/internal/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace {

using host::ParentalGate;

struct GateFixture {
    std::int64_t now = 0;
    ParentalGate gate;
    int passes = 0;
    explicit GateFixture(std::uint32_t seed) : gate(&now, seed) {}
    bool ask() {
        return gate.ask([this] { ++passes; });
    }
    void type(const std::vector<int>& keys) {
        for (int k : keys) {
            gate.act(k);
        }
    }
    void wait(double seconds) { now += static_cast<std::int64_t>(seconds * 1e6); }
    /// A wrong answer whatever the question: no sum of two two-digit numbers is 5.
    void answerWrong() { type({5, ParentalGate::kEnter}); }
};

TEST(ParentalGateTest, NumberWords) {
    const struct {
        int n;
        const char* words;
    } cases[] = {{10, "ten"},
                 {13, "thirteen"},
                 {20, "twenty"},
                 {47, "forty-seven"},
                 {99, "ninety-nine"},
                 {100, "one hundred"},
                 {118, "one hundred and eighteen"},
                 {198, "one hundred and ninety-eight"}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParentalGate::inWords(c.n), c.words);
    }
}

TEST(ParentalGateTest, EveryQuestionIsASumInWordsAndOnlyItsAnswerPasses) {
    std::set<std::string> questions;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GateFixture f(seed);
        ASSERT_TRUE(f.ask());
        const std::string q = f.gate.question();
        questions.insert(q);
        EXPECT_EQ(q.rfind("What is ", 0), 0U) << q;
        EXPECT_NE(q.find(" plus "), std::string::npos) << q;
        EXPECT_TRUE(std::none_of(q.begin(), q.end(), [](unsigned char c) { return std::isdigit(c); }))
            << "a question a child could read as digits: " << q;
        const std::vector<int> answer = f.gate.answer();
        ASSERT_GE(answer.size(), 3U) << "two two-digit numbers make at least 20";

        // A wrong digit corrected with the delete key still passes.
        f.gate.act((answer[0] + 1) % 10);
        f.gate.act(ParentalGate::kDelete);
        f.type(answer);
        EXPECT_FALSE(f.gate.showing());
        EXPECT_EQ(f.passes, 1);
    }
    EXPECT_GT(questions.size(), 30U) << "questions differ from one time to the next";
}

TEST(ParentalGateTest, AWrongAnswerShutsTheGateForThirtySeconds) {
    GateFixture f(3);
    ASSERT_TRUE(f.ask());
    f.answerWrong();
    EXPECT_FALSE(f.gate.showing());
    EXPECT_EQ(f.passes, 0);
    EXPECT_DOUBLE_EQ(f.gate.lockedFor(), 30);

    // Tapping on does not open it: it stays shut and the lock does not grow.
    f.wait(29.9);
    EXPECT_FALSE(f.ask());
    EXPECT_FALSE(f.gate.showing());
    f.type(f.gate.answer()); // keys of a gate not showing do nothing
    EXPECT_EQ(f.passes, 0);

    f.wait(0.1);
    EXPECT_EQ(f.gate.lockedFor(), 0);
    ASSERT_TRUE(f.ask());
    f.type(f.gate.answer());
    EXPECT_EQ(f.passes, 1);
}

TEST(ParentalGateTest, TheCloseKeyShutsItWithoutALockAndEnterAloneDoesNothing) {
    GateFixture f(5);
    ASSERT_TRUE(f.ask());
    f.gate.act(ParentalGate::kEnter); // nothing typed yet: not an answer
    EXPECT_TRUE(f.gate.showing());
    f.gate.act(ParentalGate::kClose);
    EXPECT_FALSE(f.gate.showing());
    EXPECT_EQ(f.gate.lockedFor(), 0);
    EXPECT_TRUE(f.ask());

    // No more than three digits: a fourth is not typed.
    f.type({1, 2, 3, 4});
    EXPECT_EQ(f.gate.entered(), (std::vector<int>{1, 2, 3}));
}

TEST(ParentalGateTest, TheKeysArePressedWhereTheyAreLaidOut) {
    GateFixture f(9);
    ASSERT_TRUE(f.ask());
    for (int action : f.gate.answer()) {
        const auto& keys = f.gate.keys();
        const auto k =
            std::find_if(keys.begin(), keys.end(), [&](const auto& key) { return key.action == action; });
        ASSERT_NE(k, keys.end());
        EXPECT_GE(std::min(k->w, k->h), 90) << "a key a grown-up's finger finds";
        f.gate.press({k->x + k->w / 2, k->y + k->h / 2});
    }
    EXPECT_EQ(f.passes, 1);
    f.gate.press({5, 5}); // beside every key
    EXPECT_FALSE(f.gate.showing());
}

// Every key a grown-up presses clicks, through the host's own source: a press beside the keys and a
// key while the gate is shut make no sound.
TEST(ParentalGateTest, EveryKeyClicksAndNothingElseDoes) {
    host::Engine engine{host::EngineOptions{}};
    auto clicks = [&] { return engine.hostVoice().find<host::AudioSource>()->oneShots; };
    engine.openLink("https://example.org/");
    ASSERT_TRUE(engine.gate().showing());
    const auto& keys = engine.gate().keys();
    const auto seven = std::find_if(keys.begin(), keys.end(), [](const auto& k) { return k.action == 7; });
    ASSERT_NE(seven, keys.end());
    engine.gate().press({seven->x + 5, seven->y + 5});
    engine.gate().act(ParentalGate::kDelete);
    EXPECT_EQ(clicks(), 2);
    engine.gate().press({5, 5}); // beside every key
    EXPECT_EQ(clicks(), 2);
    engine.gate().act(ParentalGate::kClose);
    EXPECT_EQ(clicks(), 3);
    engine.gate().act(1); // shut now
    EXPECT_EQ(clicks(), 3);
}

} // namespace
