#pragma once

// A game with the ad service scripts: the kit's engine on the test scenes, the class-wide advert slots
// emptied after each test (they outlive scenes, and so would outlive the test).

#include "ads/AdMob.h"
#include "ads/BigBanner.h"
#include "host/Registry.h"
#include "host/internal/Engine.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace adstest {

class AdsFixture : public testkit::SceneTest {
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

    host::AdSdk& sdk = engine.ads();
};

using Lines = std::vector<std::string>;
using Counts = std::vector<int>;

} // namespace adstest
