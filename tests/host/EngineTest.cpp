// The engine's lifecycle, timed calls, sequences, faults and scene loads, on objects built in code.

#include "host/internal/Engine.h"
#include "host/Registry.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// One log shared by every Probe in the file, which lets a test compare the order of hooks across
// objects. The fixture empties it before each test, and tests empty it again after their setup so
// that the expected list holds only what follows. Objects are built by make(), handed to an engine
// with installScene() and driven frame by frame, at 60 frames to the second. The later tests, on
// animators, audio, particles and scene files, build their own engine and check its state
// directly.
std::vector<std::string> events;

/// Records every hook as "NAME.Hook" where NAME is its object's name.
class Probe : public host::Behaviour {
public:
    // Held once per engine for the whole class, not per script, and reached through
    // classWide<Probe>().
    struct ClassWide {
        std::shared_ptr<Probe> instance; // a class-wide reference, as scripts keep them
        std::int32_t keeps = 0;
    };
    // Empties itself when the object it points to is destroyed; using it while empty faults.
    host::Ref target;
    std::int32_t count = 0;

    void Ping() { record("Ping"); }
    void Pong() { record("Pong"); }
    // Schedules with no delay from inside a running call, to show that such a call waits for the
    // next frame instead of running in the same one.
    void Again() {
        record("Again");
        invoke("Ping", 0);
    }
    // The count tells how far the handler came: 1 means the fault cut it short and the earlier
    // write stayed.
    void Boom() {
        count = 1;
        target->setActive(false); // faults: target is empty
        count = 2;
    }
    // The stored pointer shares ownership of the script, so the script can outlive its object and
    // its scene.
    void Keep() {
        classWide<Probe>().instance = std::static_pointer_cast<Probe>(shared_from_this());
        ++classWide<Probe>().keeps;
    }
    void Sequence() { startSequence("Waits", waits()); }
    // A script can outlive its object, and object() would then fault, so the name is read through
    // objectOrNull() with "?" in its place.
    void record(const std::string& what) {
        auto* o = objectOrNull();
        events.push_back((o ? o->name() : std::string("?")) + "." + what);
    }

private:
    // Runs up to the first wait as soon as it is started, so seq0 is logged at once, seq1 a second
    // later and seq2 a second after that.
    host::Sequence waits() {
        record("seq0");
        co_await host::wait(1);
        record("seq1");
        co_await host::wait(1);
        record("seq2");
    }
    void awake() override { record("Awake"); }
    void onEnable() override { record("OnEnable"); }
    void start() override { record("Start"); }
    // Silent unless asked, since a line per frame would swamp the logs of tests about other hooks.
    void update() override {
        if (logUpdates) {
            record("Update");
        }
    }
    void onDisable() override { record("OnDisable"); }

public:
    bool logUpdates = false;
};

// Registration is what makes the class reachable by name: make() finds "Probe" in the registry,
// and invoke() and callMethod() look methods up by these names.
PLAYTOWN_LOCAL_CLASS(Probe) {
    PLAYTOWN_FIELD(target);
    PLAYTOWN_FIELD(count);
    PLAYTOWN_METHOD(Ping);
    PLAYTOWN_METHOD(Pong);
    PLAYTOWN_METHOD(Again);
    PLAYTOWN_METHOD(Boom);
    PLAYTOWN_METHOD(Keep);
    PLAYTOWN_METHOD(Sequence);
    PLAYTOWN_CLASS_WIDE(instance);
    PLAYTOWN_CLASS_WIDE(keeps);
}

// The object owns its script; the bare pointer is for convenience and is good only while something
// still holds the script.
struct Built {
    std::shared_ptr<host::Object> object;
    Probe* probe;
};

// The switches are set before the script is attached and before any engine knows the object, so no
// hook is logged here. The first hooks come from installScene().
Built make(const std::string& name, bool active = true, bool enabled = true) {
    auto o = std::make_shared<host::Object>(name);
    o->setActive(active);
    auto s = host::Registry::instance().find("Probe")->create();
    s->setEnabled(enabled);
    o->attach(s);
    return {o, static_cast<Probe*>(s.get())};
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.runFrame();
        }
    }
    // A new engine for each test, since the test framework builds the fixture afresh every time.
    host::Engine engine{{}};
};

