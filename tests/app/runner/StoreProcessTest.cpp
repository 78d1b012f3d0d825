// The settings store as the real program writes it: killed with SIGKILL at any moment, and shared
// by two programs on one data folder. Each program plays a scenario that unlocks one lock after
// another (every unlock writes an entry) and prints a line once each write has returned.

#include "support/Files.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kLocks = 60;

class StoreProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(root / "scenes");
        std::ofstream(root / "scenes" / "game.json") << R"({"first": "locks a"})";
    }

    /// A scene of kLocks locks named PREFIX0 .. and the scenario that unlocks them one by one.
    fs::path scenario(const std::string& prefix) {
        nlohmann::json doors = nlohmann::json::array();
        std::ofstream script(root / (prefix + ".txt"));
        script << "load " << prefix << "\n";
        for (int k = 0; k < kLocks; ++k) {
            const std::string lock = prefix + std::to_string(k);
            doors.push_back(
                {{"name", "door " + lock},
                 {"children", {{{"name", lock}, {"scripts", {{{"class", "RewardedVideoAdCaller"}}}}}}}});
            script << "call " << lock << " RewardedVideoAdCaller VideoWatches\nprint score\n";
        }
        std::ofstream(root / "scenes" / (prefix + ".json")) << nlohmann::json{{"objects", doors}}.dump();
        return root / (prefix + ".txt");
    }

    /// Starts the program on SCRIPT; its standard output is the returned pipe's read end.
    std::pair<pid_t, int> start(const fs::path& script) {
        int out[2];
        EXPECT_EQ(::pipe(out), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args{PLAYTOWN_BINARY, "--headless",
                                      "--script",      script.string(),
                                      "--scenes",      (root / "scenes").string(),
                                      "--data-dir",    (root / "data").string()};
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        pid_t pid = -1;
        const int failed = posix_spawn(&pid, PLAYTOWN_BINARY, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        if (failed != 0 || pid <= 0) {
            // The test stops here: a kill of pid -1 would reach every process of the user.
            ::close(out[0]);
            throw std::runtime_error(std::string("cannot start " PLAYTOWN_BINARY ": ") +
                                     std::strerror(failed));
        }
        return {pid, out[0]};
    }

    /// Reads whole lines from FD until COUNT have come (or the output ends); returns how many came.
    static int readLines(int fd, int count) {
        int lines = 0;
        char c = 0;
        while (lines < count && ::read(fd, &c, 1) == 1) {
            lines += c == '\n' ? 1 : 0;
        }
        return lines;
    }

    /// The store file as JSON: it must parse whole and hold only integers.
    nlohmann::json storeFile() {
        std::ifstream in(root / "data" / "settings.json");
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        EXPECT_TRUE(doc.is_object()) << text;
        for (const auto& [key, value] : doc.items()) {
            EXPECT_TRUE(value.is_number_integer()) << key;
        }
        return doc;
    }

    const testkit::TempDir tmp{"store-kill"};
    const fs::path root = tmp.path();
};

TEST_F(StoreProcessTest, KilledAtAnyMomentTheStoreReadsBackWholeWithEveryFinishedWrite) {
    std::mt19937 random(8);
    std::set<std::string> finished;
    std::set<std::string> underWay; // each run's write that may have landed as it died, unreported
    for (int run = 0; run < 25; ++run) {
        const std::string prefix = "r" + std::to_string(run) + "lock";
        const auto [pid, out] = start(scenario(prefix));
        const int target = std::uniform_int_distribution<int>(1, kLocks)(random);
        int done = readLines(out, target);
        // A moment inside the next write: right away, or a little later.
        if (const int wait = std::uniform_int_distribution<int>(-300, 300)(random); wait > 0) {
            ::usleep(static_cast<useconds_t>(wait));
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        done += readLines(out, kLocks); // what it printed before it died: those writes finished too
        ::close(out);
        for (int k = 0; k < done; ++k) {
            finished.insert(prefix + std::to_string(k));
        }
        SCOPED_TRACE("run " + std::to_string(run) + ", killed after " + std::to_string(done) + " writes");
        const nlohmann::json doc = storeFile();
        for (const auto& key : finished) {
            EXPECT_EQ(doc.value(key, 0), 1) << key;
        }
        underWay.insert(prefix + std::to_string(done));
        for (const auto& [key, value] : doc.items()) {
            EXPECT_TRUE(finished.contains(key) || underWay.contains(key)) << key; // nothing else
        }
    }
    for (const auto& entry : fs::directory_iterator(root / "data")) {
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    }
}

TEST_F(StoreProcessTest, TwoProgramsOnOneDataFolderLoseNoEntryOfEither) {
    const auto [a, outA] = start(scenario("a"));
    const auto [b, outB] = start(scenario("b"));
    EXPECT_EQ(readLines(outA, kLocks + 1), kLocks);
    EXPECT_EQ(readLines(outB, kLocks + 1), kLocks);
    for (pid_t pid : {a, b}) {
        int status = -1;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ::close(outA);
    ::close(outB);
    const nlohmann::json doc = storeFile();
    EXPECT_EQ(doc.size(), 2U * kLocks);
    for (int k = 0; k < kLocks; ++k) {
        EXPECT_EQ(doc.value("a" + std::to_string(k), 0), 1) << k;
        EXPECT_EQ(doc.value("b" + std::to_string(k), 0), 1) << k;
    }
    for (const auto& entry : fs::directory_iterator(root / "data")) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("settings.json.tmp")) << entry.path();
    }
}

} // namespace
