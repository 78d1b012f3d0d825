// Scenario lines the runner refuses: each stops the run with `FILE:LINE: message`, exit status 2,
// and a message of one short line whatever the line holds.

#include "app/runner/Runner.h"
#include "app/window/DesktopPlatform.h"
#include "host/internal/Engine.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs scenario scripts in memory and checks the exit status and the two output streams they
// leave. `runScript` builds the platform, engine and runner anew for each script, following a
// `RunSetup` that can change the scenes folder, the limit on a step and the platform. A table test
// pairs a refused line with its message, after one line that brings the run to the state the
// refusal needs. Two more tests cover the other side: values on the edge of their ranges, and the
// number of fingers held down at once.
const std::filesystem::path kFixtures = testkit::fixtures();

struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

/// How a run is set up besides its script.
struct RunSetup {
    std::filesystem::path scenes = kFixtures / "scenes";
    // Infinity leaves the run without a limit of its own, so only the fixed range of the `step`
    // command applies.
    double maxStepSeconds = std::numeric_limits<double>::infinity();
    bool realPlatform = false; ///< the desktop's platform instead of the simulated one
};

Outcome runScript(const std::string& text, const RunSetup& setup = {}) {
    // Built for each run but handed to the engine only when `realPlatform` is set; otherwise the
    // engine gets a null pointer and simulates. It is declared before the engine so that it
    // outlives it, and its link callback does nothing, so no test run opens a page.
    app::DesktopPlatform desktop([](const std::string&) {});
    host::Engine engine(
        host::EngineOptions(setup.scenes, kFixtures / "assets", {}, setup.realPlatform ? &desktop : nullptr));
    std::istringstream script(text);
    std::ostringstream out;
    std::ostringstream err;
    app::Runner runner(engine, out, err);
    // Has to be set before `run`, which plays the whole script in one call.
    runner.maxStepSeconds = setup.maxStepSeconds;
    const int status = runner.run(script, "t.txt");
    return {status, out.str(), err.str()};
}