TEST_F(EngineTest, AwakeAndEnableOfTheWholeSceneRunBeforeAnyStart) {
    auto a = make("A");
    auto b = make("B", true, false);
    auto c = make("C", false);
    // B's script is disabled, so it gets Awake but neither OnEnable nor Start. C's object is
    // inactive, so it gets nothing yet.
    engine.installScene("test", {a.object, b.object, c.object});
    EXPECT_EQ(events, (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "A.Start"}));

    events.clear();
    // Switching on runs the hooks at once. C has not been awake before and gets both; B has, so
    // only OnEnable is left for it.
    c.object->setActive(true);
    b.probe->setEnabled(true);
    EXPECT_EQ(events, (std::vector<std::string>{"C.Awake", "C.OnEnable", "B.OnEnable"}));
    events.clear();
    a.probe->logUpdates = c.probe->logUpdates = true;
    // The starts wait for the frame and come in the order the scripts were enabled, C before B,
    // ahead of every update. Updates go in scene order; B does not log its own.
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"C.Start", "B.Start", "A.Update", "C.Update"}));

    events.clear();
    a.object->setActive(false);
    a.object->setActive(true);
    frames(1);
    // Awake and Start are once only; enable and disable follow the object.
    EXPECT_EQ(events, (std::vector<std::string>{"A.OnDisable", "A.OnEnable", "A.Update", "C.Update"}));
}

TEST_F(EngineTest, ScriptsUnderAnInactiveParentWaitForItsActivation) {
    auto parent = make("P", false);
    // K is active itself, yet its inactive parent keeps it out of the scene.
    auto child = make("K");
    parent.object->adoptChild(child.object);
    engine.installScene("test", {parent.object});
    EXPECT_TRUE(events.empty());
    // The parent is finished with both hooks before its child gets the first.
    parent.object->setActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"P.Awake", "P.OnEnable", "K.Awake", "K.OnEnable"}));
}

TEST_F(EngineTest, UpdatesFollowDrawingOrderAsObjectsMoveSwitchAndGo) {
    auto a = make("A");
    auto b = make("B");
    auto c = make("C");
    b.object->adoptChild(c.object);
    engine.installScene("test", {a.object, b.object});
    a.probe->logUpdates = b.probe->logUpdates = c.probe->logUpdates = true;
    // Hands back a copy of the log, holding just the one frame it ran.
    auto updatesOfAFrame = [&] {
        events.clear();
        frames(1);
        return events;
    };
    using Order = std::vector<std::string>;
    EXPECT_EQ(updatesOfAFrame(), (Order{"A.Update", "B.Update", "C.Update"}));

    c.object->setParent(nullptr); // a root after B, then the first root
    c.object->setAsFirstSibling();
    EXPECT_EQ(updatesOfAFrame(), (Order{"C.Update", "A.Update", "B.Update"}));

    b.object->setActive(false);
    // A keeps its own active switch, so it returns by itself once B is switched on.
    a.object->setParent(b.object.get()); // under an inactive parent: inactive with it
    EXPECT_FALSE(a.object->activeInScene());
    EXPECT_EQ(updatesOfAFrame(), (Order{"C.Update"}));

    b.object->setActive(true);
    EXPECT_TRUE(a.object->activeInScene());
    EXPECT_EQ(updatesOfAFrame(), (Order{"C.Update", "B.Update", "A.Update"}));
    a.object->setAsFirstSibling(); // alone among its siblings: nothing moves
    c.object->setAsLastSibling();
    EXPECT_EQ(updatesOfAFrame(), (Order{"B.Update", "A.Update", "C.Update"}));

    // A is B's child by now and goes with it, which leaves only C.
    engine.destroy(*b.object);
    EXPECT_EQ(updatesOfAFrame(), (Order{"C.Update"}));
    engine.keep(*c.object);
    auto d = make("D");
    engine.addRoot(d.object);
    d.probe->logUpdates = true;
    // This frame's log is thrown away, so that D.Start does not turn up in the comparison below.
    frames(1);                                                     // D starts
    EXPECT_EQ(updatesOfAFrame(), (Order{"D.Update", "C.Update"})); // the scene's roots before the kept
}

