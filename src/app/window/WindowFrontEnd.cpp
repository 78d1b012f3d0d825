#include "app/window/WindowFrontEnd.h"

#include "app/checks/InstallCheck.h"
#include "app/runner/Runner.h"
#include "host/Camera.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <random>
#include <stdexcept>
#include <system_error>

#if defined(__SANITIZE_ADDRESS__)
#define PLAYTOWN_LEAKS_CHECKED_AT_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAYTOWN_LEAKS_CHECKED_AT_EXIT 1
#endif
#endif
#if defined(PLAYTOWN_LEAKS_CHECKED_AT_EXIT) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace app {

namespace {

/// Under LeakSanitizer, which looks for leaks at exit: every library loaded now stays loaded to
/// the end. SDL unloads the GL driver when its window goes; the blocks that driver's globals held
/// would then be reported, from an unknown module that no suppression can name.
void keepLibrariesLoaded() {
#if defined(PLAYTOWN_LEAKS_CHECKED_AT_EXIT) && !defined(__EMSCRIPTEN__)
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t /*size*/, void* /*data*/) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                (void)dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
#endif
}

constexpr double kFrameSeconds = 1.0 / host::Engine::kFramesPerSecond;
constexpr int kMaxCatchUpFrames = 5; ///< after a stall the game skips time instead of racing

std::filesystem::path orDefault(const std::filesystem::path& given, const char* folder) {
    return given.empty() ? gameDataDir() / folder : given;
}

bool softwareOnly() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr &&
           (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

} // namespace

WindowFrontEnd::SdlSession::SdlSession(bool scripted) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        const std::string why = SDL_GetError();
        bool retried = false;
        if (scripted && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
            // A scenario needs no screen: with no display it draws offscreen.
            SDL_Quit();
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
            retried = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        }
        if (!retried) {
            SDL_Quit();
            throw std::runtime_error("cannot open a window (" + why +
                                     "); with no display, run with SDL_VIDEODRIVER=offscreen");
        }
    }
    // SDL falls back to drawing offscreen when it finds no display; a game nobody can see
    // runs only when that was asked for.
    if (!scripted && softwareOnly() && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        SDL_Quit();
        throw std::runtime_error("no display to open a window on; run with SDL_VIDEODRIVER=offscreen to play "
                                 "without one");
    }
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
}

WindowFrontEnd::SdlSession::~SdlSession() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
}

