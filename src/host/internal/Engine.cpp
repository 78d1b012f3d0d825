/*
 * Runs the game in fixed steps: runFrame sets the clock from the frame count, then starts scripts,
 * fires timers, resumes sequences, steps physics, advances components, calls updates and switches
 * scene if one is waiting. Script hooks are called through guarded, which logs what they throw so
 * that the frame goes on. Hooks may destroy objects or switch them off, so loops over objects and
 * scripts walk copies holding shared pointers. Destroying an object runs its disable hooks first,
 * then drops its scheduled work, then marks its tree destroyed.
 */
#include "host/internal/Engine.h"

#include "host/Fault.h"
#include "host/Registry.h"
#include "host/internal/AdSdk.h"
#include "host/internal/Animation.h"
#include "host/internal/Audio.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>

namespace host {

namespace {

/// Seconds summed frame by frame drift below the exact figure; this much short counts as reached.
constexpr double kTimeSlack = 1e-9;
/// The parental gate's seed when none is given: headless runs ask the same questions each time.
constexpr std::uint32_t kFixedGateSeed = 20261224;

/// The same for an FN that changes no tree: nothing is copied on the way.
template <class F> void walk(Object& o, const F& fn) {
    // Parents come before their children. An FN that returns early skips only its own object, as
    // the walk still goes down to the children.
    fn(o);
    for (const auto& c : o.children()) {
        walk(*c, fn);
    }
}

// Climbs from O through its parents. ROOT counts as in its own tree, and a null O is in none.
bool inTree(const Object* o, const Object& root) {
    for (; o != nullptr; o = o->parent()) {
        if (o == &root) {
            return true;
        }
    }
    return false;
}

} // namespace

void Wait::await_suspend(Sequence::Handle h) const noexcept {
    // The wake time counts from the frame in which the script waits: 0.5 s asked at 1,000,000
    // gives 1,500,000. The clock pointer must be set already, which startSequence does before the
    // first resume.
    h.promise().wakeAt = *h.promise().clock + toMicros(seconds);
}

// The gate, the adverts and later each sequence are handed the address of now_, so setting that
// one member moves time for them all. input_ takes *ads_, so ads_ has to be initialised before it.
Engine::Engine(EngineOptions options)
    : options_(std::move(options)), audio_(options_.audio != nullptr ? options_.audio : &silent_),
      loader_(options_.scenesDir, options_.assetsDir),
      gate_(&now_, options_.gateSeed.value_or(kFixedGateSeed)), world_(*this, *audio_, lifetime_),
      ads_(std::make_unique<AdSdk>(*this, &now_, options_.adWorkerThread)),
      input_(world_, *this, gate_, *ads_) {
    // A platform passed in stays the caller's and must outlive the engine. Without one the engine
    // owns a headless platform that reads its own clock.
    if (options_.platform != nullptr) {
        platform_ = options_.platform;
    } else {
        headless_ = std::make_unique<HeadlessPlatform>(&now_);
        platform_ = headless_.get();
    }
    // An empty data folder is passed on as an empty path, since joining it to the file name would
    // give a file in the working directory.
    store_ = std::make_unique<SettingsStore>(
        options_.dataDir.empty() ? std::filesystem::path{} : options_.dataDir / "settings.json", log_);
    words_ = std::make_unique<Words>(*store_, options_.languages);
    gate_.useWords(words_.get());
    // The gate's lock outlives the run: kept in the store with the wall clock's time.
    gate_.keepIn(*store_, [this] { return platform_->secondsSinceEpoch(); });
    physics_ = std::make_unique<Physics>(world_, input_, *this);
    // Made once per engine, for the classes that supply a maker, and keyed by the address of the
    // class's ClassInfo, by which classWideState finds it.
    for (const ClassInfo* info : Registry::instance().all()) {
        if (info->makeClassWide) {
            classWide_[info] = info->makeClassWide();
        }
    }
    // The gate's keys click through a source of the host's own, outside every scene (so no scene
    // load, no script and no frame ever touches it).
    hostVoice_ = std::make_shared<Object>("host voice");
    hostVoice_->add<AudioSource>().clip = std::string(kKeyClick);
    gate_.onKey = [this] {
        auto& voice = hostVoice_->get<AudioSource>();
        ++voice.oneShots;
        audio_->oneShot(voice, voice.clip, kKeyClickVolume);
    };
}

// Null for a class that has no such state; otherwise the map still owns what is returned.
void* Engine::classWideState(const ClassInfo& info) const {
    auto it = classWide_.find(&info);
    return it == classWide_.end() ? nullptr : it->second.get();
}

Engine::~Engine() {
    ads_->setFreeRunning(false); // no report runs on the worker while the scene goes
    sequences_.clear();
    timers_.clear();
    // Tearing the scene down runs the scripts' disable hooks, which are guarded against faults;
    // anything else they throw (out of memory, say) must not leave a destructor, so it is logged
    // and the teardown goes on with what is left.
    try {
        // A copy, because destroy takes each root out of the world's own list.
        auto roots = world_.roots();
        for (auto& r : roots) {
            destroy(*r);
        }
        auto kept = world_.kept();
        for (auto& r : kept) {
            destroy(*r);
        }
    } catch (...) {
        try {
            log_.write("Fault in the engine's teardown");
        } catch (...) { // nothing is left to tell
        }
    }
    // Disable hooks run by destroy may have scheduled calls or sequences again, so both lists are
    // emptied a second time.
    sequences_.clear();
    timers_.clear();
    // What is still listed outlives the engine (a test holds it): it must not call back.
    world_.releaseListed();
    // Physics goes only after the trees, as destroy tells it to forget each object.
    ads_.reset();
    physics_.reset();
    lifetime_.reset();
}

// ---- the frame ----

void Engine::runFrame() {
    ++frame_;
    // Worked out from the frame number rather than added up, so rounding never builds up: at 60
    // frames a second, frame 1 is at 16,666 and frame 3 at exactly 50,000, where three steps of
    // 16,666 would give 49,998.
    now_ = frame_ * kMicrosPerSecond / kFramesPerSecond;
    // Starts come first so that a script enabled during the last frame can be updated in this one:
    // runUpdates passes over scripts that have not started.
    runPendingStarts();
    runTimers();
    runSequences();
    physics_->step();
    advanceComponents();
    runUpdates();
    runMainThreadActions();
    ads_->deliverDue();
    gate_.update();
    if (frame_ % kFramesPerSecond == 0) {
        store_->retryUnsaved(); // settings kept while another program held the store's lock
    }
    // The switch waits until the frame's script work is over, and for as long as files are
    // arriving. The request is cleared before loading, so a scene that fails to load is not tried
    // again each frame.
    if (pendingScene_ && !filesArriving_) {
        std::string name = std::move(*pendingScene_);
        pendingScene_.reset();
        loadScene(name);
    }
    if (watching_) {
        // A frame counts as drawn when something is moving or when the print differs from the
        // previous frame's.
        const ScreenPrint now = screenPrint();
        drew_ = now.moving || now.value != shown_.value;
        shown_ = now;
        framesDrawn_ += drew_ ? 1 : 0;
    }
}

void Engine::watchScreen() {
    // The first print is taken here so that the next frame has something to compare with; further
    // calls change nothing.
    if (!watching_) {
        watching_ = true;
        shown_ = screenPrint();
    }
}

// Whatever can change the picture has to be added here, because runFrame takes an equal print with
// nothing moving as a screen that need not be drawn.
ScreenPrint Engine::screenPrint() const {
    ScreenPrint print;
    world_.addToPrint(print);
    // The scenes' texts are drawn in the language in use: choosing another changes them all.
    print.add(static_cast<std::uint64_t>(words_->current().number));
    // Over the scene: the adverts on screen, then the parental gate.
    const AdScreen ads = ads_->screen();
    for (const AdOnScreen& banner : ads.banners) {
        print.add(static_cast<std::uint64_t>(banner.format));
        print.add(static_cast<std::uint64_t>(banner.size));
        print.add(static_cast<std::uint64_t>(banner.position));
    }
    print.add(static_cast<std::uint64_t>(ads.banners.size()));
    if (ads.fullScreen) {
        // One is added so that a format numbered 0 still differs from the 0 that stands for no
        // full-screen advert.
        print.add(static_cast<std::uint64_t>(ads.fullScreen->format) + 1);
        print.add(ads.fullScreen->adUnitId);
        print.add(static_cast<std::uint64_t>(ads_->fullScreenSettled())); // its close button firms up
    } else {
        print.add(std::uint64_t{0});
    }
    // A scene waiting for its files shows the loading screen over the one it leaves.
    print.add(static_cast<std::uint64_t>(sceneWaiting() != nullptr));
    if (gate_.showing()) {
        print.add(gate_.question());
        for (const int digit : gate_.entered()) {
            print.add(static_cast<std::uint64_t>(digit));
        }
        // The count goes in plus one: an open gate with no digits yet adds 1, while a closed gate
        // adds 0.
        print.add(static_cast<std::uint64_t>(gate_.entered().size()) + 1);
    } else {
        print.add(std::uint64_t{0});
    }
    return print;
}

void Engine::runPendingStarts() {
    // A Start may enable further scripts, which queue up in the emptied list; looping until it
    // stays empty starts them in the same frame.
    while (!pendingStarts_.empty()) {
        auto batch = std::exchange(pendingStarts_, {});
        for (auto& weak : batch) {
            auto s = weak.lock();
            if (!s) {
                continue;
            }
            // Cleared before the test below, so a script that is inactive now can be queued again
            // by its next OnEnable.
            s->startQueued_ = false;
            if (s->started_ || !s->isActiveAndEnabled()) {
                continue;
            }
            // Set before the call, so a Start that switches its own script off and on does not
            // queue itself a second time.
            s->started_ = true;
            if (Object* o = s->objectOrNull()) {
                world_.track(*o);
            }
            guarded(s.get(), "Start", [&] { s->start(); });
        }
    }
}

void Engine::runTimers() {
    // The heap's top is the earliest call (then the first scheduled): take every call due now, in
    // that order, before any runs, so a call scheduled by one of them waits for the next frame.
    std::vector<TimedCall> due;
    // pop_heap moves the earliest call to the back, from where it is taken. A call due exactly now
    // is included.
    while (!timers_.empty() && timers_.front().due <= now_) {
        std::pop_heap(timers_.begin(), timers_.end(), LaterCall{});
        due.push_back(std::move(timers_.back()));
        timers_.pop_back();
    }
    for (auto& call : due) {
        // A call dropped meanwhile (its object destroyed by an earlier call of this frame) is gone.
        if (call.script->objectOrNull() == nullptr) {
            continue;
        }
        callMethod(*call.script, call.method);
    }
}

void Engine::runSequences() {
    // The count is fixed up front: sequences started during this loop have already run their first
    // stretch in startSequence and wait for a later frame.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count && i < sequences_.size(); ++i) {
        Running& r = sequences_[i];
        if (r.sequence.done() || r.sequence.wakeAt() > now_) {
            continue;
        }
        Object* o = r.script->objectOrNull();
        if (o == nullptr || !o->activeInScene()) {
            // Replaced by an empty sequence, not erased, so the indexes hold; the sweep after the
            // loop removes it as done.
            r.sequence = Sequence{};
            continue;
        }
        auto keep = r.script;
        std::string name = r.name;
        // Resuming may start new sequences, which reallocates the list: resume a moved-out copy.
        Sequence seq = std::move(r.sequence);
        guarded(keep.get(), name, [&] { seq.resume(); });
        // Goes by index again, since the reference r may dangle once the resumed code has started
        // another sequence.
        if (i < sequences_.size()) {
            sequences_[i].sequence = std::move(seq);
        }
    }
    std::erase_if(sequences_, [](const Running& r) { return r.sequence.done(); });
}

