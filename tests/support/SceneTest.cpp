/*
 * Runs an engine over fixture scenes for tests and measures where objects show and catch on the
 * view. Each fixture owns one engine, built in the constructor and replaced by a restart; loading
 * a scene notes the engine's time, from which timed runs are counted. Drags go through the
 * engine's input with no frame run in between, so a test steps frames itself afterwards. View
 * rectangles are in pixels and drag targets in world units, and the drop helper converts between
 * them.
 */
#include "support/SceneTest.h"

#include "frame/StaticVariable.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace testkit {

// A new rectangle starts inside out, at 1e9 and -1e9, so the first point sets all four sides.
void ViewRect::add(host::Vec2 p) {
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
}

// R must not be empty: its inside-out corners would stretch this rectangle to 1e9 in both
// directions. Callers check empty() first.
void ViewRect::add(const ViewRect& r) {
    add(host::Vec2{r.x0, r.y0});
    add(host::Vec2{r.x1, r.y1});
}

// Takes the bounding box of the four transformed corners, so a rotated object gives an upright
// rectangle larger than itself. With size 2 and offset 1, the local x edges are 1 - 1 = 0 and 1 +
// 1 = 2.
ViewRect onView(const host::Object& o, host::Vec2 size, host::Vec2 offset) {
    ViewRect r;
    const host::Affine m = o.worldMatrix();
    for (const double sx : {-0.5, 0.5}) {
        for (const double sy : {-0.5, 0.5}) {
            r.add(host::Camera{}.worldToScreen(m.apply({offset.x + size.x * sx, offset.y + size.y * sy, 0})));
        }
    }
    return r;
}

// An inactive object ends the walk, children included, while a disabled or fully transparent
// picture only leaves out itself. The result is empty when nothing shows.
ViewRect drawn(host::Object& o) {
    ViewRect r;
    if (!o.activeInScene()) {
        return r;
    }
    if (const host::Image* img = o.find<host::Image>(); img != nullptr && img->enabled && img->color.a > 0) {
        r.add(onView(o, img->size));
    }
    for (const auto& child : o.children()) {
        if (const ViewRect c = drawn(*child); !c.empty()) {
            r.add(c);
        }
    }
    return r;
}

ViewRect catching(const host::Object& o) {
    const host::BoxCollider* box = o.find<host::BoxCollider>();
    if (box == nullptr) {
        throw std::runtime_error(o.name() + " has no box collider");
    }
    return onView(o, box->size, box->offset);
}

host::Object& at(const host::Engine& engine, const std::string& path) {
    host::Object* o = engine.find(path);
    if (o == nullptr) {
        throw std::runtime_error("no object " + path);
    }
    return *o;
}

SceneTest::SceneTest(std::string scene, const std::string& folder)
    : scene_(std::move(scene)), scenes_(fixtures() / folder) {
    restart();
}

void SceneTest::restart() {
    engine_.reset(); // the old run writes its settings out before the new one reads them
    engine_ = std::make_unique<host::Engine>(host::EngineOptions{scenes_, fixtures() / "assets", dataDir()});
    loadedAt_ = 0;
}

void SceneTest::SetUp() {
    if (!scene_.empty()) {
        load(scene_);
    }
}

void SceneTest::load(const std::string& scene) {
    loadKeepingLog(scene);
    // Discards the lines the start wrote, so the next log() returns only what came later.
    engine().log().takeUnread();
}

void SceneTest::loadKeepingLog(const std::string& scene) {
    if (!engine().loadScene(scene)) {
        throw std::runtime_error(engine().takeLoadError().value_or("cannot load " + scene));
    }
    loadedAt_ = engine().nowMicros();
}

void SceneTest::loadText(const std::string& json, const std::string& name) {
    engine().installScene(name, engine().loader().loadText(json, name + ".json").roots);
    engine().log().takeUnread();
    loadedAt_ = engine().nowMicros();
}

void SceneTest::frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine().runFrame();
    }
}

// Counts from the load, not from the call: after runUntil(2), runUntil(3) runs about one second
// more and runUntil(1) runs no frame.
void SceneTest::runUntil(double seconds) {
    while (engine().nowMicros() < loadedAt_ + host::toMicros(seconds)) {
        engine().runFrame();
    }
}

bool SceneTest::dragsTo(const std::string& path, double x, double y) {
    const host::Vec2 screen = screenOf(x, y);
    // The drag begins with the pointer already over the destination, not over the object. If it is
    // refused, no move or release is sent.
    if (!engine().input().beginDrag(0, at(path), screen)) {
        return false;
    }
    engine().input().pointerMove(0, screen);
    engine().input().pointerUp(0);
    return true;
}

host::Object& SceneTest::loose(const std::string& name, const std::string& tag) {
    auto o = std::make_shared<host::Object>(name);
    o->setTag(tag);
    o->setLocalPosition({100, 100, 0}); // far from everything, so that physics finds no contact of it
    o->add<host::BoxCollider>();
    return engine().addRoot(o);
}

// Both slots are overwritten on each call; passing nullopt empties one.
void SceneTest::setSlots(std::optional<std::string> name, std::optional<std::string> name1) {
    auto& slots = engine().classWide<frame::StaticVariable>();
    slots.characterName = std::move(name);
    slots.characterName1 = std::move(name1);
}

void SceneTest::dropOn(const std::string& path, const std::string& place) {
    const ViewRect target = catching(at(place));
    const auto dropAt = [&](double x, double y) {
        const host::Vec3 w = engine().camera().screenToWorld({x, y, 100});
        drop(path, w.x, w.y);
    };
    // The first carry finds where the body lies under the finger, the second centres it.
    dropAt(target.middleX(), target.middleY());
    const ViewRect body = catching(at(path));
    // Mirrors the miss: if the target's middle is at 400 and the body landed at 410, the second
    // carry aims at 400 + 400 - 410 = 390. This relies on the body keeping the same offset from
    // the finger, and it means the object is let go twice.
    dropAt(target.middleX() + target.middleX() - body.middleX(),
           target.middleY() + target.middleY() - body.middleY());
}

} // namespace testkit
