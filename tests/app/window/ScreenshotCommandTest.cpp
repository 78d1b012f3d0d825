// `playtown --script FILE --screenshot OUT.png` and `--screenshot-every SECONDS DIR`, run as the
// real program with no display at all: it falls back to the offscreen driver by itself.

#include "support/WindowTest.h"

#include <SDL_image.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <tuple>

// Starts the built game as a child process with a script file, waits for it to end, then checks
// its exit status, its output and the PNG files it wrote. The fixture writes the script and builds
// the common arguments, each test appends its own screenshot option, and runGame does the launch.
// What a test writes, the captured stdout and stderr included, goes under the fixture's dir.
extern char** environ;

namespace {

using namespace testkit;

// The status is the program's exit code; it stays -1 when the launch failed and is -1 when a
// signal ended the program.
struct GameRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// Runs the game with ARGS and an environment without any display.
GameRun runGame(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view v(*e);
        if (!v.starts_with("DISPLAY=") && !v.starts_with("WAYLAND_DISPLAY=") &&
            !v.starts_with("SDL_VIDEODRIVER=")) {
            env.emplace_back(v);
        }
    }
    // The pointers are taken only once env is complete: a vector that grows moves its strings,
    // which would leave earlier pointers dangling. The same holds for argvStore and argv below,
    // and both pointer lists must end in a null.
    std::vector<char*> envp;
    for (auto& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    std::vector<std::string> argvStore{PLAYTOWN_BINARY};
    argvStore.insert(argvStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argvStore) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    // With files instead of pipes the parent can simply wait: the child cannot block on a full
    // pipe, and the files are read after it has ended.
    const auto outFile = dir / "stdout.txt";
    const auto errFile = dir / "stderr.txt";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    GameRun run;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    run.out = slurp(outFile);
    run.err = slurp(errFile);
    return run;
}

class ScreenshotCommandTest : public ::testing::Test {
protected:
    std::vector<std::string> args(const std::filesystem::path& script) {
        return {"--script",   script.string(),
                "--scenes",   (fixtures() / "scenes").string(),
                "--assets",   (fixtures() / "assets").string(),
                "--data-dir", (dir.path() / "data").string()};
    }
    std::filesystem::path script(const std::string& text) {
        const auto file = dir.path() / "scenario.txt";
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the game is started.
        std::ofstream(file) << text;
        return file;
    }
    TempDir dir{"window-screenshot"};
};

TEST_F(ScreenshotCommandTest, WritesTheLastFrameOfTheScenario) {
    const auto shotFile = dir.path() / "shots" / "last.png";
    auto a = args(script("load window_layout\nstep 0.5\nprint second\n"));
    a.insert(a.end(), {"--screenshot", shotFile.string()});
    const GameRun run = runGame(a, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("\"name\":\"second\""), std::string::npos) << run.out;

    const app::SurfacePtr shot(IMG_Load(shotFile.c_str()));
    ASSERT_TRUE(shot) << IMG_GetError();
    ASSERT_EQ(shot->w, 1280);
    ASSERT_EQ(shot->h, 720);
    // A loaded PNG may come in one of several pixel layouts; converting it gives pixel() the same
    // one each time.
    const app::SurfacePtr rgba(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
    for (auto [x, y, want] :
         {std::tuple{-700.0, 0.0, Rgb{0, 255, 0}}, std::tuple{-530.0, 0.0, Rgb{0, 0, 255}},
          std::tuple{-470.0, 0.0, Rgb{255, 0, 0}}, std::tuple{-1100.0, -600.0, kBackground}}) {
        const host::Vec2 p = canvasToScreen(x, y);
        EXPECT_EQ(pixel(rgba.get(), int(p.x), int(p.y)), want) << "canvas " << x << ", " << y;
    }
    EXPECT_FALSE(std::filesystem::exists(shotFile.string() + ".tmp"));
}

TEST_F(ScreenshotCommandTest, WritesAFrameAtEveryIntervalOfSimulatedTime) {
    const auto frames = dir.path() / "frames";
    auto a = args(script("load window_motion\nstep 1\n"));
    a.insert(a.end(), {"--screenshot-every", "0.25", frames.string()});
    const GameRun run = runGame(a, dir.path());
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(frames)) {
        names.push_back(e.path().filename().string());
    }
    // Directory iteration has no defined order.
    std::sort(names.begin(), names.end());
    // One simulated second is 60 frames, so an interval of 0.25 falls on every 15th. Comparing the
    // whole list also rules out extra files, such as one for frame 0.
    EXPECT_EQ(names, (std::vector<std::string>{"frame-000015.png", "frame-000030.png", "frame-000045.png",
                                               "frame-000060.png"}));
}

TEST_F(ScreenshotCommandTest, ABadLineStillFailsTheRunAsWithoutAWindow) {
    auto a = args(script("load window_layout\nfly away\n"));
    a.insert(a.end(), {"--screenshot", (dir.path() / "bad.png").string()});
    const GameRun run = runGame(a, dir.path());
    // The bad line is the script's second, hence the 2 after the file name below. An exit status
    // of 2 also tells this failure from a crash or a failed launch, which give -1.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("scenario.txt:2:"), std::string::npos) << run.err;
}

} // namespace