TEST_F(EngineTest, TimedCallRunsAtItsDueFrameEvenWhenScriptOffAndObjectInactive) {
    auto a = make("A");
    engine.installScene("test", {a.object});
    events.clear();
    a.probe->invoke("Ping", 10.5);
    a.probe->setEnabled(false);
    a.object->setActive(false);
    // Drops the OnDisable lines that the two switches have just logged.
    events.clear();
    // At 60 frames a second the call is due at frame 630: after 624 nothing may have run, and six
    // more reach it.
    frames(624); // 10.4 s
    EXPECT_TRUE(events.empty());
    frames(6); // 10.5 s
    EXPECT_EQ(events, (std::vector<std::string>{"A.Ping"}));
    frames(120);
    EXPECT_EQ(events.size(), 1U);
}

TEST_F(EngineTest, CallsDueInOneFrameRunByDueTimeThenScheduleOrder) {
    auto a = make("A");
    engine.installScene("test", {a.object});
    events.clear();
    // The first frame ends at about 0.0167 s and so covers all four calls. The one due at 0.005
    // goes first although it was scheduled second; the three due at 0.010 keep the order they were
    // scheduled in.
    a.probe->invoke("Pong", 0.010); // due in the same frame as the 0.005 one, but later
    a.probe->invoke("Ping", 0.005);
    a.probe->invoke("Ping", 0.010);
    a.probe->invoke("Pong", 0.010);
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"A.Ping", "A.Pong", "A.Ping", "A.Pong"}));
}

TEST_F(EngineTest, CallsFarApartRunEachInItsFrameAndOneScheduledByACallWaitsForTheNext) {
    auto a = make("A");
    engine.installScene("test", {a.object});
    events.clear();
    // Scheduled out of order and far apart: each runs in the first frame that reaches it.
    const std::vector<std::pair<double, const char*>> calls{{30.0, "Pong"}, {0.5, "Again"}, {60.0, "Ping"},
                                                            {0.5, "Pong"},  {30.0, "Ping"}, {2.0, "Pong"}};
    for (const auto& [seconds, method] : calls) {
        a.probe->invoke(method, seconds);
    }
    frames(30); // 0.5 s: the call Again schedules now is due now, yet runs in the next frame
    EXPECT_EQ(events, (std::vector<std::string>{"A.Again", "A.Pong"}));
    // Frame 31 runs the Ping that Again scheduled during frame 30.
    frames(1);
    EXPECT_EQ(events.back(), "A.Ping");
    events.clear();
    // 1769 frames bring the total to 1800, which is 30 s. That covers the call at 2 s and then the
    // two at 30 s, in the order they were scheduled.
    frames(60 * 30 - 31);
    EXPECT_EQ(events, (std::vector<std::string>{"A.Pong", "A.Pong", "A.Ping"}));
    events.clear();
    // Up to frame 3599, one short of the 60 s call.
    frames(60 * 30 - 1);
    EXPECT_TRUE(events.empty());
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"A.Ping"}));
}

TEST_F(EngineTest, InvokingAnUnknownMethodFaults) {
    auto a = make("A");
    engine.installScene("test", {a.object});
    // The name is checked when the call is scheduled, not when it falls due, so the mistake
    // surfaces at the caller.
    EXPECT_THROW(a.probe->invoke("Nothing", 1), host::Fault);
}

TEST_F(EngineTest, FaultAbandonsTheHandlerKeepsWhatItDidAndTheNextEventRuns) {
    auto a = make("A");
    engine.installScene("test", {a.object});
    events.clear();
    a.probe->invoke("Boom", 0.5);
    a.probe->invoke("Ping", 0.5);
    // Both calls are due in frame 30. The engine catches Boom's fault, logs it with class and
    // method, and goes on to Ping within the same frame.
    frames(30);
    EXPECT_EQ(a.probe->count, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"A.Ping"}));
    EXPECT_EQ(engine.log().lines(), (std::vector<std::string>{"Fault in Probe.Boom: target is empty"}));
}

