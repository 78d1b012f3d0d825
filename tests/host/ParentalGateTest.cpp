// The parental gate: a sum of two two-digit numbers in words, answered on its keypad. Only the
// right answer runs what waits behind it; a wrong one closes the gate and locks it, longer after
// each wrong answer in a row, kept in the settings store across restarts; the close key and a tap
// beside the panel shut it without a lock.

#include "host/internal/ParentalGate.h"

#include "host/Log.h"
#include "host/Object.h"
#include "host/internal/Engine.h"
#include "host/internal/Store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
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
    /// A wrong answer whatever the question: no answer is 5.
    void answerWrong() { type({5, ParentalGate::kEnter}); }
    /// Waits out the lock.
    void waitOut() { wait(gate.lockedFor()); }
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
        ASSERT_EQ(answer.size(), 4U) << "three digits and OK";

        // A wrong digit corrected with the delete key still passes.
        f.gate.act((answer[0] + 1) % 10);
        f.gate.act(ParentalGate::kDelete);
        f.type(answer);
        EXPECT_FALSE(f.gate.showing());
        EXPECT_EQ(f.passes, 1);
    }
    EXPECT_GT(questions.size(), 30U) << "questions differ from one time to the next";
}

TEST(ParentalGateTest, EachAnswerIsAsLikelyAsAnyOther) {
    // One answer typed every time gains nothing: each of the 99 answers comes about equally often.
    GateFixture f(11);
    std::map<int, int> answers;
    constexpr int kQuestions = 99'000;
    for (int i = 0; i < kQuestions; ++i) {
        ASSERT_TRUE(f.ask());
        int value = 0;
        for (int k : f.gate.answer()) {
            value = k >= 0 ? value * 10 + k : value;
        }
        ++answers[value];
        f.gate.close();
    }
    ASSERT_EQ(answers.size(), 99U);
    EXPECT_EQ(answers.begin()->first, 100);
    EXPECT_EQ(answers.rbegin()->first, 198);
    const auto most = std::max_element(answers.begin(), answers.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LT(most->second, kQuestions / 99 * 12 / 10) << "answer " << most->first << " comes too often";
}

TEST(ParentalGateTest, TheLockGrowsWithEachWrongAnswerInARowAndARightOneEndsTheRun) {
    GateFixture f(3);
    for (const double seconds : {30.0, 60.0, 120.0, 240.0, 480.0, 900.0, 900.0}) {
        SCOPED_TRACE(seconds);
        ASSERT_TRUE(f.ask());
        f.answerWrong();
        EXPECT_FALSE(f.gate.showing());
        EXPECT_DOUBLE_EQ(f.gate.lockedFor(), seconds);
        // Asked again meanwhile it shows itself locked: no question, keys do nothing, the lock does
        // not grow, and the close key shuts it.
        f.wait(seconds - 0.1);
        EXPECT_FALSE(f.ask());
        EXPECT_TRUE(f.gate.showingLocked());
        f.type(f.gate.answer());
        EXPECT_EQ(f.passes, 0);
        EXPECT_NEAR(f.gate.lockedFor(), 0.1, 1e-9);
        f.gate.act(ParentalGate::kClose);
        EXPECT_FALSE(f.gate.showing());
        f.waitOut();
    }
    ASSERT_TRUE(f.ask());
    f.type(f.gate.answer());
    EXPECT_EQ(f.passes, 1);
    EXPECT_EQ(f.gate.wrongInARow(), 0);
    ASSERT_TRUE(f.ask());
    f.answerWrong();
    EXPECT_DOUBLE_EQ(f.gate.lockedFor(), 30) << "a right answer ends the run";

    // Shown locked, it asks its question once the time is up, for whoever still waits there.
    f.wait(29);
    EXPECT_FALSE(f.ask());
    f.wait(1);
    f.gate.update();
    EXPECT_TRUE(f.gate.showing());
    EXPECT_FALSE(f.gate.showingLocked());
    f.type(f.gate.answer());
    EXPECT_EQ(f.passes, 2);
}

TEST(ParentalGateTest, TheCloseKeyAndATapBesideThePanelShutItWithoutALock) {
    GateFixture f(5);
    ASSERT_TRUE(f.ask());
    f.gate.act(ParentalGate::kEnter); // nothing typed yet: not an answer
    EXPECT_TRUE(f.gate.showing());
    f.gate.act(ParentalGate::kClose);
    EXPECT_FALSE(f.gate.showing());
    EXPECT_EQ(f.gate.lockedFor(), 0);

    ASSERT_TRUE(f.ask());
    f.gate.press({260, 300}); // on the panel, beside the keys: nothing
    EXPECT_TRUE(f.gate.showing());
    f.gate.press({100, 400}); // beside the panel: shut, no lock
    EXPECT_FALSE(f.gate.showing());
    EXPECT_EQ(f.gate.lockedFor(), 0);
    EXPECT_EQ(f.gate.wrongInARow(), 0);

    // Four digits are typed, so a digit too many makes the answer wrong; a fifth is not typed.
    ASSERT_TRUE(f.ask());
    f.type({1, 2, 3, 4, 5});
    EXPECT_EQ(f.gate.entered(), (std::vector<int>{1, 2, 3, 4}));
    f.gate.act(ParentalGate::kClose);
    ASSERT_TRUE(f.ask());
    std::vector<int> answer = f.gate.answer(); // the right digits with one more before OK
    answer.insert(answer.end() - 1, answer.front());
    f.type(answer);
    EXPECT_EQ(f.passes, 0);
    EXPECT_GT(f.gate.lockedFor(), 0);
}

// The lock is in the settings store with the wall clock's time: a restart inside it finds it
// locked for what is left, one after it finds it open (the run of wrong answers still counts), and
// a clock moved back starts the lock again, never for longer than its length.
TEST(ParentalGateTest, TheLockOutlivesARestartAndAClockMovedBack) {
    host::Log log;
    host::SettingsStore store({}, log);
    std::int64_t wall = 1'800'000'000;
    const auto clock = [&wall] { return wall; };
    {
        GateFixture f(3);
        f.gate.keepIn(store, clock);
        ASSERT_TRUE(f.ask());
        f.answerWrong();
    }
    EXPECT_EQ(store.get(ParentalGate::kWrongKey), 1);
    struct Row {
        const char* what;
        std::int64_t wall;
        double lockedFor;
    };
    const std::int64_t lockedAt = wall;
    const std::vector<Row> rows = {
        {"a restart at once", lockedAt, 30},
        {"a restart 10 s on", lockedAt + 10, 20},
        {"a restart 31 s on", lockedAt + 31, 0},
        {"the clock a day back", lockedAt - 86'400, 30},
        {"a restart 10 s after that", lockedAt - 86'400 + 10, 20},
        {"the clock forward again", lockedAt + 5, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        wall = row.wall;
        GateFixture f(3);
        f.gate.keepIn(store, clock);
        EXPECT_DOUBLE_EQ(f.gate.lockedFor(), row.lockedFor);
        EXPECT_FALSE(f.ask() && row.lockedFor > 0);
    }
    wall = lockedAt + 100;
    GateFixture f(3);
    f.gate.keepIn(store, clock);
    ASSERT_TRUE(f.ask());
    f.answerWrong();
    EXPECT_DOUBLE_EQ(f.gate.lockedFor(), 60) << "the second wrong answer in a row, across the restart";
}

// Passed once, the gate lets through what is opened while the thing it opened shows: the
// grown-ups' corner's store pages ask nothing more. Once the corner is shut, it asks again.
TEST(ParentalGateTest, OneGateAVisit) {
    GateFixture f(4);
    auto corner = std::make_shared<host::Object>("corner");
    f.gate.passedWhile(*corner);
    ASSERT_TRUE(f.ask());
    EXPECT_FALSE(f.gate.showing()) << "passed while the corner shows";
    EXPECT_EQ(f.passes, 1);
    corner->setActive(false);
    ASSERT_TRUE(f.ask());
    EXPECT_TRUE(f.gate.showing());
    f.gate.close();
    corner.reset();
    ASSERT_TRUE(f.ask());
    EXPECT_TRUE(f.gate.showing());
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
    engine.gate().press({260, 300}); // on the panel, beside every key
    EXPECT_EQ(clicks(), 2);
    engine.gate().act(ParentalGate::kClose);
    EXPECT_EQ(clicks(), 3);
    engine.gate().act(1); // shut now
    EXPECT_EQ(clicks(), 3);
}

} // namespace
