// `--record`: a session played in the window with real SDL events (mouse, fingers, focus, keys)
// is written as a scenario, and the headless runner replays it to the same state: every object
// of the scene, the store and the log, as `print` and `log` show them.

#include "support/WindowTest.h"

#include "app/Dump.h"
#include "app/Options.h"
#include "app/Runner.h"
#include "host/Log.h"
#include "host/Object.h"
#include "host/internal/Engine.h"
#include "host/internal/Store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testkit::pushFinger;
using testkit::pushMouse;
using testkit::TempDir;

const std::filesystem::path kGame = testkit::game();

std::string line(const app::Json& j) {
    return j.dump(-1, ' ', false, app::Json::error_handler_t::replace);
}

/// The `print` lines of every object of the scene (and the kept ones), in a stable order.
std::vector<std::string> objectPaths(const host::Engine& engine) {
    std::vector<std::string> paths;
    engine.forEachObject([&](host::Object& o) { paths.push_back(o.path()); });
    return paths;
}

/// What `print PATH` for each of PATHS, `print store` and `log` show of ENGINE now.
std::string stateOf(host::Engine& engine, const std::vector<std::string>& paths) {
    std::string out;
    for (const auto& p : paths) {
        const host::Object* o = engine.find(p);
        out += (o != nullptr ? line(app::dumpObject(*o)) : line(app::Json{{"missing", p}})) + "\n";
    }
    out += line(app::dumpStore(engine.store())) + "\n";
    for (const auto& l : engine.log().takeUnread()) {
        out += l + "\n";
    }
    return out;
}

TEST(RecordReplay, AWindowSessionReplaysHeadlessToTheSameState) {
    TempDir dir("record");
    const auto recording = dir.path() / "session.txt";
    std::string played;
    std::vector<std::string> paths;
    {
        app::WindowSetup s = testkit::setupFor(dir.path() / "window-data");
        s.options.scenesDir = kGame / "scenes";
        s.options.assetsDir = kGame / "assets";
        s.options.record = recording;
        s.gateSeed.reset(); // as the game runs it: the recording chooses the seed
        app::WindowFrontEnd w(s);
        host::Engine& engine = w.engine();
        engine.log().takeUnread();
        // As `play` starts the game.
        ASSERT_TRUE(engine.loadScene(engine.loader().firstScene()));
        const auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                ASSERT_TRUE(w.pumpEvents());
                w.frame();
            }
        };
        SDL_Window* win = w.window();
        frames(240); // the menu comes up; the app-open advert shows after 2.5 s, its close works after 1 s
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&key); // back: the advert closes
        frames(30);
        // The grown-ups' corner through the gate, once the menu is up, its answer typed on the
        // keyboard: the replay asks the same sum and taps the keys typed.
        frames(90);
        pushMouse(win, SDL_MOUSEBUTTONDOWN, 59, 125); // the gear
        pushMouse(win, SDL_MOUSEBUTTONUP, 59, 125);
        frames(2);
        ASSERT_TRUE(engine.gate().showing());
        for (const int action : engine.gate().answer()) {
            SDL_Event typed{};
            typed.type = SDL_KEYDOWN;
            typed.key.keysym.sym = action == host::ParentalGate::kEnter ? SDLK_RETURN : SDLK_0 + action;
            SDL_PushEvent(&typed);
            frames(1);
        }
        frames(10);
        ASSERT_FALSE(engine.gate().showing());
        ASSERT_TRUE(engine.find("Canvas/Parents/panel")->activeSelf());
        pushMouse(win, SDL_MOUSEBUTTONDOWN, 981, 131); // the corner's close
        pushMouse(win, SDL_MOUSEBUTTONUP, 981, 131);
        frames(10);
        pushMouse(win, SDL_MOUSEBUTTONDOWN, 640, 400); // a press in the middle of the menu
        pushMouse(win, SDL_MOUSEBUTTONUP, 640, 400);
        frames(90);
        // A finger that drags across several frames, and one that swipes within one.
        pushFinger(win, SDL_FINGERDOWN, 3, 300, 500);
        frames(2);
        for (int i = 1; i <= 5; ++i) {
            pushFinger(win, SDL_FINGERMOTION, 3, 300 + 60 * i, 500 - 30 * i);
            frames(1);
        }
        pushFinger(win, SDL_FINGERUP, 3, 600, 350);
        pushMouse(win, SDL_MOUSEBUTTONDOWN, 900, 600);
        pushMouse(win, SDL_MOUSEMOTION, 960, 560);
        pushMouse(win, SDL_MOUSEMOTION, 1000, 500);
        pushMouse(win, SDL_MOUSEBUTTONUP, 1000, 500);
        frames(60);
        // The window loses focus and comes back.
        SDL_Event focus = testkit::windowEvent(win, SDL_WINDOWEVENT_FOCUS_LOST);
        SDL_PushEvent(&focus);
        frames(10);
        focus = testkit::windowEvent(win, SDL_WINDOWEVENT_FOCUS_GAINED);
        SDL_PushEvent(&focus);
        frames(120);
        paths = objectPaths(engine);
        played = stateOf(engine, paths);
        w.recorder()->finish();
    }

    std::ifstream in(recording);
    const std::string scenario{std::istreambuf_iterator<char>(in), {}};
    for (const char* kind : {"gate seed ", "step ", "tap ", "swipe ", "finger ", "pause", "resume", "back"}) {
        EXPECT_NE(scenario.find(std::string("\n") + kind), std::string::npos) << kind << " in:\n" << scenario;
    }

    std::string script = scenario;
    for (const auto& p : paths) {
        script += "print " + p + "\n";
    }
    script += "print store\nlog\n";
    std::istringstream replay(script);
    std::ostringstream out;
    std::ostringstream err;
    host::EngineOptions options(kGame / "scenes", kGame / "assets");
    options.dataDir = dir.path() / "replay-data";
    host::Engine engine(options);
    app::Runner runner(engine, out, err);
    ASSERT_EQ(runner.run(replay, "session.txt"), 0) << err.str();
    EXPECT_EQ(out.str(), played) << "the recording:\n" << scenario;
}

} // namespace
