/*
 * Builds an engine per test, loads the scene in SetUp, then advances simulated time only by
 * running whole frames.
 */
#include "support/SceneTest.h"

#include <stdexcept>

namespace testkit {

SceneTest::SceneTest(std::string scene, const std::string& folder)
    : scene_(std::move(scene)),
      engine(
          {std::string(PLAYTOWN_TEST_DIR "/fixtures/") + folder, PLAYTOWN_TEST_DIR "/fixtures/assets", {}}) {}

void SceneTest::SetUp() {
    ASSERT_TRUE(engine.loadScene(scene_)) << engine.takeLoadError().value_or("");
    engine.log().takeUnread();
    loadedAt_ = engine.nowMicros();
}

host::Object& SceneTest::at(const std::string& path) {
    host::Object* o = engine.find(path);
    if (o == nullptr) {
        throw std::runtime_error("no object " + path);
    }
    return *o;
}

void SceneTest::step(double seconds) {
    // Adding 0.5 before truncation rounds to nearest: 2.5 frames' worth runs 3, 2.4 runs 2.
    frames(static_cast<int>(seconds * host::Engine::kFramesPerSecond + 0.5));
}

void SceneTest::frames(int count) {
    for (int i = 0; i < count; ++i) {
        engine.runFrame();
    }
}

void SceneTest::runUntil(double seconds) {
    // The target counts from load, so time already stepped is included; a target already reached
    // runs no frames.
    while (engine.nowMicros() < loadedAt_ + host::Engine::micros(seconds)) {
        engine.runFrame();
    }
}

} // namespace testkit