WindowFrontEnd::WindowFrontEnd(WindowSetup setup) : setup_(std::move(setup)), sdl_(setup_.scripted) {
    if (softwareOnly()) {
        // Without a display the window's pixels stay in memory: no GL library to load for them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= setup_.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    window_.reset(SDL_CreateWindow("Playtown", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, setup_.width,
                                   setup_.height, flags));
    if (!window_) {
        throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window_.get(), 320, 180);
    if (!softwareOnly()) {
        sdlRenderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                              SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                                  SDL_RENDERER_TARGETTEXTURE));
        vsync_ = sdlRenderer_ != nullptr;
    }
    if (!sdlRenderer_) {
        sdlRenderer_.reset(
            SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!sdlRenderer_) {
        throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
    }
    keepLibrariesLoaded();
    // The view keeps its shape in any window: bars fill what is left over.
    SDL_RenderSetLogicalSize(sdlRenderer_.get(), host::Camera::kViewWidth, host::Camera::kViewHeight);

    const Options& o = setup_.options;
    const auto assets = orDefault(o.assetsDir, "assets");
    host::EngineOptions eo;
    eo.scenesDir = orDefault(o.scenesDir, "scenes");
    eo.assetsDir = assets;
    eo.dataDir = o.dataDir;
    eo.adWorkerThread = setup_.adWorkerThread;
    eo.languages = o.languages;
    if (!setup_.scripted) {
        DesktopPlatform::LogFn logFn = [this](std::string line) { log(std::move(line)); };
        platform_ = setup_.makePlatform ? setup_.makePlatform(std::move(logFn))
                                        : std::make_unique<DesktopPlatform>(std::move(logFn), setup_.openUrl);
        platform_->attachWindow(window_.get());
        eo.platform = platform_.get();
        if (o.record) {
            recorder_ = std::make_unique<SessionRecorder>(*o.record);
            if (!recorder_->good()) {
                throw std::runtime_error("cannot write the recording " + o.record->string());
            }
            recordingPlatform_ = std::make_unique<RecordingPlatform>(*platform_, *recorder_);
            eo.platform = recordingPlatform_.get();
        }
        if (setup_.sound) {
            mixer_ = std::make_unique<SoundMixer>(assets, [this](std::string line) { log(std::move(line)); });
            eo.audio = mixer_.get();
        }
    }
    // A scenario keeps the engine's fixed seed, so its runs repeat; play asks new questions.
    eo.gateSeed = setup_.gateSeed;
    // A recorded session writes its seed, so that its replay asks the same sums.
    if (!setup_.scripted && !eo.gateSeed) {
        eo.gateSeed = std::random_device{}();
    }
    engine_ = std::make_unique<host::Engine>(eo);
    engine_->watchScreen();
    for (auto& line : earlyLog_) {
        engine_->log().write(std::move(line));
    }
    earlyLog_.clear();
    renderer_ = std::make_unique<Renderer>(sdlRenderer_.get(), *engine_);
    loadingScreen_ = std::make_unique<LoadingScreen>(*engine_);
    renderer_->overlays().add(*loadingScreen_);
    adBanners_ = std::make_unique<AdBanners>(engine_->ads());
    adOverlay_ = std::make_unique<AdOverlay>(engine_->ads());
    renderer_->overlays().add(*adBanners_);
    gateOverlay_ = std::make_unique<GateOverlay>(engine_->gate());
    renderer_->overlays().add(*gateOverlay_);
    renderer_->overlays().add(*adOverlay_);
    problemScreen_ = std::make_unique<ProblemScreen>();
    renderer_->overlays().add(*problemScreen_);
    if (recorder_) {
        recorder_->attach(*engine_);
        if (eo.gateSeed) {
            recorder_->gateSeeded(*eo.gateSeed);
        }
        engine_->input().observe(recorder_.get());
        recordingLayer_ = std::make_unique<RecordingLayer>(renderer_->overlays(), engine_->ads(), *recorder_);
        renderer_->overlays().add(*recordingLayer_);
    }
    touch_ = std::make_unique<TouchInput>(engine_->input(), renderer_->overlays());
}

WindowFrontEnd::~WindowFrontEnd() {
    touch_.reset();
    renderer_.reset();
    problemScreen_.reset();
    loadingScreen_.reset();
    adOverlay_.reset();
    gateOverlay_.reset();
    adBanners_.reset();
    engine_.reset();
    mixer_.reset();
    platform_.reset();
}

void WindowFrontEnd::log(std::string line) {
    if (engine_) {
        engine_->log().write(std::move(line));
    } else {
        earlyLog_.push_back(std::move(line));
    }
}

void WindowFrontEnd::setAppPaused(bool paused) {
    if (paused == appPaused_) {
        return;
    }
    appPaused_ = paused;
    if (paused) {
        touch_->cancelAll();
    }
    updateSoundPause();
    // Under a full-screen advert the game stays paused: it resumes when the advert is closed.
    if (paused || !adOverlay_->showing()) {
        engine_->setPaused(paused);
        if (recorder_) {
            recorder_->paused(paused);
        }
    }
}

void WindowFrontEnd::updateSoundPause() {
    const bool quiet = appPaused_ || adOverlay_->showing();
    if (mixer_ && quiet != soundPaused_) {
        mixer_->setPaused(quiet, appPaused_ ? SoundMixer::Quiet::Background : SoundMixer::Quiet::Advert);
    }
    soundPaused_ = quiet;
}