void Engine::advanceComponents() {
    const double dt = 1.0 / kFramesPerSecond;
    std::vector<std::shared_ptr<Object>> live;
    // Shared pointers are gathered first, because an animation's events can run code that destroys
    // objects further down the list.
    for (Object* o : world_.listed(World::kComponentList)) {
        live.push_back(o->shared_from_this());
    }
    for (auto& op : live) {
        Object& o = *op;
        if (o.destroyed()) {
            continue;
        }
        if (auto* a = o.find<AudioSource>(); a && a->playing && !a->loop) {
            // Pitch scales the time played: at pitch 2 a one-second clip ends after 30 frames of
            // 1/60 s. The floor of 0.01 keeps a zero or negative pitch moving forward, so the
            // source still ends.
            a->playedFor += dt * std::max(a->pitch, 0.01);
            if (a->playedFor + kTimeSlack >= clipLength(a->clip)) {
                a->playing = false;
            }
        }
        // A duration of zero or less sets no end here: such particles play until something stops
        // them.
        if (auto* p = o.find<Particles>(); p && p->playing && p->duration > 0) {
            p->playedFor += dt;
            if (p->playedFor + kTimeSlack >= p->duration) {
                p->playing = false;
            }
        }
        if (auto* an = o.find<Animator>()) {
            if (!an->enabled) {
                // Forgetting that it was live makes the animator play its default state afresh
                // when it is enabled again.
                an->live = false;
            } else {
                if (!an->live && !an->defaultState.empty()) {
                    an->play(an->defaultState);
                }
                an->live = true;
                animate(o, *an, dt);
            }
        }
    }
}

