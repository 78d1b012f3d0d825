// The game in a browser: the window front end on the page's canvas, run one frame at a time
// from the browser's animation frames (the page's main loop must return to the browser), with
// the web platform, the settings store in the browser's own storage and the advertising SDK's
// reports delivered from the main loop (a page that is not cross-origin isolated has no threads).
//
// The page's script (pre.js) mounts the browser's storage at kDataDir and fills it before main
// runs, and copies the store back whenever it has been written. A few functions are exported for
// the page and its test: what `print` of the scenario runner prints, loading a scene by name, and
// the browser's back (Escape arrives as a key, like the window's).

#include "app/Scripts.h"
#include "app/runner/Print.h"
#include "app/web/WebPlatform.h"
#include "app/window/WindowFrontEnd.h"
#include "host/Registry.h"
#include "host/internal/AdSdk.h"

#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kDataDir = "/playtown-data";
constexpr const char* kSessionFile = "/playtown-session.txt";
constexpr double kFrameMillis = 1000.0 / host::Engine::kFramesPerSecond;
/// Game time keeps real time: a tick runs every frame owed since the last one, so a slow device
/// draws fewer frames but its game's clock does not slow. Two bounds keep it from a spiral (steps
/// that take longer than the time they run, owing more at every tick): a tick stops stepping once
/// its steps took kStepBudgetMillis, leaving time to draw and answer touches, and the time owed is
/// never more than kMaxOwedMillis (beyond that, as after a stall of the browser, time is skipped
/// instead of raced).
constexpr double kStepBudgetMillis = 50;
constexpr double kMaxOwedMillis = 500;

struct WebGame {
    std::unique_ptr<app::WindowFrontEnd> frontEnd;
    double last = 0;     ///< browser milliseconds at the last tick
    double owed = 0;     ///< milliseconds not yet run as frames
    long ticks = 0;      ///< animation frames run
    long steps = 0;      ///< game frames run (kFrameMillis of game time each)
    long drawn = 0;      ///< animation frames that drew: only those whose frames changed the picture
    double workMs = 0;   ///< time the last tick spent on frames and drawing
    std::string printed; ///< the last answer of playtown_print, kept for the caller to read
};

WebGame* game = nullptr;

/// A point of the start on the browser's performance timeline ("playtown: WHAT"), where the
/// page's timing script and the browser's own profiler read where the start-up time goes.
void mark(const char* what) {
    EM_ASM({ performance.mark('playtown: ' + UTF8ToString($0)); }, what);
}

/// The page learns what it shows: the game's frames and when the first was shown (which takes
/// the page's loading screen away), the scene, the full-screen advert on screen (its kind, or "")
/// and whether it takes presses yet (not in its first second of game time), the work of the last
/// frame, the game frames run so far, and whether files are still arriving, with the scene that
/// waits for them.
void report() {
    host::Engine& engine = game->frontEnd->engine();
    const std::string& scene = engine.sceneName();
    const auto shown = engine.ads().screen().fullScreen;
    const char* advert = shown ? host::adFormatName(shown->format) : "";
    const std::string* waiting = engine.sceneWaiting();
    // The JavaScript below is not C++: clang-format would split its === and !==.
    // clang-format off
    EM_ASM(
        {
            const state = Module.playtown || (Module.playtown = {});
            if ($9 > 0 && state.firstFrameAt === undefined) {
                state.firstFrameAt = performance.now();
                if (Module.playtownStarted) {
                    Module.playtownStarted();
                }
            }
            state.frames = $0;
            state.scene = UTF8ToString($1);
            state.workMs = $2;
            state.paused = $3 !== 0;
            state.advert = UTF8ToString($4);
            state.advertSettled = $5 !== 0;
            state.steps = $6;
            state.filesArriving = $7 !== 0;
            state.sceneWaiting = UTF8ToString($8);
        },
        game->ticks, scene.c_str(), game->workMs, game->frontEnd->appPaused() ? 1 : 0, advert,
        shown && engine.ads().fullScreenSettled() ? 1 : 0, static_cast<double>(game->steps),
        engine.filesArriving() ? 1 : 0, waiting != nullptr ? waiting->c_str() : "", static_cast<double>(game->drawn));
    // clang-format on
}

void tick() {
    const bool first = game->ticks == 0;
    if (first) {
        mark("first tick");
    }
    app::WindowFrontEnd& fe = *game->frontEnd;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_WINDOWEVENT) {
            // A phone's page goes to the background by being hidden, which the page tells at
            // once (playtown_set_hidden): the browser runs no frame of a hidden page, so these
            // events would come only on its return. Focus means nothing there (a tap on the
            // address bar takes it, and the game is still in sight).
            switch (e.window.event) {
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_MINIMIZED:
                continue;
            default:
                break;
            }
        }
        fe.handle(e);
    }
    const double now = emscripten_get_now();
    game->owed += now - game->last;
    game->last = now;
    if (fe.appPaused()) {
        game->owed = 0;
    }
    game->owed = std::min(game->owed, kMaxOwedMillis);
    int frames = 0;
    while (game->owed >= kFrameMillis && (frames == 0 || emscripten_get_now() - now < kStepBudgetMillis)) {
        fe.frame();
        game->owed -= kFrameMillis;
        ++frames;
    }
    game->steps += frames;
    if (first) {
        mark("first steps run");
    }
    // A still page draws nothing: the browser's compositor keeps showing the last picture. A game
    // whose language's face has not arrived yet keeps the loading screen up until it has.
    if (fe.presentDue() && fe.readyToShow()) {
        fe.present();
        ++game->drawn;
        EM_ASM({ (Module.playtown || (Module.playtown = {})).drawn = $0; }, game->drawn);
        if (game->drawn == 1) {
            mark("first drawn");
        }
    }
    // Scenes and pictures are made ready ahead only in a tick that caught up with the time: what
    // is left of it is idle.
    if (game->owed < kFrameMillis) {
        fe.prepareAhead();
    }
    game->workMs = emscripten_get_now() - now;
    ++game->ticks;
    report();
}