TEST_F(EngineTest, SequenceWaitsAndEndsWithoutEffectWhenItsObjectIsDeactivated) {
    auto a = make("A");
    auto b = make("B");
    engine.installScene("test", {a.object, b.object});
    events.clear();
    // Each sequence runs to its first wait inside this call, before any frame.
    engine.callMethod(*a.probe, "Sequence");
    engine.callMethod(*b.probe, "Sequence");
    EXPECT_EQ(events, (std::vector<std::string>{"A.seq0", "B.seq0"}));
    frames(30);
    // A is switched off half a second in, before its first wait is over. The frames add up to 240,
    // or 4 s, ample for B to finish both waits, so A's silence is no matter of time.
    a.object->setActive(false);
    frames(10);
    a.object->setActive(true); // back on: the sequence stays ended
    frames(200);
    EXPECT_EQ(events, (std::vector<std::string>{"A.seq0", "B.seq0", "A.OnDisable", "A.OnEnable", "B.seq1",
                                                "B.seq2"}));
}

TEST_F(EngineTest, SequenceOfADisabledScriptGoesOn) {
    auto a = make("A");
    engine.installScene("test", {a.object});
    engine.callMethod(*a.probe, "Sequence");
    // Disabling the script is not enough to end its sequence; deactivating the object is, as the
    // test before shows.
    a.probe->setEnabled(false);
    events.clear();
    frames(60);
    EXPECT_EQ(events, (std::vector<std::string>{"A.seq1"}));
}

TEST_F(EngineTest, SceneLoadDropsPendingCallsButKeepsKeptObjectsAndClassWideReferences) {
    auto scene = make("Scene");
    auto kept = make("Kept");
    engine.installScene("one", {scene.object, kept.object});
    // A kept object stays through scene loads along with its pending calls.
    engine.keep(*kept.object);
    scene.probe->invoke("Ping", 1);
    kept.probe->invoke("Ping", 1);
    engine.callMethod(*scene.probe, "Keep");
    events.clear();

    std::weak_ptr<host::Object> gone = scene.object;
    // Gives up the test's own hold, so that the weak pointer shows whether anything else still
    // owns the object. The class-wide reference holds the script, and a script does not keep its
    // object alive.
    scene.object.reset();
    auto next = make("Next");
    // Kept is missing from the expected hooks because the load neither disables it nor wakes it
    // again.
    engine.installScene("two", {next.object});
    EXPECT_EQ(events,
              (std::vector<std::string>{"Scene.OnDisable", "Next.Awake", "Next.OnEnable", "Next.Start"}));
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(engine.find("Kept"), kept.object.get());
    EXPECT_EQ(engine.find("Scene"), nullptr);

    events.clear();
    // Both Pings were due at 1 s, but the one from the old scene was dropped with it.
    frames(60);
    EXPECT_EQ(events, (std::vector<std::string>{"Kept.Ping"}));

    // The class-wide reference still holds its script; touching its gone object faults.
    auto& instance = engine.classWide<Probe>().instance;
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->objectOrNull(), nullptr);
    EXPECT_THROW(instance->object(), host::Fault);
    // guarded() turns a fault into a false result and a log line under the method name given to
    // it, instead of letting it reach the caller.
    EXPECT_FALSE(engine.guarded(instance.get(), "Ping", [&] { instance->object(); }));
    EXPECT_EQ(engine.log().lines().back(), "Fault in Probe.Ping: the object of Probe is gone");
}