// Asks the audio device first, then the WAV header under the assets folder. The answer, even the
// fallback, is kept under the clip's name, so the file is not read each frame.
double Engine::clipLength(const std::string& clip) {
    if (auto it = clipLengths_.find(clip); it != clipLengths_.end()) {
        return it->second;
    }
    auto length = audio_->clipLength(clip);
    if (!length) {
        length = wavSeconds(options_.assetsDir / clip);
    }
    // A clip whose length nobody can tell plays for one second.
    return clipLengths_[clip] = length.value_or(1.0);
}

void Engine::runUpdates() {
    std::vector<std::shared_ptr<Behaviour>> scripts;
    for (Object* o : world_.listed(World::kUpdateList)) {
        for (const auto& s : o->scripts()) {
            if (s->enabled()) {
                scripts.push_back(s);
            }
        }
    }
    // Tested again at its turn, since an earlier update may have disabled the script or destroyed
    // its object. Scripts enabled during this pass are not in the copy and wait for the next
    // frame.
    for (auto& s : scripts) {
        if (s->started_ && s->isActiveAndEnabled()) {
            guarded(s.get(), "Update", [&] { s->update(); });
        }
    }
}

std::vector<std::shared_ptr<Behaviour>> Engine::liveScripts() const {
    std::vector<std::shared_ptr<Behaviour>> scripts;
    // Covers the scene's roots and then the kept objects, which stay when a scene is replaced.
    for (const auto* list : {&world_.roots(), &world_.kept()}) {
        for (const auto& r : *list) {
            collectLive(*r, scripts);
        }
    }
    return scripts;
}

