#pragma once

// A game with the ad service scripts: an engine on the test scenes, the class-wide advert slots
// emptied after each test (they outlive scenes, and so would outlive the test).

#include "ads/AdMob.h"
#include "ads/BigBanner.h"
#include "host/Registry.h"
#include "host/internal/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace adstest {

class AdsFixture : public ::testing::Test {
protected:
    /// A new script of class T on an object of its own in the live scene, not started.
    template <class T> std::shared_ptr<T> placed(const char* className) {
        auto o = std::make_shared<host::Object>(std::string(className) + " object");
        auto script = std::static_pointer_cast<T>(host::Registry::instance().find(className)->create());
        script->setEnabled(false); // placed, not started: the test calls it by hand
        o->attach(script);
        engine.addRoot(o);
        return script;
    }

    void load(const std::string& scene) {
        ASSERT_TRUE(engine.loadScene(scene)) << engine.takeLoadError().value_or("");
    }
    void step(double seconds) {
        for (long n = std::lround(seconds * host::Engine::kFramesPerSecond); n > 0; --n) {
            engine.runFrame();
        }
    }
    void network(host::AdAnswer answer) {
        host::AdNetworkSettings s = sdk.network();
        s.answer = answer;
        sdk.setNetwork(s);
    }
    /// created, destroyed, loads, shows of FORMAT.
    std::vector<int> counts(host::AdFormat format) const {
        const host::AdCounts c = sdk.counts(format);
        return {c.created, c.destroyed, c.loads, c.shows};
    }
    std::vector<std::string> log() { return engine.log().takeUnread(); }
    std::optional<host::AdFormat> onScreen() const {
        const auto shown = sdk.screen().fullScreen;
        return shown ? std::optional(shown->format) : std::nullopt;
    }
    /// The ad unit identifiers of the banners on screen.
    std::vector<std::string> banners() const {
        std::vector<std::string> ids;
        for (const auto& b : sdk.screen().banners) {
            ids.push_back(b.adUnitId);
        }
        return ids;
    }

    host::Engine engine{{PLAYTOWN_TEST_DIR "/fixtures/scenes", PLAYTOWN_TEST_DIR "/fixtures/assets", {}}};
    host::AdSdk& sdk = engine.ads();
};

using Lines = std::vector<std::string>;
using Counts = std::vector<int>;

} // namespace adstest