void WindowFrontEnd::toggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool WindowFrontEnd::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        return false;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            setAppPaused(true);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            setAppPaused(false);
        }
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            presentDue_ = true; // what the window showed may be gone or the wrong size
            break;
        default:
            break;
        }
        return true;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        presentDue_ = true;
        return true;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
        setAppPaused(true);
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        setAppPaused(false);
        return true;
    case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_F11) {
            toggleFullScreen();
        } else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
            engine_->input().back(); // the host decides what is topmost: an advert, the gate, a panel
        } else if (Overlay* top = renderer_->overlays().top()) {
            top->key(e.key.keysym.sym);
        }
        return true;
    default:
        touch_->handle(e);
        return true;
    }
}

bool WindowFrontEnd::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (!handle(e)) {
            return false;
        }
    }
    return true;
}

void WindowFrontEnd::frame() {
    if (problemScreen_->showing()) {
        return; // the game did not start: nothing runs
    }
    // An overlay coming up takes the pointers: what the game was dragging is let go.
    const bool showing = renderer_->overlays().top() != nullptr;
    if (showing && !overlayShowing_) {
        touch_->cancelAll();
    }
    overlayShowing_ = showing;
    engine_->runFrame();
    if (recorder_) {
        recorder_->frameDone();
    }
    // Particles in the air move every frame; the frame their last one goes clears it away.
    const bool particlesShown = renderer_->particles().count() > 0;
    renderer_->advance();
    if (engine_->frameDrew() || particlesShown || renderer_->particles().count() > 0) {
        presentDue_ = true;
    }
    updateSoundPause();
    if (mixer_) {
        mixer_->update();
    }
}

void WindowFrontEnd::present() {
    renderer_->draw();
    SDL_RenderPresent(sdlRenderer_.get());
    presentDue_ = false;
}

void WindowFrontEnd::setFilesArriving(bool arriving) {
    const bool arrived = engine_->filesArriving() && !arriving;
    engine_->setFilesArriving(arriving);
    if (arrived) {
        renderer_->filesArrived();
        if (mixer_) {
            mixer_->filesArrived();
        }
        presentDue_ = true; // texts in a face that was missing are drawn now
    }
}

bool WindowFrontEnd::readyToShow() {
    if (!engine_->filesArriving()) {
        return true;
    }
    const TextFace face = languageFace(engine_->words().current().code);
    if (!renderer_->hasFace(face)) {
        renderer_->openFaces(); // the faces come first among the files fetched after the start
    }
    return renderer_->hasFace(face);
}

bool WindowFrontEnd::prepareAhead() {
    // A quarter of a frame: the frame's own work and drawing stay well inside the rest.
    constexpr double kBudget = kFrameSeconds / 4;
    return renderer_->prepareAhead(kBudget);
}

SurfacePtr WindowFrontEnd::capture() {
    return renderer_->capture();
}

SurfacePtr WindowFrontEnd::captureWindow() {
    SDL_Renderer* r = sdlRenderer_.get();
    renderer_->draw();
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    // Without the logical size the viewport is the whole window, bars and all.
    SDL_RenderSetLogicalSize(r, 0, 0);
    SDL_RenderSetViewport(r, nullptr);
    if (shot && SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
        shot.reset();
    }
    SDL_RenderSetLogicalSize(r, host::Camera::kViewWidth, host::Camera::kViewHeight);
    SDL_RenderPresent(r);
    return shot;
}