void Engine::collectLive(Object& object, std::vector<std::shared_ptr<Behaviour>>& out) const {
    // An inactive object hides its whole subtree, so the walk stops here without looking at the
    // children's own flags.
    if (!object.activeSelf()) {
        return;
    }
    for (const auto& s : object.scripts()) {
        if (s->enabled()) {
            out.push_back(s);
        }
    }
    for (const auto& c : object.children()) {
        collectLive(*c, out);
    }
}

void Engine::runOnMainThread(std::function<void()> fn) {
    // Only queues FN under the lock; it runs later, from runFrame, on the thread that drives the
    // engine.
    std::lock_guard lock(mainMutex_);
    mainActions_.push_back(std::move(fn));
}

bool Engine::mainThreadPending() const {
    std::lock_guard lock(mainMutex_);
    return !mainActions_.empty();
}

void Engine::runMainThreadActions() {
    std::vector<std::function<void()>> actions;
    {
        // The list is swapped out and the lock released before any action runs. An action can
        // therefore call runOnMainThread itself without deadlock, and what it adds waits for the
        // next frame.
        std::lock_guard lock(mainMutex_);
        actions.swap(mainActions_);
    }
    for (auto& a : actions) {
        guarded(nullptr, "main-thread action", a);
    }
}

AdSdk& Engine::ads() {
    return *ads_;
}

void Engine::openLink(const std::string& url) {
    // The address is captured by value because the pass may be called long after this function has
    // returned.
    askGrownUp([this, url] { platform_->openUrl(url); });
}

void Engine::askGrownUp(std::function<void()> pass) {
    // A refusal means the gate is locked, and the request is not kept for later. The wait is
    // rounded up for the log, so 4.2 seconds reads as 5.
    if (!gate_.ask(std::move(pass))) {
        log_.write("Parental gate: shut for " +
                   std::to_string(static_cast<int>(std::ceil(gate_.lockedFor()))) +
                   " more seconds after a wrong answer");
    }
}

// ---- faults and calls by name ----

