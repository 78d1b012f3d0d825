// The random-input soak: it reaches the game only through the hit tests, repeats itself for one
// seed, and counts every fault by its entry.

#include "app/Monkey.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

host::EngineOptions scenes(const std::string& dir) {
    return {dir, PLAYTOWN_TEST_DIR "/../assets", {}, nullptr, nullptr};
}

TEST(MonkeyTest, OneSeedPlaysTheSameGameAndTheGameScenesGoFarWithoutAFault) {
    auto play = [](std::uint64_t seed) {
        host::Engine engine(scenes(PLAYTOWN_TEST_DIR "/../scenes"));
        return app::Monkey(engine, seed).run(1500);
    };
    const app::MonkeyReport a = play(3), b = play(3), c = play(4);
    EXPECT_EQ(a.scenes, b.scenes);
    EXPECT_EQ(a.simulatedSeconds, b.simulatedSeconds);
    EXPECT_NE(a.simulatedSeconds, c.simulatedSeconds);
    EXPECT_GE(a.scenes.size(), 4U) << "random taps on the buttons leave the menu";
    EXPECT_EQ(a.faults, (std::map<std::string, std::int64_t>{}));

    const auto line = nlohmann::json::parse(a.json());
    EXPECT_EQ(line["events"], 1500);
    EXPECT_EQ(line["scenesVisited"], a.scenes.size());
    EXPECT_TRUE(line["eventsPerSecond"].is_number());
    EXPECT_TRUE(line["faults"].is_object());
}

TEST(MonkeyTest, FaultsAreCountedByTheirEntryAndTheFirstLineIsKept) {
    // One button fills the screen; its script has nothing wired, so every press faults.
    host::Engine engine(scenes(PLAYTOWN_TEST_DIR "/fixtures/monkey"));
    const app::MonkeyReport report = app::Monkey(engine, 1).run(300);
    ASSERT_EQ(report.faults.size(), 1U);
    EXPECT_GT(report.faults.at("Buttons.OnBtnClick"), 50);
    EXPECT_EQ(report.faultCount(), report.faults.at("Buttons.OnBtnClick"));
    ASSERT_EQ(report.firstLines.size(), 1U);
    EXPECT_EQ(report.firstLines[0], "in broken button: Fault in Buttons.OnBtnClick: open is empty");
}

} // namespace