TEST_F(EngineTest, EachEngineRunHasClassWideStateOfItsOwnAndAScriptOutlivingItsEngineFaults) {
    auto first = make("First");
    engine.installScene("one", {first.object});
    engine.callMethod(*first.probe, "Keep");
    // Declared outside the block so that it keeps the script alive after the second engine has
    // been destroyed.
    std::shared_ptr<Probe> survivor;
    {
        host::Engine second{{}}; // a second run beside the first starts empty
        EXPECT_EQ(second.classWide<Probe>().instance, nullptr);
        EXPECT_EQ(second.classWide<Probe>().keeps, 0);
        auto other = make("Other");
        second.installScene("two", {other.object});
        second.callMethod(*other.probe, "Keep");
        second.callMethod(*other.probe, "Keep");
        EXPECT_EQ(second.classWide<Probe>().keeps, 2);
        survivor = std::static_pointer_cast<Probe>(other.object->scripts().front());
    }
    // The two calls on the second engine left this count alone: the first engine still has its own
    // single one.
    EXPECT_EQ(engine.classWide<Probe>().keeps, 1);
    EXPECT_EQ(engine.classWide<Probe>().instance.get(), first.probe);
    EXPECT_THROW(survivor->engine(), host::Fault); // its engine is gone: a fault, never a dangling engine
}

TEST_F(EngineTest, DestroyingAnObjectDropsItsCallsAndEmptiesReferencesToIt) {
    auto a = make("A");
    auto b = make("B");
    engine.installScene("test", {a.object, b.object});
    b.probe->target.set(a.object.get());
    // Due after 6 frames, so the 30 run below would show the call if it had survived the
    // destruction.
    a.probe->invoke("Ping", 0.1);
    engine.destroy(*a.object);
    a.object.reset();
    events.clear();
    frames(30);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(b.probe->target);
    EXPECT_THROW(b.probe->target->name(), host::Fault);
}

TEST_F(EngineTest, ReparentingKeepsWorldPlacement) {
    auto canvas = std::make_shared<host::Object>("Canvas");
    canvas->setLocalScale({0.5, 0.5, 1});
    canvas->setLocalPosition({1, 2, 0});
    auto other = std::make_shared<host::Object>("Other");
    other->setLocalRotation({0, 0, 90});
    other->setLocalPosition({-3, 0, 0});
    auto kid = std::make_shared<host::Object>("Kid");
    kid->setLocalPosition({4, 2, 0});
    canvas->adoptChild(kid);
    engine.installScene("test", {canvas, other});
    // The canvas halves the kid's position and shifts it: 1 + 0.5 * 4 = 3 and 2 + 0.5 * 2 = 3.
    const host::Vec3 before = kid->worldPosition();
    EXPECT_DOUBLE_EQ(before.x, 3);
    EXPECT_DOUBLE_EQ(before.y, 3);
    // To stay at (3, 3) under a parent at (-3, 0) turned by 90 degrees, the kid's local position
    // becomes (3, -6), its rotation -90 and its scale the canvas's 0.5. The turn brings in
    // rounding, hence the tolerances.
    kid->setParent(other.get());
    const host::Vec3 after = kid->worldPosition();
    EXPECT_NEAR(after.x, 3, 1e-9);
    EXPECT_NEAR(after.y, 3, 1e-9);
    EXPECT_NEAR(kid->localRotation().z, -90, 1e-9);
    EXPECT_NEAR(kid->lossyScale().x, 0.5, 1e-9);
    EXPECT_EQ(kid->siblingIndex(), 0);
    EXPECT_EQ(kid->path(), "Other/Kid");
}

TEST_F(EngineTest, FindResolvesRootPathsAndUniqueNames) {
    auto canvas = std::make_shared<host::Object>("Canvas");
    auto places = std::make_shared<host::Object>("Places");
    auto chair = std::make_shared<host::Object>("chair4");
    auto twin1 = std::make_shared<host::Object>("twin");
    auto twin2 = std::make_shared<host::Object>("twin");
    places->adoptChild(chair);
    canvas->adoptChild(places);
    canvas->adoptChild(twin1);
    places->adoptChild(twin2);
    engine.installScene("test", {canvas});
    // A path from the root, a bare name or the tail of a path will do, as long as the match is
    // unique.
    EXPECT_EQ(engine.find("Canvas/Places/chair4"), chair.get());
    EXPECT_EQ(engine.find("chair4"), chair.get());
    EXPECT_EQ(engine.find("Places/chair4"), chair.get());
    // Two objects bear this name, so the answer is null rather than a pick between them. The full
    // path below tells them apart.
    EXPECT_EQ(engine.find("twin"), nullptr);
    EXPECT_EQ(engine.find("Canvas/twin"), twin1.get());
    EXPECT_EQ(engine.find("Canvas/nothing"), nullptr);
}

} // namespace