bool Engine::guarded(const Behaviour* script, std::string_view entry, const std::function<void()>& fn) {
    // The class name is copied before FN runs, so logging a fault need not touch the script
    // afterwards. The result is true only if FN finished without throwing; a null script is logged
    // as "host".
    const std::string cls = script ? script->className() : std::string("host");
    try {
        fn();
        return true;
    } catch (const Fault& f) {
        log_.write("Fault in " + cls + "." + std::string(entry) + ": " + f.what());
    } catch (const std::exception& e) {
        log_.write("Fault in " + cls + "." + std::string(entry) + ": " + e.what());
    } catch (...) {
        log_.write("Fault in " + cls + "." + std::string(entry) + ": unknown error");
    }
    return false;
}

// The result tells whether the class has such a method, not whether the call succeeded: a method
// that throws is logged and still gives true.
bool Engine::callMethod(Behaviour& script, std::string_view method) {
    const MethodInfo* m = script.info().method(method);
    if (m == nullptr) {
        return false;
    }
    // Holds the script while its own method runs, as that may destroy the object it sits on.
    auto keep = script.shared_from_this();
    guarded(&script, method, [&] { m->call(script); });
    return true;
}

void Engine::invoke(Behaviour& script, std::string_view method, double seconds) {
    script.object(); // faults for a script whose object is gone
    // An unknown name faults here, at the call that made the mistake, rather than when the time
    // comes.
    if (script.info().method(method) == nullptr) {
        throw Fault(script.className() + " has no method " + std::string(method));
    }
    // A negative delay counts as zero. The running number settles ties: two calls asked at
    // 2,000,000 for 0.5 s are both due at 2,500,000 and run in the order they were asked.
    timers_.push_back({now_ + toMicros(std::max(seconds, 0.0)), timerOrder_++, script.shared_from_this(),
                       std::string(method)});
    std::push_heap(timers_.begin(), timers_.end(), LaterCall{});
}

void Engine::startSequence(Behaviour& script, std::string_view name, Sequence sequence) {
    Object& o = script.object();
    if (!o.activeInScene()) {
        throw Fault("cannot start " + std::string(name) + ": " + o.name() + " is inactive");
    }
    auto keep = script.shared_from_this();
    // Must come before the first resume, since a wait reads this clock as it suspends.
    sequence.setClock(&now_);
    // The first stretch, up to the first wait, runs at once inside this call. A sequence that ends
    // there is never listed.
    guarded(&script, name, [&] { sequence.resume(); });
    if (!sequence.done()) {
        sequences_.push_back({keep, std::string(name), std::move(sequence)});
    }
}

// ---- lifecycle ----

void Engine::awaken(Behaviour& s) {
    if (!s.awoken_) {
        // Set before the call, so Awake runs once even if it throws or leads back to activating
        // its own object.
        s.awoken_ = true;
        guarded(&s, "Awake", [&] { s.awake(); });
    }
}

void Engine::enableHooks(Behaviour& s) {
    guarded(&s, "OnEnable", [&] { s.onEnable(); });
    // OnEnable runs each time, but Start is queued only if it has not run and is not waiting
    // already. The queue holds a weak pointer, so waiting for Start does not keep a script alive.
    if (!s.started_ && !s.startQueued_) {
        s.startQueued_ = true;
        pendingStarts_.push_back(s.weak_from_this());
    }
}

void Engine::objectActivated(Object& root) {
    auto keepRoot = root.shared_from_this();
    std::vector<std::shared_ptr<Object>> objects;
    // Active objects are listed before any hook runs; each is tested again at its turn, because an
    // earlier hook may have destroyed it or switched it off.
    walk(root, [&](Object& o) {
        if (o.activeInScene()) {
            objects.push_back(o.shared_from_this());
        }
    });
    for (auto& op : objects) {
        Object& o = *op;
        if (o.destroyed() || !o.activeInScene()) {
            continue;
        }
        // Sounds and particles begin before the object's scripts wake, so a script's Awake or
        // OnEnable can still stop them.
        if (auto* a = o.find<AudioSource>(); a && a->enabled && a->playOnAwake) {
            a->play();
        }
        if (auto* p = o.find<Particles>(); p && p->enabled && p->playOnAwake) {
            p->play();
        }
        const auto scripts = o.scripts();
        for (const auto& s : scripts) {
            if (o.destroyed() || !o.activeInScene()) {
                break;
            }
            awaken(*s);
            // A disabled script is woken but gets no OnEnable. The test follows Awake because
            // Awake itself may disable the script or switch the object off.
            if (s->enabled() && o.activeInScene()) {
                enableHooks(*s);
            }
        }
    }
}

