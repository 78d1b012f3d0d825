#pragma once

// A test on one fixture scene, with simulated time stepped by hand.

#include "host/Engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace testkit {

class SceneTest : public ::testing::Test {
public:
    /// SCENE is loaded from FOLDER (a folder under tests/fixtures/) before each test.
    explicit SceneTest(std::string scene, const std::string& folder = "scenes");

    /// Loads the scene, forgets what its start logged and notes when it was loaded.
    void SetUp() override;

    /// The object at PATH (runner path rules); throws when there is none, failing the test.
    host::Object& at(const std::string& path);
    /// Runs frames for SECONDS, rounded to whole frames.
    void step(double seconds);
    void frames(int count);
    /// Runs frames until SECONDS have passed since the scene was loaded.
    void runUntil(double seconds);
    /// The screen point over world (X, Y).
    static host::Vec2 screenOf(double x, double y) { return host::Camera{}.worldToScreen({x, y, 0}); }

    std::string scene_;
    host::Engine engine;
    std::int64_t loadedAt_ = 0;
};

} // namespace testkit
