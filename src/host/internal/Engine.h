#pragma once

// The engine host: it owns the scene, the kept objects, time, timed calls and sequences,
// physics, input and the platform services, and runs the frame:
//   1 input events (delivered by the front end or runner before `runFrame`),
//   2 timed calls and sequences due, 3 physics in fixed steps with their first contacts,
//   4 animation and `update`, 5 actions queued for the main thread, then the advertising SDK's
//   reports that are due, 6 a pending scene load.
// Drawing (7) is the window front end's.

#include "host/Camera.h"
#include "host/Log.h"
#include "host/Object.h"
#include "host/Registry.h"
#include "host/Sequence.h"
#include "host/Services.h"
#include "host/internal/AdSdk.h"
#include "host/internal/Audio.h"
#include "host/internal/Clock.h"
#include "host/internal/HeadlessPlatform.h"
#include "host/internal/Input.h"
#include "host/internal/Loader.h"
#include "host/internal/ParentalGate.h"
#include "host/internal/Physics.h"
#include "host/internal/Private.h"
#include "host/internal/ScriptHost.h"
#include "host/internal/Store.h"
#include "host/internal/World.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Behaviour;
struct MethodInfo;

struct EngineOptions {
    /// The folders, in the order most callers give them; everything else keeps its default.
    EngineOptions(std::filesystem::path scenes = {}, std::filesystem::path assets = {},
                  std::filesystem::path data = {}, Platform* platformIn = nullptr,
                  AudioDevice* audioIn = nullptr)
        : scenesDir(std::move(scenes)), assetsDir(std::move(assets)), dataDir(std::move(data)),
          platform(platformIn), audio(audioIn) {}

    std::filesystem::path scenesDir;
    std::filesystem::path assetsDir;
    std::filesystem::path dataDir; ///< holds the settings store
    Platform* platform = nullptr;  ///< null: a headless platform
    AudioDevice* audio = nullptr;  ///< null: silent
    /// The system's languages, best first (`Words::fromEnvironment`, the browser's list); empty:
    /// English, so tests and tools read the same whatever the machine's locale.
    std::vector<std::string> languages;
    /// Picks the parental gate's questions; null: a fixed seed, so headless runs repeat exactly.
    std::optional<std::uint32_t> gateSeed = std::nullopt;
    /// The advertising SDK reports from its own worker thread; false: from the main loop (a web
    /// page that cannot start threads).
    bool adWorkerThread = true;
};

class Engine final : public ScriptHost {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Engine(EngineOptions options);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    void* classWideState(const ClassInfo& info) const override;

    // Time: exact integer microseconds; frame k happens at k / 60 s.
    std::int64_t nowMicros() const { return now_; }
    double now() const override { return static_cast<double>(now_) / kMicrosPerSecond; }
    std::int64_t frame() const { return frame_; }
    /// Runs one frame of 1/60 s.
    void runFrame();

    // What frames change on screen.
    /// From now on every frame tells whether it changed what is drawn (the window and the page from
    /// the start, a scenario from its first `print frame`; a frame nobody draws pays nothing for it).
    void watchScreen();
    /// Whether the last frame changed anything that is drawn: an object came, went, moved, turned,
    /// was scaled, switched on or off or changed its place in the drawing order; a picture, colour,
    /// alpha, size or text changed; an effect emitted; an advert or the parental gate came, went or
    /// changed. True while the screen is not watched, and for a frame that loaded a scene.
    [[nodiscard]] bool frameDrew() const { return !watching_ || drew_; }
    /// Frames that changed what is drawn since the screen was first watched.
    [[nodiscard]] std::int64_t framesDrawn() const { return framesDrawn_; }
    /// What is on screen now, as one number (`ScreenPrint`).
    [[nodiscard]] ScreenPrint screenPrint() const;