void Engine::objectDeactivated(Object& root) {
    auto keepRoot = root.shared_from_this();
    std::vector<std::shared_ptr<Object>> objects;
    walk(root, [&](Object& o) {
        // Objects below ROOT that were active until now: their own flags all on up to ROOT.
        for (const Object* p = &o; p != &root; p = p->parent()) {
            // With B switched off under ROOT and C under B, C's climb meets B and stops, so
            // neither gets a second OnDisable. ROOT's own flag is not looked at, so this works
            // whether or not it is already off.
            if (!p->activeSelf()) {
                return;
            }
        }
        objects.push_back(o.shared_from_this());
    });
    for (auto& op : objects) {
        Object& o = *op;
        if (auto* a = o.find<AudioSource>()) {
            a->stop();
        }
        if (auto* an = o.find<Animator>()) {
            // The default state starts afresh when the object is active again.
            an->live = false;
        }
        if (auto* p = o.find<Particles>()) {
            p->stop();
        }
        const auto scripts = o.scripts();
        for (const auto& s : scripts) {
            if (s->awoken_ && s->enabled()) {
                guarded(s.get(), "OnDisable", [&] { s->onDisable(); });
            }
        }
    }
    // Sequences of scripts on objects that are no longer active end without effect.
    for (auto& r : sequences_) {
        // Emptied in place rather than erased, because this can run from inside runSequences,
        // which goes through the same list by index.
        if (const Object* o = r.script->objectOrNull(); o != nullptr && inTree(o, root)) {
            r.sequence = Sequence{};
        }
    }
}

void Engine::scriptEnabled(Behaviour& s) {
    // Neither this nor scriptDisabled tests whether the object is active, so that is up to the
    // caller.
    enableHooks(s);
}

void Engine::scriptDisabled(Behaviour& s) {
    guarded(&s, "OnDisable", [&] { s.onDisable(); });
}

void Engine::deliverFirstContact(Object& self, Object& other) {
    // Tells only SELF's scripts about OTHER; the other side needs a call of its own with the two
    // swapped.
    if (self.destroyed() || other.destroyed() || !self.activeInScene() || !other.activeInScene()) {
        return;
    }
    auto keepSelf = self.shared_from_this();
    auto keepOther = other.shared_from_this();
    const auto scripts = self.scripts();
    for (const auto& s : scripts) {
        // A script earlier in the list may have destroyed either object, and the rest are then not
        // told.
        if (self.destroyed() || other.destroyed()) {
            break;
        }
        guarded(s.get(), "OnCollisionEnter2D", [&] { s->onCollisionEnter(other); });
    }
}

void Engine::setPaused(bool paused) {
    // Only a change is passed on, so pausing twice calls the hooks once.
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    for (auto& s : liveScripts()) {
        if (s->awoken_ && s->isActiveAndEnabled()) {
            guarded(s.get(), "OnApplicationPause", [&] { s->onApplicationPause(paused); });
        }
    }
}

// ---- scenes and objects ----

namespace {
std::filesystem::file_time_type writtenAt(const std::filesystem::path& file) {
    std::error_code ec;
    const auto at = std::filesystem::last_write_time(file, ec);
    // A file whose time cannot be read gives the earliest time instead of throwing, which does not
    // match the time of a scene built from a real file.
    return ec ? std::filesystem::file_time_type::min() : at;
}
} // namespace

// The new scene is read in full before the old one is touched, so a LoadError leaves the running
// scene as it was, with the message in loadError_ and the log.
bool Engine::loadScene(const std::string& name) {
    std::optional<SceneFile> built;
    if (auto ahead = builtAhead_.find(name); ahead != builtAhead_.end()) {
        // Built from the file as it is now: the switch only starts it.
        if (ahead->second.written == writtenAt(loader_.scenesDir() / (name + ".json"))) {
            built = std::move(ahead->second.scene);
        }
        // The entry goes whether it was used or out of date: its objects can be installed only
        // once.
        builtAhead_.erase(ahead);
    }
    if (!built) {
        try {
            built = loader_.load(name);
        } catch (const LoadError& e) {
            loadError_ = e.what();
            log_.write(e.what());
            return false;
        }
    }
    installScene(name, built->roots);
    return true;
}