namespace {

TEST(AnimatorTest, TheDefaultStatePlaysWheneverTheAnimatorComesToLifeUnlessAScriptPlayedFirst) {
    host::Engine engine{{}};
    auto lift = std::make_shared<host::Object>("lift");
    auto& an = lift->add<host::Animator>();
    host::AnimationKey from;
    host::AnimationKey to;
    to.t = 1;
    from.position = host::Vec3{0, 0, 0};
    to.position = host::Vec3{2, 0, 0};
    an.states["idle"] = {1, true, {from, to}, {}};
    an.states["ride"] = {1, false, {}, {}};
    an.defaultState = "idle";
    engine.installScene("test", {lift});
    engine.runFrame();
    EXPECT_EQ(an.state, "idle");
    EXPECT_EQ(an.plays, 1);
    // Running a frame while disabled lets the animator notice that it was off, so the next one
    // counts as coming to life again.
    an.enabled = false;
    engine.runFrame();
    an.enabled = true;
    engine.runFrame();
    EXPECT_EQ(an.plays, 2); // switched on again: from the default's start
    // One frame into a one-second move of 2 units. Had the state resumed instead of restarting, x
    // would be further along, at 4.0 / 60.
    EXPECT_NEAR(lift->localPosition().x, 2.0 / 60, 1e-9);

    lift->setActive(false);
    lift->setActive(true);
    an.play("ride"); // a script's play before the next frame wins over the default
    engine.runFrame();
    EXPECT_EQ(an.state, "ride");
    // Three and not four: the script's play took the place of the default's and was not added on
    // top of it.
    EXPECT_EQ(an.plays, 3);
}

TEST(AudioTest, ASourceOnAnInactiveObjectCountsThePlayButStaysSilent) {
    host::Engine engine{{}};
    auto bell = std::make_shared<host::Object>("bell");
    auto& audio = bell->add<host::AudioSource>();
    audio.clip = "sounds/ding.wav";
    engine.installScene("test", {bell});
    bell->setActive(false);
    // The request is counted even though nothing sounds, so plays tells of calls made and playing
    // of what is heard.
    audio.play();
    EXPECT_FALSE(audio.playing);
    EXPECT_EQ(audio.plays, 1);
    bell->setActive(true);
    audio.play();
    EXPECT_TRUE(audio.playing);
}

} // namespace