// Every message the runner stops a run with, each from a line of the kind that earns it. Each row's
// line comes second, after BEFORE (a setup line by default, so the run has not started yet).
TEST(RunnerRefusal, EveryBadLineStopsTheRunWithItsMessage) {
    const std::string huge(60'000, '7');
    // The loader's messages begin with the full path of the scene file, which depends on where the
    // fixtures lie, so the expected text is put together at run time.
    const std::string fixtures = (kFixtures / "scenes").string();
    struct Row {
        const char* what;
        std::string line;
        // The text after `t.txt:2: `, without the newline; the loop adds both.
        std::string message;
        std::string before = "clock 10:00:00";
        RunSetup setup = {};
    };
    // Many rows sit just past a limit. 4294967296 is 2^32, one more than the highest gate seed,
    // and would wrap to 0 in 32 bits; 4294967308 would wrap to hour 12. `step 6` is inside the
    // fixed range of 0 to 3600 but over that run's own limit of 5, so it gets the other message.
    // In the row for a game without its first scene, the clock line passes and `print store` is
    // the bad line itself: the unreadable `game.json` comes up only there.
    const std::vector<Row> rows = {
        // the line itself
        {"an unknown command", "jump Canvas 3", "unknown command 'jump'"},
        {"a huge command, quoted short", "x" + huge,
         "unknown command 'x777777777777777777777777777777777777777... (60001 bytes)'"},
        {"text after a NUL byte", std::string("print store\0step 5", 18), "a NUL byte in the line"},
        {"a line longer than any scenario's", "# " + std::string(1 << 17, 'c'),
         "a line longer than 65536 bytes"},
        // too few or too many words for the command
        {"load without a scene", "load", "usage: load SCENE"},
        {"press without a path", "press", "usage: press PATH"},
        {"call without a method", "call Boy1 Character", "usage: call PATH CLASS METHOD"},
        {"drag without a point", "drag Boy1 5", "usage: drag PATH X Y [X Y ...]"},
        {"grab without a point", "grab Boy1", "usage: grab PATH X Y"},
        {"move without a point", "move Boy1", "usage: move PATH X Y"},
        {"release without a path", "release", "usage: release PATH"},
        {"tap with three numbers", "tap 1 2 3", "usage: tap X Y"},
        {"swipe with one point", "swipe 1 2", "usage: swipe X Y X Y [X Y ...]"},
        {"step without a time", "step", "usage: step SECONDS"},
        {"pause with a word after it", "pause now", "usage: pause"},
        {"resume with a word after it", "resume now", "usage: resume"},
        {"back with a word after it", "back twice", "usage: back"},
        {"network without a word", "network", "usage: network on|off"},
        {"clock twice", "clock 1:00:00 2:00:00", "usage: clock HH:MM:SS"},
        {"ads without a word", "ads", "usage: ads ok|fail|never|delay SECONDS|close|reward"},
        {"print without a path", "print", "usage: print PATH|slots|score|ads|store|gate|frame|words"},
        {"log with a word after it", "log all", "usage: log"},
        {"finger without what it does", "finger 1",
         "usage: finger N down X Y | finger N move X Y | finger N up"},
        // words that are not what the command takes
        {"a time that is no number", "step soon", "step must be a number, not 'soon'"},
        {"a point that is no number", "swipe 1 2 x 4", "X must be a number, not 'x'"},
        {"a huge token, quoted short", "step " + huge,
         "step takes from 0 to 3600 seconds, not '7777777777777777777777777777777777777777... (60000 "
         "bytes)'"},
        {"a drag of nothing but numbers", "drag 1 2 3 4", "drag needs an object path"},
        {"a drag with no point after the path", "drag Boy One Two", "drag needs PATH X Y [X Y ...]"},
        {"a grab with two points", "grab Boy1 1 2 3 4", "grab needs PATH X Y"},
        {"a swipe with half a point", "swipe 1 2 3 4 5", "swipe needs X Y pairs"},
        {"a finger that hops", "finger 1 hop 3 4",
         "usage: finger N down X Y | finger N move X Y | finger N up"},
        {"network neither on nor off", "network maybe", "network takes on or off"},
        {"an hour past 32 bits", "clock 4294967308:00:00",
         "clock takes a time of day HH:MM:SS, not '4294967308:00:00'"},
        {"a minute past the hour", "clock 12:60:00", "clock takes a time of day HH:MM:SS, not '12:60:00'"},
        {"a clock with a tail", "clock 12:00:00x", "clock takes a time of day HH:MM:SS, not '12:00:00x'"},
        {"a clock with a sign", "clock 12:-1:00", "clock takes a time of day HH:MM:SS, not '12:-1:00'"},
        {"ads asked for something else", "ads maybe",
         "ads takes ok, fail, never, delay SECONDS, close or reward"},
        {"ads close with a word after it", "ads close now",
         "ads takes ok, fail, never, delay SECONDS, close or reward"},
        {"an advert that never loads", "ads delay 1e12",
         "ads delay takes from 0 to 3600 seconds, not '1e12'"},
        {"gate without its seed", "gate seed", "usage: gate seed N"},
        {"a gate seed past 32 bits", "gate seed 4294967296",
         "gate seed takes a whole number from 0 to 4294967295, not '4294967296'"},
        {"a gate seed with a sign", "gate seed -1",
         "gate seed takes a whole number from 0 to 4294967295, not '-1'"},
        {"a gate without its seed's word", "gate see 1", "usage: gate seed N"},
        {"a load that takes negative time", "ads delay -1",
         "ads delay takes from 0 to 3600 seconds, not '-1'"},
        // times the run cannot step
        {"a negative step", "step -1", "step takes from 0 to 3600 seconds, not '-1'"},
        {"a step past the range of simulated time", "step 1e300",
         "step takes from 0 to 3600 seconds, not '1e300'"},
        {"a step of sixty days", "step 1000000000", "step takes from 0 to 3600 seconds, not '1000000000'"},
        {"a step just past an hour", "step 3600.001", "step takes from 0 to 3600 seconds, not '3600.001'"},
        // points and fingers
        {"a tap far off the view", "tap 1e6 5", "X takes from -100000 to 100000 pixels, not '1e6'"},
        {"a swipe point far below", "swipe 1 2 3 -100001",
         "Y takes from -100000 to 100000 pixels, not '-100001'"},
        {"finger nought", "finger 0 down 1 2", "finger takes a whole number from 1 to 1000000000, not '0'"},
        {"a finger past its counter", "finger 10000000000 up",
         "finger takes a whole number from 1 to 1000000000, not '10000000000'"},
        {"a finger with a fraction", "finger 1.5 down 3 4",
         "finger takes a whole number from 1 to 1000000000, not '1.5'"},
        {"a step past this run's own limit",
         "step 6",
         "step is limited to 5 seconds here",
         "clock 10:00:00",
         {.maxStepSeconds = 5}},
        // what the scene has not
        {"an object no scene has", "press Nobody", "no object 'Nobody'", "load character_town"},
        {"control bytes in a path", "press \x1b[2J", "no object '\\x1b[2J'"},
        {"a call on an object without that script", "call Canvas Character SceneGetChange",
         "'Canvas' has no script Character", "load runner_start"},
        {"a call of a method the class has not", "call Boy1 Character Fly", "Character has no method Fly",
         "load character_town"},
        {"a move of a character nobody holds", "move Boy1 1 2", "'Boy1' is not held (grab it first)",
         "load character_town"},
        {"a release of a character nobody holds", "release Boy1", "'Boy1' is not held (grab it first)",
         "load character_town"},
        {"a finger that never went down", "finger 9 up", "finger 9 is not down"},
        // scene files the loader refuses
        {"a scene the loader refuses", "load runner_broken",
         fixtures + "/runner_broken.json: Canvas/a: another child of Canvas has this name"},
        {"a game without its first scene's name",
         "print store",
         fixtures + "/templates/game.json: /: cannot read the file",
         "clock 10:00:00",
         {.scenes = kFixtures / "scenes" / "templates"}},
        // a run on the desktop's own platform
        {"the network of a real platform",
         "network off",
         "this run has a real platform: network and clock cannot be simulated",
         "load runner_start",
         {.realPlatform = true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row has its own run, so a scene, clock or finger from one row cannot reach the
        // next. The closing `print store` is the witness: it should print only if the runner
        // failed to stop.
        const Outcome run = runScript(row.before + "\n" + row.line + "\nprint store\n", row.setup);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "t.txt:2: " + row.message + "\n");
        // Holds for the line before as well: neither a clock nor a load line may print anything,
        // or this check would fail for the wrong reason.
        EXPECT_EQ(run.out, "") << "the run went on past the bad line";
    }
}

TEST(RunnerRefusal, TheEdgesOfEachRangeStillRun) {
    // One script takes in both ends of the gate seed and of the pixel range, the highest finger
    // number, the longest advert delay and a step of no time at all. `0:0:0` shows that the parts
    // of a time need not have two digits. Neighbouring literals join into one text, so the space
    // after `gate seed` has to stay.
    const Outcome run = runScript("clock 23:59:59\nclock 0:0:0\nads delay 3600\ngate seed "
                                  "4294967295\ngate seed 0\nstep 0\nstep 0.5\ntap -100000 100000\n"
                                  "finger 1000000000 down 5 5\nfinger 1000000000 up\n");
    // On failure the runner's own message is shown, which names the line of the script that was
    // refused.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
}

// A finger that never comes up stays down; a touch screen has ten, so twenty is the most a run
// holds at once, and the one past it is refused at its own line.
TEST(RunnerRefusal, AtMostTwentyFingersAreDownAtOnce) {
    std::string script = "load character_town\n";
    for (int i = 1; i <= 20; ++i) {
        script += "finger " + std::to_string(i) + " down 5 5\n";
    }
    // Lifting finger 3 leaves 19 down, and finger 99 makes it 20 again. That is the 21st press of
    // the script, so the limit has to count the fingers held now, not the presses so far, and it
    // does not depend on the finger's number.
    const Outcome twenty = runScript(script + "finger 3 up\nfinger 99 down 5 5\n");
    EXPECT_EQ(twenty.status, 0) << twenty.err;
    // The same twenty with none lifted, so this press would be the twenty-first held at once.
    const Outcome more = runScript(script + "finger 21 down 5 5\n");
    EXPECT_EQ(more.status, 2);
    EXPECT_EQ(more.err, "t.txt:22: at most 20 fingers are down at once\n");
}

} // namespace