const SceneFile* Engine::buildAhead(const std::string& name) {
    // Taken before loading, so a file rewritten during the load carries a later time and loadScene
    // reads it again.
    const auto written = writtenAt(loader_.scenesDir() / (name + ".json"));
    try {
        auto& slot = builtAhead_[name] = {loader_.load(name), written};
        return &slot.scene;
    } catch (const std::exception&) {
        // A failed build is not logged and leaves no older build under this name; loadScene will
        // read the file itself and report the error.
        builtAhead_.erase(name);
        return nullptr;
    }
}

void Engine::requestScene(std::string name) {
    // Only notes the name, and a later request replaces an earlier one. The switch comes at the
    // end of a frame, so the script that asks is not destroyed in the middle of its own hook.
    pendingScene_ = std::move(name);
}

void Engine::installScene(std::string name, const std::vector<std::shared_ptr<Object>>& roots) {
    auto old = world_.roots();
    for (auto& r : old) {
        destroy(*r);
    }
    input_.forgetGone();
    // Drops a request made by the old scene's disable hooks. It comes before the new scene's
    // hooks, so a request made by one of those stands.
    pendingScene_.reset();
    sceneName_ = std::move(name);
    world_.setRoots(roots);
    // Every awake and onEnable of the new scene runs before any start.
    for (const auto& r : roots) {
        if (!r->destroyed() && r->activeInScene()) {
            objectActivated(*r);
        }
    }
    runPendingStarts();
}

Object& Engine::addRoot(const std::shared_ptr<Object>& root) {
    world_.putRoot(root);
    // The root is listed and knows its world before its hooks run. Their Start calls are only
    // queued here and run with the next pending starts.
    root->setWorld(&world_);
    if (root->activeInScene()) {
        objectActivated(*root);
    }
    return *root;
}

void Engine::destroy(Object& object) {
    if (object.destroyed()) {
        return;
    }
    // Taking the object out of its parent's or the world's list may drop the last other reference
    // to it.
    auto self = object.shared_from_this();
    // Only an object active in this engine's world gets disable hooks; one that was never placed
    // in it goes without.
    if (object.activeInScene() && object.world_ == &world_) {
        objectDeactivated(object);
    }
    if (object.destroyed()) {
        return; // a disable hook destroyed it already
    }
    // Comes after the disable hooks, so that calls and sequences they have just scheduled are
    // dropped too.
    dropScriptsWork(object);
    if (object.parent() != nullptr) {
        auto& list = object.parent()->children_;
        std::erase_if(list, [&](const auto& p) { return p.get() == &object; });
        Object::renumber(list);
        world_.treeChanged();
        object.parent_ = nullptr;
    } else {
        world_.takeRoot(object);
    }
    markDestroyedTree(object);
    input_.forgetGone();
}

void Engine::dropScriptsWork(Object& root) {
    if (std::erase_if(timers_, [&](const TimedCall& t) {
            auto* o = t.script->object_.lock().get();
            return o == nullptr || inTree(o, root);
        }) > 0) {
        // Erasing from the middle breaks the heap order that runTimers and push_heap rely on, so
        // the heap is rebuilt if anything went.
        std::make_heap(timers_.begin(), timers_.end(), LaterCall{});
    }
    for (auto& r : sequences_) {
        auto* o = r.script->object_.lock().get();
        if (o == nullptr || inTree(o, root)) {
            r.sequence = Sequence{};
        }
    }
    std::erase_if(pendingStarts_, [&](const std::weak_ptr<Behaviour>& w) {
        auto s = w.lock();
        return !s || inTree(s->object_.lock().get(), root);
    });
}

void Engine::markDestroyedTree(Object& object) {
    // Each descendant is marked as well, so a pointer held to any part of the tree can tell that
    // it is gone.
    walk(object, [&](Object& o) {
        physics_->forget(o);
        o.markDestroyed();
        world_.track(o);
    });
    object.refreshActive(); // it has no parent any more
    world_.compactLists();
}

Behaviour* Engine::findScript(std::string_view className) const {
    Behaviour* found = nullptr;
    forEachObject([&](Object& o) {
        // The visit cannot be stopped early, so once a script is found the remaining objects are
        // passed over. The first match in visiting order wins; the pointer returned does not keep
        // the script alive, and is null if no active object has an enabled script of that class.
        if (found || !o.activeInScene()) {
            return;
        }
        for (const auto& s : o.scripts()) {
            if (s->className() == className && s->enabled()) {
                found = s.get();
                return;
            }
        }
    });
    return found;
}

} // namespace host