namespace {

TEST(ParticleDurationTest, AnEffectWithADurationStopsByItselfAndAPlayStartsItAgain) {
    host::Engine engine{{}};
    auto tap = std::make_shared<host::Object>("tap");
    auto& p = tap->add<host::Particles>();
    p.playOnAwake = false;
    p.duration = 0.5;
    engine.installScene("test", {tap});
    p.play();
    // The duration of 0.5 s is 30 frames: the effect still plays after 29 and stops in the next.
    for (int i = 0; i < 29; ++i) {
        engine.runFrame();
    }
    EXPECT_TRUE(p.playing);
    engine.runFrame();
    EXPECT_FALSE(p.playing);
    p.play();
    EXPECT_TRUE(p.playing);
    EXPECT_EQ(p.plays, 2);
}

// A scene built ahead is the scene its next load starts, once; a file written since it was built
// is read again, and a file the loader rejects is refused at the load as before.
TEST(SceneAheadTest, ABuiltSceneStartsAtItsNextLoadUnlessItsFileWasWrittenSince) {
    namespace fs = std::filesystem;
    const testkit::TempDir tmp{"engine-scene-ahead"};
    const fs::path& dir = tmp.path();
    std::ofstream(dir / "room.json") << R"({"objects": [{"name": "Lamp"}]})";
    host::Engine engine{{dir, dir, {}}};

    const host::SceneFile* ahead = engine.buildAhead("room");
    ASSERT_NE(ahead, nullptr);
    ASSERT_EQ(ahead->roots.size(), 1U);
    // Holding the object also keeps its address from being reused, so the later check that a fresh
    // Lamp differs from it means something.
    const std::shared_ptr<host::Object> built = ahead->roots[0];
    ASSERT_TRUE(engine.loadScene("room"));
    EXPECT_EQ(engine.find("Lamp"), built.get());
    ASSERT_TRUE(engine.loadScene("room"));
    EXPECT_NE(engine.find("Lamp"), built.get()); // built fresh: the one built ahead was used

    // Builds the Lamp scene ahead once more, so that the rewritten file below has something
    // outdated to replace.
    ASSERT_NE(engine.buildAhead("room"), nullptr);
    std::ofstream(dir / "room.json") << R"({"objects": [{"name": "Chair"}]})";
    // Moves the write time clearly forward, as two writes this close together may get the same
    // time on a coarse file clock.
    fs::last_write_time(dir / "room.json", fs::last_write_time(dir / "room.json") + std::chrono::seconds(2));
    ASSERT_TRUE(engine.loadScene("room"));
    EXPECT_NE(engine.find("Chair"), nullptr);
    EXPECT_EQ(engine.find("Lamp"), nullptr);

    // The text breaks off in the middle of the list, so it cannot be parsed. The failed load
    // leaves its error to be taken and the current scene in place.
    std::ofstream(dir / "broken.json") << R"({"objects": [)";
    EXPECT_EQ(engine.buildAhead("broken"), nullptr);
    EXPECT_FALSE(engine.loadScene("broken"));
    EXPECT_NE(engine.takeLoadError(), std::nullopt);
    EXPECT_EQ(engine.sceneName(), "room");
}

// While the game's files arrive, a scene asked for waits with its request kept (the last asked
// for wins, as always) and shows as a change on screen; it loads at the first frame once they are in.
TEST(SceneWaitTest, ASceneAskedForWhileTheFilesArriveLoadsAtTheFirstFrameAfterThem) {
    const testkit::TempDir tmp{"engine-scene-wait"};
    // Each scene holds one lamp named after it, such as "yardLamp", so finding the lamp proves
    // which scene was loaded.
    for (const char* name : {"hall", "room", "yard"}) {
        std::ofstream(tmp.path() / (std::string(name) + ".json"))
            << R"({"objects": [{"name": ")" << name << R"(Lamp"}]})";
    }
    host::Engine engine{{tmp.path(), tmp.path(), {}}};
    ASSERT_TRUE(engine.loadScene("hall"));
    engine.watchScreen();
    engine.setFilesArriving(true);
    // Files arriving without a scene asked for shows nothing on screen.
    engine.runFrame();
    EXPECT_FALSE(engine.frameDrew());

    engine.requestScene("room");
    engine.runFrame();
    EXPECT_EQ(engine.sceneName(), "hall");
    ASSERT_NE(engine.sceneWaiting(), nullptr);
    EXPECT_EQ(*engine.sceneWaiting(), "room");
    EXPECT_TRUE(engine.frameDrew()) << "the loading screen comes up";
    // Replaces the request for "room", which is never loaded.
    engine.requestScene("yard");
    for (int f = 0; f < 120; ++f) {
        engine.runFrame();
    }
    EXPECT_FALSE(engine.frameDrew());
    EXPECT_EQ(engine.sceneName(), "hall");

    // The wait ends at once, but the scene itself changes only in the next frame.
    engine.setFilesArriving(false);
    EXPECT_EQ(engine.sceneWaiting(), nullptr);
    engine.runFrame();
    EXPECT_EQ(engine.sceneName(), "yard");
    EXPECT_NE(engine.find("yardLamp"), nullptr);
}

} // namespace
