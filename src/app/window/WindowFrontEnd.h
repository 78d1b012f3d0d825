#pragma once

// The window front end as an object: SDL's window and renderer, the engine with the desktop
// platform and the mixer, the scene renderer, pointers and the parental gate. `runWindow`
// makes one and plays; tests make one on the offscreen video driver and drive it event by
// event and frame by frame.

#include "app/Options.h"
#include "app/runner/Recorder.h"
#include "app/window/AdOverlay.h"
#include "app/window/DesktopPlatform.h"
#include "app/window/LoadingScreen.h"
#include "app/window/ParentalGate.h"
#include "app/window/ProblemScreen.h"
#include "app/window/RecordingLayer.h"
#include "app/window/Renderer.h"
#include "app/window/SoundMixer.h"
#include "app/window/TouchInput.h"
#include "host/Camera.h"
#include "host/internal/Engine.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct WindowSetup {
    Options options;
    /// A scenario run: the headless platform (the script sets network and clock), no sound,
    /// a hidden window, and with no display the offscreen video driver.
    bool scripted = false;
    bool visible = true;
    bool sound = true;
    /// Window size, in screen coordinates: by default the view's own.
    int width = host::Camera::kViewWidth;
    int height = host::Camera::kViewHeight;
    std::optional<std::uint32_t> gateSeed; ///< default: the system's randomness
    DesktopPlatform::Opener openUrl;       ///< default: the user's browser
    /// Makes the platform of a played game; default: the desktop's (with `openUrl`).
    std::function<std::unique_ptr<DesktopPlatform>(DesktopPlatform::LogFn)> makePlatform;
    /// False: the advertising SDK reports from the main loop (a page that cannot start threads).
    bool adWorkerThread = true;
};

class WindowFrontEnd {
public:
    /// Opens SDL, the window and the engine; throws std::runtime_error when no window can be made.
    explicit WindowFrontEnd(WindowSetup setup);
    ~WindowFrontEnd();
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    host::Engine& engine() { return *engine_; }
    Renderer& renderer() { return *renderer_; }
    TouchInput& touch() { return *touch_; }
    host::ParentalGate& gate() { return engine_->gate(); }
    GateOverlay& gateOverlay() { return *gateOverlay_; }
    /// The full-screen advert layer (the banners are drawn under the gate, this one over it).
    AdOverlay& adOverlay() { return *adOverlay_; }
    DesktopPlatform* platform() { return platform_.get(); }
    /// The recording of `--record`, or null.
    SessionRecorder* recorder() { return recorder_.get(); }
    SoundMixer* mixer() { return mixer_.get(); }
    [[nodiscard]] SDL_Window* window() const { return window_.get(); }

    /// One event: pointers, keys, focus and app background/foreground. False when it asks to quit.
    bool handle(const SDL_Event& event);
    /// Every event waiting in SDL's queue; false when one asks to quit.
    bool pumpEvents();
    /// One frame of 1/60 s: the engine's frame, then particles and sound follow it.
    void frame();
    /// Draws the frame into the window and shows it.
    void present();
    /// The window shows something older than the game: a frame since the last present changed
    /// what is drawn (the engine's `frameDrew`, or particles in the air), or the window was
    /// resized, uncovered or came back. The loop presents only then and otherwise waits.
    [[nodiscard]] bool presentDue() const { return presentDue_; }
    /// After a frame is shown: a few milliseconds of getting the pictures of the scenes ahead
    /// ready (`Renderer::prepareAhead`). False once they all are.
    bool prepareAhead();
    /// The frame as the 1280 x 720 view (screenshots).
    SurfacePtr capture();
    /// The window's own pixels, letterbox bars included.
    SurfacePtr captureWindow();
    /// Writes the frame to FILE as PNG; false (with the reason in ERROR) when it cannot.
    bool saveScreenshot(const std::filesystem::path& file, std::string& error);

    /// The app goes to the background (true) or comes back (false), once per change.
    void setAppPaused(bool paused);
    [[nodiscard]] bool appPaused() const { return appPaused_; }

    /// Checks the install and loads the first scene. False when the game cannot start: the window
    /// then shows what is missing and where it looked (`problemScreen`), and the reason goes to
    /// standard error.
    bool startGame();
    /// The game's files are still arriving (true: a page fetching what the first scene does not
    /// need) or all in (false): scenes asked for meanwhile wait behind the loading screen; once in,
    /// the faces and pictures not found before are looked for again.
    void setFilesArriving(bool arriving);
    /// Whether the texts of the language in use can be drawn: false while its CJK face has not
    /// arrived (opened here once its file is in). A page holds its first picture until then.
    [[nodiscard]] bool readyToShow();

    /// The plain screen shown instead of the game when it cannot start.
    ProblemScreen& problemScreen() { return *problemScreen_; }

    /// Plays the game from its first scene in real time until the window is closed; 1 when the game
    /// could not start (its problem stays on screen until then).
    int play();
    /// Runs a scenario (with `--screenshot` and `--screenshot-every`); the exit status.
    int runScript(std::istream& script, const std::string& file, std::ostream& out, std::ostream& err);

private:
    struct SdlSession {
        SdlSession(bool scripted);
        ~SdlSession();
        SdlSession(const SdlSession&) = delete;
        SdlSession& operator=(const SdlSession&) = delete;
    };
    struct WindowDeleter {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };

    void log(std::string line);
    void toggleFullScreen();
    /// The mixer follows the app's pause and any full-screen advert on screen.
    void updateSoundPause();

    WindowSetup setup_;
    SdlSession sdl_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdlRenderer_;
    bool vsync_ = false;
    std::unique_ptr<DesktopPlatform> platform_;
    std::unique_ptr<SessionRecorder> recorder_; ///< --record: outlives the engine, which it watches
    std::unique_ptr<RecordingPlatform> recordingPlatform_;
    std::unique_ptr<SoundMixer> mixer_; // outlives the engine: its teardown stops sources
    std::unique_ptr<host::Engine> engine_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TouchInput> touch_;
    bool appPaused_ = false;
    bool overlayShowing_ = false;
    bool presentDue_ = true;
    std::unique_ptr<AdBanners> adBanners_;
    std::unique_ptr<AdOverlay> adOverlay_;
    std::unique_ptr<GateOverlay> gateOverlay_;
    std::unique_ptr<LoadingScreen> loadingScreen_;
    std::unique_ptr<ProblemScreen> problemScreen_;
    std::unique_ptr<RecordingLayer> recordingLayer_;
    bool soundPaused_ = false; ///< the mixer is paused: app in the background or a full-screen advert up
    std::vector<std::string> earlyLog_; ///< lines written before the engine was made
};

} // namespace app
