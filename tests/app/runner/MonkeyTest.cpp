// The random-input soak: it reaches the game only through the hit tests, repeats itself for one
// seed, and counts every fault by its entry.

#include "app/runner/Monkey.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>

namespace {

host::EngineOptions scenes(const std::filesystem::path& dir) {
    return {dir, testkit::game() / "assets", {}, nullptr, nullptr};
}

TEST(MonkeyTest, OneSeedPlaysTheSameGameAndTheGameScenesGoFarWithoutAFault) {
    auto play = [](std::uint64_t seed) {
        host::Engine engine(scenes(testkit::game() / "scenes"));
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
    host::Engine engine(scenes(testkit::fixtures() / "monkey"));
    const app::MonkeyReport report = app::Monkey(engine, 1).run(300);
    ASSERT_EQ(report.faults.size(), 1U);
    EXPECT_GT(report.faults.at("Buttons.OnBtnClick"), 50);
    EXPECT_EQ(report.faultCount(), report.faults.at("Buttons.OnBtnClick"));
    ASSERT_EQ(report.firstLines.size(), 1U);
    EXPECT_EQ(report.firstLines[0], "in broken button: Fault in Buttons.OnBtnClick: open is empty");
}

} // namespace

namespace {

/// Runs the program with ARGS; returns its exit status and standard output.
std::pair<int, std::string> program(const std::string& args) {
    std::string out;
    FILE* pipe = ::popen((std::string(PLAYTOWN_BINARY) + " " + args + " 2>/dev/null").c_str(), "r");
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        out.append(buffer, n);
    }
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST(MonkeyTest, TheProgramEndsWithOneJsonLineAndFailsOnlyForTheGamesOwnScenes) {
    const testkit::TempDir dataDir{"monkey"};
    const std::string data = "--data-dir " + dataDir.path().string();
    // Faults in scenes that are not the game's are reported, not failed on.
    const auto [status, out] = program("--headless --monkey 200 --seed 5 --scenes " +
                                       (testkit::fixtures() / "monkey").string() + " " + data);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    const auto line = nlohmann::json::parse(out);
    EXPECT_EQ(line["events"], 200);
    EXPECT_GT(line["faults"]["Buttons.OnBtnClick"].get<int>(), 0);

    for (const char* bad :
         {"--headless --monkey 0", "--headless --monkey -3", "--headless --monkey 10 --seed x", "--monkey 10",
          "--headless --monkey 10 --script -"}) {
        EXPECT_EQ(program(bad).first, 2) << bad;
    }
}

} // namespace