/// The browser's languages, best first (`navigator.languages`, else `navigator.language`).
std::vector<std::string> browserLanguages() {
    // The list as one line of tags separated by newlines: its length first, then its bytes.
    EM_ASM({
        var n = typeof navigator == 'undefined' ? null : navigator;
        var langs = n && n.languages && n.languages.length ? n.languages
                    : n && n.language                      ? [n.language]
                                                           : [];
        Module.playtownLanguages = Array.prototype.join.call(langs, '\n');
    });
    const int bytes = EM_ASM_INT({ return lengthBytesUTF8(Module.playtownLanguages); });
    std::string list(static_cast<std::size_t>(bytes) + 1, '\0');
    EM_ASM({ stringToUTF8(Module.playtownLanguages, $0, $1); }, list.data(), bytes + 1);
    list.resize(static_cast<std::size_t>(bytes));
    std::vector<std::string> languages;
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        if (end > 0) {
            languages.emplace_back(rest.substr(0, end));
        }
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return languages;
}

} // namespace

extern "C" {

/// What the scenario runner's `print WHAT` prints (`app::print`), without its newline. The text
/// stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* playtown_print(const char* what) {
    game->printed = app::jsonLine(app::print(game->frontEnd->engine(), what));
    return game->printed.c_str();
}

/// The page is hidden (HIDDEN 1) or shown again (0): the game pauses or goes on, its sound with
/// it. Called by the page's script as the browser reports it, between frames.
EMSCRIPTEN_KEEPALIVE void playtown_set_hidden(int hidden) {
    if (game == nullptr || !game->frontEnd) {
        return;
    }
    game->frontEnd->setAppPaused(hidden != 0);
    game->last = emscripten_get_now();
    report();
}

/// The browser's back: closes the topmost thing open, as Escape does (`host::Input::back`).
EMSCRIPTEN_KEEPALIVE void playtown_back() {
    if (game == nullptr || !game->frontEnd) {
        return;
    }
    game->frontEnd->engine().input().back();
}

/// The browser will not keep the store's copies: WHY in words, or "" once it takes one again. The
/// grown-ups' corner says it (`SettingsStore::saveProblem`).
EMSCRIPTEN_KEEPALIVE void playtown_store_problem(const char* why) {
    if (game != nullptr && game->frontEnd) {
        game->frontEnd->engine().store().setKeepingProblem(why);
    }
}

/// The files the page fetched after the first ones are all in the file system.
EMSCRIPTEN_KEEPALIVE void playtown_files_arrived() {
    if (game != nullptr && game->frontEnd) {
        game->frontEnd->setFilesArriving(false);
    }
}

/// Asks for scene NAME, loaded at the end of the next frame as a script's request would be.
EMSCRIPTEN_KEEPALIVE void playtown_load(const char* name) {
    game->frontEnd->engine().requestScene(name);
}
}

int main() {
    mark("main");
    app::registerGameScripts(host::Registry::instance());
    app::WindowSetup setup;
    setup.options.scenesDir = "/scenes";
    setup.options.assetsDir = "/assets";
    setup.options.dataDir = kDataDir;
    // The session is recorded as in `playtown --record`, in the page's memory; the grown-ups'
    // corner downloads it.
    setup.options.record = kSessionFile;
    setup.makePlatform = [](app::DesktopPlatform::LogFn log) {
        return std::make_unique<app::WebPlatform>(std::move(log), kSessionFile);
    };
    setup.adWorkerThread = false;
    setup.options.languages = browserLanguages();
    static WebGame web;
    game = &web;
    try {
        web.frontEnd = std::make_unique<app::WindowFrontEnd>(setup);
    } catch (const std::exception& e) {
        std::cerr << "playtown: " << e.what() << '\n';
        return 1;
    }
    mark("engine made");
    host::Engine& engine = web.frontEnd->engine();
    // What the game wrote to its log while it was made (a damaged store found on reading it) is
    // on the page's console too, before everything after it.
    for (const std::string& line : engine.log().lines()) {
        std::cerr << line << '\n';
    }
    engine.log().echoTo(&std::cerr);
    // The page copies the store to the browser's storage after each write.
    engine.store().afterWrite([] { EM_ASM({ Module.playtownPersist(); }); });
    // A browser that refused its storage before the game ran.
    EM_ASM({
        if (Module.playtownStoreProblem) {
            Module.ccall('playtown_store_problem', null, ['string'], [Module.playtownStoreProblem]);
        }
    });
    // The page fetches what the first scene does not need while the game starts: the files that
    // came before now are written, and the rest are as they come (`playtown_files_arrived`).
    if (EM_ASM_INT({ return Module.playtownRestBegin ? Module.playtownRestBegin() : 0; }) != 0) {
        web.frontEnd->setFilesArriving(true);
    }
    // A game that cannot start shows why on the page's canvas, drawn by the same loop.
    web.frontEnd->problemScreen().setAdvice(N_("Reloading the page fetches the game again."));
    web.frontEnd->startGame();
    mark("first scene loaded");
    // Hidden since it was shown, while it loaded: the game starts paused.
    if (EM_ASM_INT({ return Module.playtownHidden && Module.playtownHidden() ? 1 : 0; }) != 0) {
        web.frontEnd->setAppPaused(true);
    }
    web.last = emscripten_get_now();
    emscripten_set_main_loop(tick, 0, false);
    return 0;
}
