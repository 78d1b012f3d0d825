#pragma once

// A game with every advertising script, over a settings store in a fresh folder, so that a test
// can end the run and start the app again over the same store (`restart`). The class-wide state
// of the scripts (advert slots, instances, the app-open flags) is emptied after each test: it
// outlives scenes, and so would outlive the test.

#include "ads/AdCaller.h"
#include "ads/AdMob.h"
#include "ads/AppOpenAdManager.h"
#include "ads/BigBanner.h"
#include "ads/RewardedVideoAdCaller.h"
#include "host/internal/AdSdk.h"
#include "host/internal/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace adstest {

using Lines = std::vector<std::string>;
using Counts = std::vector<int>;

class AdTriggersFixture : public ::testing::Test {
protected:
    AdTriggersFixture() {
        static int made = 0;
        data_ = std::filesystem::temp_directory_path() /
                ("playtown-ads2-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::remove_all(data_);
        start();
    }
    ~AdTriggersFixture() override {
        engine_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    /// The app ends and starts again over the same settings store: everything else is new.
    void restart() {
        engine_.reset();
        start();
    }

    host::Engine& engine() { return *engine_; }
    host::AdSdk& sdk() { return engine_->ads(); }
    host::HeadlessPlatform& platform() { return *engine_->headlessPlatform(); }

    void load(const std::string& scene) {
        ASSERT_TRUE(engine().loadScene(scene)) << engine().takeLoadError().value_or("");
    }
    void step(double seconds) {
        for (long n = std::lround(seconds * host::Engine::kFramesPerSecond); n > 0; --n) {
            engine().runFrame();
        }
    }
    void frame() { engine().runFrame(); }
    void answer(host::AdAnswer answer, double delaySeconds = 0.5) {
        host::AdNetworkSettings s = sdk().network();
        s.answer = answer;
        s.delaySeconds = delaySeconds;
        sdk().setNetwork(s);
    }
    /// created, destroyed, loads, shows of FORMAT.
    Counts counts(host::AdFormat format) const {
        const host::AdCounts c = engine_->ads().counts(format);
        return {c.created, c.destroyed, c.loads, c.shows};
    }
    Lines log() { return engine().log().takeUnread(); }
    std::optional<host::AdFormat> onScreen() const {
        const auto shown = engine_->ads().screen().fullScreen;
        return shown ? std::optional(shown->format) : std::nullopt;
    }
    host::Object& object(const char* path) {
        host::Object* o = engine().find(path);
        if (o == nullptr) {
            ADD_FAILURE() << "no object " << path;
            throw std::runtime_error(path);
        }
        return *o;
    }
    bool buttonOn(const char* path) { return object(path).get<host::Button>().enabled; }
    /// The large banner is on screen.
    bool bigBannerShown() {
        for (const auto& b : sdk().screen().banners) {
            if (b.format == host::AdFormat::MediumRectangle) {
                return true;
            }
        }
        return false;
    }
    template <class T> T& script(const char* path) {
        T* s = object(path).findScript<T>();
        if (s == nullptr) {
            ADD_FAILURE() << "no script on " << path;
            throw std::runtime_error(path);
        }
        return *s;
    }

private:
    void start() {
        engine_ = std::make_unique<host::Engine>(host::EngineOptions{
            PLAYTOWN_TEST_DIR "/fixtures/scenes", PLAYTOWN_TEST_DIR "/fixtures/assets", data_});
    }

    std::filesystem::path data_;
    std::unique_ptr<host::Engine> engine_;
};

} // namespace adstest