bool WindowFrontEnd::saveScreenshot(const std::filesystem::path& file, std::string& error) {
    SurfacePtr shot = capture();
    if (!shot) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    // Written beside the target and renamed, so a reader never sees half a picture.
    const std::filesystem::path temp = file.string() + ".tmp";
    if (IMG_SavePNG(shot.get(), temp.string().c_str()) != 0) {
        error = "cannot write " + file.string() + ": " + IMG_GetError();
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = "cannot write " + file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool WindowFrontEnd::startGame() {
    std::optional<InstallProblem> problem = installProblem(engine_->loader());
    if (!problem) {
        const std::string first = engine_->loader().firstScene();
        if (engine_->loadScene(first)) {
            return true;
        }
        const auto why = engine_->takeLoadError();
        problem = InstallProblem{N_("The game's first scene cannot be started."),
                                 (engine_->loader().scenesDir() / (first + ".json")).string(),
                                 why.value_or("The scene would not load."), ""};
    }
    std::cerr << "playtown: " << problem->oneLine() << '\n';
    problemScreen_->set(std::move(*problem));
    return false;
}

int WindowFrontEnd::play() {
    engine_->log().echoTo(&std::cerr);
    const bool started = startGame();
    const auto frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0; // real seconds not yet run as frames
    while (true) {
        if (appPaused_) {
            // In the background the game stands still: wait for the window to come back.
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, 100) != 0 && !handle(e)) {
                return started ? 0 : 1;
            }
        }
        if (!pumpEvents()) {
            return started ? 0 : 1;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        owed += static_cast<double>(now - last) / frequency;
        last = now;
        if (appPaused_ || !started) {
            owed = 0; // nothing runs: the problem screen only redraws
        }
        int frames = 0;
        while (owed >= kFrameSeconds && frames < kMaxCatchUpFrames) {
            frame();
            owed -= kFrameSeconds;
            ++frames;
        }
        if (frames == kMaxCatchUpFrames) {
            owed = std::min(owed, kFrameSeconds);
        }
        const bool presented = presentDue_;
        if (presented) {
            present();
        }
        prepareAhead();
        if (presented && vsync_) {
            continue; // the present waited for the display
        }
        // Nothing to show, or no display to wait for: sleep until the next frame is due, or until
        // an event comes. A still screen costs a frame's game work, 60 times a second, and no
        // drawing; the game's time, timers, physics and adverts run on as ever.
        const double wait =
            kFrameSeconds - owed - static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
        if (wait > 0) {
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(wait * 1000))) != 0 && !handle(e)) {
                return started ? 0 : 1;
            }
        }
    }
}

int WindowFrontEnd::runScript(std::istream& script, const std::string& file, std::ostream& out,
                              std::ostream& err) {
    const Options& o = setup_.options;
    if (auto problem = installProblem(engine_->loader())) {
        // Nothing of the scenario can run: the screenshot shows what a parent would see.
        err << "playtown: " << problem->oneLine() << '\n';
        problemScreen_->set(std::move(*problem));
        std::string error;
        if (o.screenshot && !saveScreenshot(*o.screenshot, error)) {
            err << "playtown: " << error << '\n';
        }
        return 1;
    }
    Runner runner(*engine_, out, err);
    std::int64_t every = 0;
    std::int64_t nextShot = 0;
    if (o.screenshotEvery && *o.screenshotEvery > 0) {
        every = host::toMicros(*o.screenshotEvery);
        nextShot = every;
    }
    bool shotFailed = false;
    runner.onFrame = [&] {
        renderer_->advance();
        if (every <= 0 || engine_->nowMicros() < nextShot || shotFailed) {
            return;
        }
        while (nextShot <= engine_->nowMicros()) {
            nextShot += every;
        }
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06lld.png", static_cast<long long>(engine_->frame()));
        std::string error;
        if (!saveScreenshot(o.screenshotDir / name, error)) {
            err << "playtown: " << error << '\n';
            shotFailed = true;
        }
    };
    int status = runner.run(script, file);
    if (o.screenshot) {
        std::string error;
        if (!saveScreenshot(*o.screenshot, error)) {
            err << "playtown: " << error << '\n';
            status = status == 0 ? 1 : status;
        }
    }
    if (shotFailed && status == 0) {
        status = 1;
    }
    return status;
}

} // namespace app