    // Scenes.
    /// Loads scene NAME now and starts it. A file the loader rejects loads nothing: the game
    /// stays where it was, the message is logged and kept for `takeLoadError`.
    bool loadScene(const std::string& name);
    /// Builds scene NAME now, ahead of a switch to it, and keeps it for the next `loadScene` of
    /// that name, which then only starts it (the window builds every scene in the time its
    /// frames leave over). Kept while its file's time of writing stays the same; null when the
    /// loader rejects the file (loading it then says why).
    const SceneFile* buildAhead(const std::string& name);
    /// Whether scene NAME is built ahead and waiting for its next load.
    bool builtAhead(const std::string& name) const { return builtAhead_.contains(name); }
    /// Asks for scene NAME; it is loaded at the end of the frame.
    void requestScene(std::string name) override;
    /// The scene asked for and not loaded yet.
    const std::optional<std::string>& pendingScene() const { return pendingScene_; }
    /// The game's files are still arriving (a page that fetches what its first scene does not
    /// need while the child plays) or are all in (false, the default). Meanwhile a scene asked for
    /// waits, its request kept, and loads at the end of the first frame after they are all in.
    void setFilesArriving(bool arriving) { filesArriving_ = arriving; }
    [[nodiscard]] bool filesArriving() const { return filesArriving_; }
    /// The scene asked for that waits for the game's files, or null.
    [[nodiscard]] const std::string* sceneWaiting() const {
        return filesArriving_ && pendingScene_ ? &*pendingScene_ : nullptr;
    }
    /// Puts a built scene in place of the current one and starts it. A load asked for by the old
    /// scene and not carried out yet is dropped with it.
    void installScene(std::string name, const std::vector<std::shared_ptr<Object>>& roots);
    /// Adds ROOT to the live scene as a root object, running its hooks (tests and tools).
    Object& addRoot(const std::shared_ptr<Object>& root);
    const std::string& sceneName() const { return sceneName_; }
    std::optional<std::string> takeLoadError() { return std::exchange(loadError_, std::nullopt); }
    const std::vector<std::shared_ptr<Object>>& roots() const { return world_.roots(); }
    const std::vector<std::shared_ptr<Object>>& kept() const { return world_.kept(); }
    /// Keeps OBJECT's root across scene loads.
    void keep(Object& object) override { world_.keep(object); }
    bool isKept(const Object& object) const { return world_.isKept(object); }
    /// Destroys OBJECT and its children now: disable hooks, then timers and sequences dropped.
    void destroy(Object& object) override;
    /// A slash path from a root (scene or kept), or the name of exactly one object.
    Object* find(std::string_view path) const { return world_.find(path); }
    /// Every object of the scene then the kept ones, in drawing order (parents before children).
    void forEachObject(const std::function<void(Object&)>& fn) const { world_.forEachObject(fn); }
    /// The scene's objects and the kept ones, with the lists a frame works through.
    World& world() { return world_; }
    /// A live script of the class: on, on an active object (first in drawing order).
    Behaviour* findScript(std::string_view className) const override;
    using Services::findScript;

    // Scripts' services.
    void invoke(Behaviour& script, std::string_view method, double seconds) override;
    void startSequence(Behaviour& script, std::string_view name, Sequence sequence) override;
    /// Runs FN on the main thread at step 5 of the next frame; safe from any thread.
    void runOnMainThread(std::function<void()> fn) override;
    /// True when actions are queued for the main thread.
    bool mainThreadPending() const;
    /// The app goes to the background (true) or comes back (false).
    void setPaused(bool paused) override;
    bool paused() const { return paused_; }

    /// Runs FN as the entry ENTRY of SCRIPT; a fault is logged as `Fault in CLASS.ENTRY: what`.
    /// Returns false when it faulted.
    bool guarded(const Behaviour* script, std::string_view entry, const std::function<void()>& fn) override;
    /// Calls METHOD of SCRIPT by name, guarded; false if the class has no such method.
    bool callMethod(Behaviour& script, std::string_view method) override;

    Log& log() override { return log_; }
    Physics& physics() { return *physics_; }
    Input& input() { return input_; }
    const Camera& camera() const { return camera_; }
    /// Where a dragged thing follows the pointer: the main camera's screen-to-world conversion of
    /// the position of the pointer driving the drag, 100 units in front of the camera, kept inside
    /// BOUNDS (world units).
    Vec3 dragFollowPoint(const DragBounds& bounds) const override {
        const Vec2 p = input_.pointerPosition();
        const Vec3 w = camera_.screenToWorld({p.x, p.y, kDragFollowDepth});
        return {std::clamp(w.x, bounds.minX, bounds.maxX), std::clamp(w.y, bounds.minY, bounds.maxY), w.z};
    }
    using Services::dragFollowPoint;
    Object* selected() const override { return input_.selected(); }
    void press(Object& target) override { input_.press(target); }
    void ignoreContacts(const Collider& a, const Collider& b) override { physics_->ignore(a, b); }
    void setAudible(bool music, bool sounds) override { audio_->setAudible(music, sounds); }
    static constexpr double kDragFollowDepth = 100; ///< world units in front of the camera
    Platform& platform() override { return *platform_; }
    HeadlessPlatform* headlessPlatform() { return headless_.get(); }
    AudioDevice& audio() { return *audio_; }
    SettingsStore& store() override { return *store_; }
    const Words& words() const override { return *words_; }
    Loader& loader() { return loader_; }
    /// The advertising SDK over its simulated network.
    AdSdk& ads() override;
    /// The parental gate: every web link and grown-ups' setting goes through it.
    ParentalGate& gate() { return gate_; }
    /// The sound source of the host's own presses (the gate's keys), in no scene.
    [[nodiscard]] const Object& hostVoice() const { return *hostVoice_; }
    static constexpr std::string_view kKeyClick = "sounds/click.wav";
    static constexpr double kKeyClickVolume = 0.5;
    /// Opens URL through the platform once a grown-up has passed the gate (nothing while the gate
    /// is shut after a wrong answer; a line in the log says so).
    void openLink(const std::string& url) override;
    /// Runs PASS once a grown-up has passed the gate, as for a link: the way into a grown-ups'
    /// setting.
    void askGrownUp(std::function<void()> pass) override;
    void gatePassedWhile(const Object& opened) override { gate_.passedWhile(opened); }

