#pragma once

// The one fixture base of the tests: an engine on the fixture scenes over a data folder of the
// test's own, simulated time stepped by hand, and the few things a test does to a scene the way a
// child or the game would (find an object, carry something and let it go, run frames). The app can
// end and start again over the same data folder (`restart`). The window front end's part of the kit
// is support/WindowTest.h; the folders, support/Files.h.

#include "host/internal/Engine.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace testkit {

/// A rectangle on the view, in pixels (y downward).
struct ViewRect {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    void add(host::Vec2 p);
    void add(const ViewRect& r);
    [[nodiscard]] bool empty() const { return x0 > x1; }
    [[nodiscard]] double middleX() const { return (x0 + x1) / 2; }
    [[nodiscard]] double middleY() const { return (y0 + y1) / 2; }
};
/// Where O draws (or catches) a rectangle of SIZE local units about OFFSET.
ViewRect onView(const host::Object& o, host::Vec2 size, host::Vec2 offset = {});
/// What a child sees of O: its pictures and its children's that show.
ViewRect drawn(host::Object& o);
/// Where O's box collider catches what is let go over it.
ViewRect catching(const host::Object& o);

/// The object at PATH in ENGINE (runner path rules); throws when there is none, failing the test.
host::Object& at(const host::Engine& engine, const std::string& path);
/// PATH's script of class T; throws when it has none.
template <class T> T& script(const host::Engine& engine, const std::string& path) {
    T* s = at(engine, path).findScript<T>();
    if (s == nullptr) {
        throw std::runtime_error(path + " has no such script");
    }
    return *s;
}

class SceneTest : public ::testing::Test {
public:
    /// SCENE is loaded from FOLDER (a folder under tests/fixtures/) before each test; with no
    /// SCENE the test loads its own.
    explicit SceneTest(std::string scene = {}, const std::string& folder = "scenes");

    /// Loads the scene given to the constructor, if any.
    void SetUp() override;

    /// The engine of the run under test.
    [[nodiscard]] host::Engine& engine() const { return *engine_; }
    /// The app ends and starts again over the same data folder (its settings store): everything
    /// else is new, the class-wide state of the scripts too, and no scene is loaded.
    void restart();
    /// The run's data folder, which holds the settings store; it is the test's own.
    [[nodiscard]] const std::filesystem::path& dataDir() const { return data_.path(); }

    /// Loads SCENE afresh, forgets what its start logged and notes when it was loaded.
    void load(const std::string& scene);
    /// As load, but what the scene's start logged stays for `log`: for a test of what a start does.
    void loadKeepingLog(const std::string& scene);
    /// Loads a scene written out in the test (scene-file JSON) as load does.
    void loadText(const std::string& json, const std::string& name = "inline");

    /// The object at PATH (runner path rules); throws when there is none, failing the test.
    host::Object& at(const std::string& path) const { return testkit::at(engine(), path); }
    /// PATH's script of class T; throws when it has none.
    template <class T> T& script(const std::string& path) const { return testkit::script<T>(engine(), path); }
    /// PATH's own active flag.
    bool shown(const std::string& path) const { return at(path).activeSelf(); }
    /// PATH's box collider, or its button, is on.
    bool boxOn(const std::string& path) const { return at(path).get<host::BoxCollider>().enabled; }
    bool buttonOn(const std::string& path) const { return at(path).get<host::Button>().enabled; }
    /// The log lines written since the last call.
    std::vector<std::string> log() { return engine().log().takeUnread(); }

    /// Runs frames for SECONDS, rounded to whole frames.
    void step(double seconds) { frames(framesOf(seconds)); }
    void frames(int count);
    /// Runs frames until SECONDS have passed since the scene was loaded.
    void runUntil(double seconds);
    static int framesOf(double seconds) {
        return static_cast<int>(seconds * host::Engine::kFramesPerSecond + 0.5);
    }
    /// The screen point over world (X, Y).
    static host::Vec2 screenOf(double x, double y) { return host::Camera{}.worldToScreen({x, y, 0}); }

    /// A finger picks up what is at PATH, carries it to world (X, Y) and lets it go there; false
    /// when nothing there answers a drag (its drag behaviours are off, or it has none).
    bool dragsTo(const std::string& path, double x, double y);
    /// As dragsTo, failing the test when nothing answers the drag.
    void drop(const std::string& path, double x, double y) {
        ASSERT_TRUE(dragsTo(path, x, y)) << path << " cannot be dragged";
    }
    /// A finger carries what is at PATH so that the middle of its collider is over the middle of
    /// PLACE's, and lets it go there.
    void dropOn(const std::string& path, const std::string& place);
    /// PATH's collider first touches OTHER's, as physics reports it after a step. For rules about
    /// what a contact does; a test of behaviour lets physics find the contact (drop, then step).
    void touch(const std::string& path, const std::string& other) { touch(at(path), at(other)); }
    void touch(host::Object& self, host::Object& other) { engine().deliverFirstContact(self, other); }

    /// A loose object of the live scene named NAME and tagged TAG, with a box collider, far from
    /// everything: for touches of names and tags the fixture lacks.
    host::Object& loose(const std::string& name, const std::string& tag = "Untagged");

    /// Fills the scene flow's two name slots, as two children seated on the lift chairs do.
    void setSlots(std::optional<std::string> name, std::optional<std::string> name1);

    std::string scene_;
    std::int64_t loadedAt_ = 0;

private:
    std::filesystem::path scenes_;
    TempDir data_{"scene-test"}; // before the engine, which must end first
    std::unique_ptr<host::Engine> engine_;
};

} // namespace testkit
