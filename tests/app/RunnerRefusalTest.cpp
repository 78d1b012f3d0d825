// Scenario lines the runner refuses: each stops the run with `FILE:LINE: message`, exit status 2,
// and a message of one short line whatever the line holds.

#include "app/Runner.h"
#include "host/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Feeds short scripts to a runner over a fresh engine and compares what comes out with what is
// expected. `runScript` turns a script's text into an `Outcome` of exit status, output and error
// text, and both tests judge a run by that alone. One test walks a table of lines the runner must
// refuse, one run for each; the other puts accepted edge values into a single script.
const std::filesystem::path kFixtures = std::filesystem::path(PLAYTOWN_TEST_DIR) / "fixtures";

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

Outcome runScript(const std::string& text) {
    host::Engine engine(host::EngineOptions(kFixtures / "scenes", kFixtures / "assets"));
    std::istringstream script(text);
    std::ostringstream out;
    std::ostringstream err;
    // The streams are declared before the runner that is given them, so they are still there when
    // it is destroyed.
    app::Runner runner(engine, out, err);
    const int status = runner.run(script, "t.txt");
    return {status, out.str(), err.str()};
}

TEST(RunnerRefusal, OutOfRangeLinesStopTheRunWithAShortMessage) {
    const std::string huge(60'000, '7');
    struct Row {
        const char* what;
        std::string line;
        std::string message;
    };
    // 4294967308 is 2^32 + 12, so an hour cut to 32 bits would pass for 12. The NUL row gives its
    // length, 11 + 1 + 6 = 18, since a plain literal would end at the NUL. The huge command is `x`
    // and 60000 digits, hence 60001 bytes.
    const std::vector<Row> rows = {
        {"a step past the range of simulated time", "step 1e300", "step takes at most 1000000000 seconds"},
        {"a step just past the limit", "step 1000000001", "step takes at most 1000000000 seconds"},
        {"a negative step", "step -1", "step needs a time of 0 seconds or more"},
        {"an hour past 32 bits", "clock 4294967308:00:00",
         "clock takes a time of day HH:MM:SS, not '4294967308:00:00'"},
        {"a minute past the hour", "clock 12:60:00", "clock takes a time of day HH:MM:SS, not '12:60:00'"},
        {"a clock with a tail", "clock 12:00:00x", "clock takes a time of day HH:MM:SS, not '12:00:00x'"},
        {"a clock with a sign", "clock 12:-1:00", "clock takes a time of day HH:MM:SS, not '12:-1:00'"},
        {"an advert that never loads", "ads delay 1e12", "ads delay takes from 0 to 1000000000 seconds"},
        {"text after a NUL byte", std::string("print store\0step 5", 18), "a NUL byte in the line"},
        {"a huge token, quoted short", "step " + huge,
         "SECONDS must be a number, not '7777777777777777777777777777777777777777... (60000 bytes)'"},
        {"a huge command", "x" + huge,
         "unknown command 'x777777777777777777777777777777777777777... (60001 bytes)'"},
        {"control bytes in a path", "press \x1b[2J", "no object '\\x1b[2J'"},
        {"a finger that never went down", "finger 9 up", "finger 9 is not down"},
        {"a finger that hops", "finger 1 hop 3 4",
         "usage: finger N down X Y | finger N move X Y | finger N up"},
        {"a line longer than any scenario's", "# " + std::string(1 << 17, 'c'),
         "a line longer than 65536 bytes"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Outcome run = runScript("clock 10:00:00\n" + row.line + "\nprint store\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "t.txt:2: " + row.message + "\n");
        EXPECT_EQ(run.out, "") << "the run went on past the bad line";
    }
}

TEST(RunnerRefusal, TheEdgesOfEachRangeStillRun) {
    const Outcome run = runScript("clock 23:59:59\nclock 0:0:0\nads delay 1000000000\nstep 0\nstep 0.5\n");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

} // namespace