    // Host internals: the lifecycle of objects entering and leaving the scene (`ScriptHost`).
    void objectActivated(Object& root) override;
    void objectDeactivated(Object& root) override;
    void scriptEnabled(Behaviour& script) override;
    void scriptDisabled(Behaviour& script) override;
    void deliverFirstContact(Object& self, Object& other) override;

private:
    struct TimedCall {
        std::int64_t due;
        std::uint64_t order;
        std::shared_ptr<Behaviour> script;
        std::string method;
    };
    /// Orders the timer heap so that its top is the call due first, then the one scheduled first.
    struct LaterCall {
        bool operator()(const TimedCall& a, const TimedCall& b) const {
            return a.due != b.due ? a.due > b.due : a.order > b.order;
        }
    };
    struct Running {
        std::shared_ptr<Behaviour> script;
        std::string name;
        Sequence sequence;
    };

    void runPendingStarts();
    void runTimers();
    void runSequences();
    void advanceComponents();
    void runUpdates();
    double clipLength(const std::string& clip);
    void runMainThreadActions();
    void awaken(Behaviour& script);
    void enableHooks(Behaviour& script);
    void dropScriptsWork(Object& root);
    void teardown(std::vector<std::shared_ptr<Object>>& roots);
    void markDestroyedTree(Object& object);
    /// The scripts that are on, on active objects of the scene and the kept set, in drawing order.
    std::vector<std::shared_ptr<Behaviour>> liveScripts() const;
    void collectLive(Object& object, std::vector<std::shared_ptr<Behaviour>>& out) const;

    EngineOptions options_;
    std::int64_t now_ = 0;
    std::int64_t frame_ = 0;
    Log log_;
    std::unique_ptr<HeadlessPlatform> headless_;
    Platform* platform_ = nullptr;
    SilentAudio silent_;
    AudioDevice* audio_ = nullptr;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<Words> words_;
    Loader loader_;
    Camera camera_;
    std::unique_ptr<Physics> physics_;
    ParentalGate gate_;
    std::shared_ptr<Object> hostVoice_;

    std::string sceneName_;
    /// A token that lives exactly as long as the engine (the destructor's body ends it): scripts
    /// hold it weakly, so one that outlives its engine faults instead of reaching a dead one.
    std::shared_ptr<ScriptHost*> lifetime_ = std::make_shared<ScriptHost*>(this);
    World world_;
    std::optional<std::string> pendingScene_;
    bool filesArriving_ = false;
    std::optional<std::string> loadError_;
    struct BuiltAhead {
        SceneFile scene;
        std::filesystem::file_time_type written; ///< of the scene's file, when it was built
    };
    std::map<std::string, BuiltAhead> builtAhead_;
    bool paused_ = false;
    bool watching_ = false;
    bool drew_ = true;
    std::int64_t framesDrawn_ = 0;
    ScreenPrint shown_; ///< at the end of the last frame

    std::map<std::string, double> clipLengths_;
    std::vector<TimedCall> timers_; ///< a heap under LaterCall
    std::uint64_t timerOrder_ = 0;
    std::vector<Running> sequences_;
    std::vector<std::weak_ptr<Behaviour>> pendingStarts_;
    mutable std::mutex mainMutex_;
    std::vector<std::function<void()>> mainActions_;
    std::map<const ClassInfo*, std::shared_ptr<void>> classWide_;
    std::unique_ptr<AdSdk> ads_;
    Input input_;
};

} // namespace host
