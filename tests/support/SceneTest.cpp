#include "support/SceneTest.h"

#include "frame/StaticVariable.h"

#include <utility>

namespace testkit {

SceneTest::SceneTest(std::string scene, const std::string& folder)
    : scene_(std::move(scene)),
      engine(
          {std::string(PLAYTOWN_TEST_DIR "/fixtures/") + folder, PLAYTOWN_TEST_DIR "/fixtures/assets", {}}) {}

void SceneTest::SetUp() {
    if (!scene_.empty()) {
        load(scene_);
    }
}

void SceneTest::load(const std::string& scene) {
    if (!engine.loadScene(scene)) {
        throw std::runtime_error(engine.takeLoadError().value_or("cannot load " + scene));
    }
    engine.log().takeUnread();
    loadedAt_ = engine.nowMicros();
}

host::Object& SceneTest::at(const std::string& path) const {
    host::Object* o = engine.find(path);
    if (o == nullptr) {
        throw std::runtime_error("no object " + path);
    }
    return *o;
}

void SceneTest::frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine.runFrame();
    }
}

void SceneTest::runUntil(double seconds) {
    while (engine.nowMicros() < loadedAt_ + host::Engine::micros(seconds)) {
        engine.runFrame();
    }
}

bool SceneTest::dragsTo(const std::string& path, double x, double y) {
    const host::Vec2 screen = screenOf(x, y);
    if (!engine.input().beginDrag(0, at(path), screen)) {
        return false;
    }
    engine.input().pointerMove(0, screen);
    engine.input().pointerUp(0);
    return true;
}

void SceneTest::setSlots(std::optional<std::string> name, std::optional<std::string> name1) {
    auto& slots = engine.classWide<frame::StaticVariable>();
    slots.characterName = std::move(name);
    slots.characterName1 = std::move(name1);
}

} // namespace testkit
