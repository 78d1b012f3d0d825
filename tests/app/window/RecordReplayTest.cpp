// `--record`: a session played in the window with real SDL events (mouse, fingers, focus, keys)
// is written as a scenario, and the headless runner replays it to the same state: every object
// of the scene, the store and the log, as `print` and `log` show them. The test command also runs
// the finger session on a real X server (`record_replay.x11`, under xvfb-run).

#include "support/WindowTest.h"

#include "app/Options.h"
#include "app/runner/Dump.h"
#include "app/runner/Runner.h"
#include "host/Log.h"
#include "host/Object.h"
#include "host/internal/Engine.h"
#include "host/internal/Store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

/// A window over the game's scenes and a data folder of DIR's, recording into RECORDING, that asks
/// the gate's sums as the game runs it: the recording chooses the seed.
app::WindowSetup recordingWindow(const TempDir& dir, const std::filesystem::path& recording) {
    app::WindowSetup s = testkit::setupFor(dir.path() / "window-data");
    s.options.scenesDir = kGame / "scenes";
    s.options.assetsDir = kGame / "assets";
    s.options.record = recording;
    s.gateSeed.reset();
    return s;
}

/// The back key, as a phone's back button or Escape sends it.
void pressBack() {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
}

std::string readRecording(const std::filesystem::path& recording) {
    std::ifstream in(recording);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Replays SCENARIO headless over a fresh DATA folder and expects `print` of each of PATHS, the
/// store and the log to show PLAYED, as the window showed them.
void expectReplay(const std::string& scenario, const std::vector<std::string>& paths,
                  const std::string& played, const std::filesystem::path& data) {
    std::string script = scenario;
    for (const auto& p : paths) {
        script += "print " + p + "\n";
    }
    script += "print store\nlog\n";
    std::istringstream replay(script);
    std::ostringstream out;
    std::ostringstream err;
    host::EngineOptions options(kGame / "scenes", kGame / "assets");
    options.dataDir = data;
    host::Engine engine(options);
    app::Runner runner(engine, out, err);
    ASSERT_EQ(runner.run(replay, "session.txt"), 0) << err.str() << "the recording:\n" << scenario;
    EXPECT_EQ(out.str(), played) << "the recording:\n" << scenario;
}

TEST(RecordReplay, AWindowSessionReplaysHeadlessToTheSameState) {
    TempDir dir("record");
    const auto recording = dir.path() / "session.txt";
    std::string played;
    std::vector<std::string> paths;
    {
        app::WindowFrontEnd w(recordingWindow(dir, recording));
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
        pressBack(); // the advert closes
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

    const std::string scenario = readRecording(recording);
    for (const char* kind : {"gate seed ", "step ", "tap ", "swipe ", "finger ", "pause", "resume", "back"}) {
        EXPECT_NE(scenario.find(std::string("\n") + kind), std::string::npos) << kind << " in:\n" << scenario;
    }
    expectReplay(scenario, paths, played, dir.path() / "replay-data");
}

/// A finger's whole way in the window: down at FROM, a move a frame through each of VIA, up at the
/// last. FRAMES runs the window's frames between.
template <typename Frames>
void fingerWay(SDL_Window* win, SDL_FingerID finger, host::Vec2 from, const std::vector<host::Vec2>& via,
               Frames&& frames) {
    pushFinger(win, SDL_FINGERDOWN, finger, from.x, from.y);
    frames(1);
    for (const host::Vec2 p : via) {
        pushFinger(win, SDL_FINGERMOTION, finger, p.x, p.y);
        frames(1);
    }
    const host::Vec2 last = via.empty() ? from : via.back();
    pushFinger(win, SDL_FINGERUP, finger, last.x, last.y);
}

// A child's session by finger, as a touch screen sends it: from the menu to the house on the map,
// two boys dragged onto the sofa over several frames, a cookie carried into a hand, the lamp
// pressed, the places panel, the gate answered on its keys and a switch of the grown-ups' corner.
// Every drag picks something up, so each finger's way must come back as one down, its moves and
// one up. Under xvfb-run (the `record_replay.x11` test) the window is a real X11 one.
TEST(RecordReplay, AFingerSessionWithDragsReplaysToTheSameKidsPropsAndStore) {
    if (const char* driver = std::getenv("PLAYTOWN_EXPECT_VIDEO_DRIVER")) {
        testkit::headlessDrivers();
        ASSERT_EQ(SDL_VideoInit(nullptr), 0) << SDL_GetError();
        const std::string got = SDL_GetCurrentVideoDriver();
        SDL_VideoQuit();
        ASSERT_EQ(got, driver) << "the run was meant for a real X server";
    }
    TempDir dir("record-fingers");
    const auto recording = dir.path() / "session.txt";
    std::string played;
    std::vector<std::string> paths;
    {
        app::WindowSetup s = recordingWindow(dir, recording);
        s.visible = true;
        app::WindowFrontEnd w(s);
        host::Engine& engine = w.engine();
        ASSERT_TRUE(engine.loadScene(engine.loader().firstScene()));
        const auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                ASSERT_TRUE(w.pumpEvents());
                w.frame();
                w.present();
            }
        };
        SDL_Window* win = w.window();
        SDL_FingerID finger = 10;
        const auto tap = [&](host::Vec2 at) {
            fingerWay(win, ++finger, at, {}, frames);
            frames(2);
        };
        const auto drag = [&](host::Vec2 from, const std::vector<host::Vec2>& via) {
            fingerWay(win, ++finger, from, via, frames);
            frames(90); // it falls and lands
        };
        frames(240); // the app-open advert comes up after 2.5 s, its close works after 1 s
        pressBack();
        frames(120);     // the menu's loading panel is gone
        tap({640, 392}); // Play: the map
        frames(60);
        ASSERT_EQ(engine.sceneName(), "Selection");
        tap({549, 200}); // the house
        frames(60);
        ASSERT_EQ(engine.sceneName(), "house");
        tap({51, 155}); // the boys' list
        frames(30);
        drag({176, 168}, {{220, 220}, {300, 320}, {400, 400}, {460, 460}, {502, 500}}); // Boy1 onto the sofa
        tap({51, 155});
        frames(30);
        drag({272, 168}, {{350, 260}, {450, 350}, {500, 400}, {560, 450}, {587, 480}});  // Boy2 beside him
        drag({1013, 269}, {{900, 280}, {800, 290}, {700, 300}, {600, 380}, {520, 460}}); // the cookie
        tap({773, 509});                                                                 // the lamp
        frames(30);
        tap({1229, 125}); // the map button: the places panel
        frames(30);
        tap({1019, 493}); // its gear: the gate
        ASSERT_TRUE(engine.gate().showing());
        for (const int action : engine.gate().answer()) {
            const auto& keys = engine.gate().keys();
            const auto k =
                std::find_if(keys.begin(), keys.end(), [&](const auto& key) { return key.action == action; });
            ASSERT_NE(k, keys.end());
            tap({k->x + k->w / 2, k->y + k->h / 2});
        }
        ASSERT_FALSE(engine.gate().showing());
        const std::string corner = "Canvas/Menu/grid/Parents/panel/";
        tap(testkit::screenOf(*engine.find(corner + "music")));
        tap(testkit::screenOf(*engine.find(corner + "corner close")));
        frames(120);
        ASSERT_EQ(engine.store().get("music"), 0) << "the corner's switch was not pressed";
        // What the session did, so that the replay is compared over it.
        EXPECT_EQ(engine.find("Boy1")->parent()->name(), "chair1");
        EXPECT_EQ(engine.find("Boy2")->parent()->name(), "chair2");
        EXPECT_EQ(engine.find("cookie")->parent()->name(), "handcol1"); // Boy1's hand
        paths = objectPaths(engine);
        played = stateOf(engine, paths);
        w.recorder()->finish();
    }
    const std::string scenario = readRecording(recording);
    EXPECT_NE(scenario.find("\nfinger "), std::string::npos) << scenario;
    expectReplay(scenario, paths, played, dir.path() / "replay-data");
}

} // namespace
