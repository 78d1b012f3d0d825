#pragma once

// The kit's advertising layer: a game with every advertising script on the test scenes (the kit's
// SceneTest), and what a test asks of the advertising SDK (how the network answers, what it made
// and showed, what is on screen). The class-wide state of the scripts (advert slots, instances,
// the app-open flags) outlives scenes but lives in the engine, so each test starts with it empty,
// and so does each restart.

#include "ads/AdCaller.h"
#include "ads/AdMob.h"
#include "ads/AppOpenAdManager.h"
#include "ads/BigBanner.h"
#include "ads/RewardedVideoAdCaller.h"
#include "host/Registry.h"
#include "host/internal/AdSdk.h"
#include "host/internal/Engine.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace adstest {

using Lines = std::vector<std::string>;
using Counts = std::vector<int>;

/// The format of the full-screen advert SDK shows, if any.
inline std::optional<host::AdFormat> onScreen(const host::AdSdk& sdk) {
    const auto shown = sdk.screen().fullScreen;
    return shown ? std::optional(shown->format) : std::nullopt;
}

class AdsFixture : public testkit::SceneTest {
protected:
    host::AdSdk& sdk() const { return engine().ads(); }
    host::HeadlessPlatform& platform() const { return *engine().headlessPlatform(); }

    /// A new script of class T on an object of its own in the live scene, not started.
    template <class T> std::shared_ptr<T> placed(const char* className) {
        auto o = std::make_shared<host::Object>(std::string(className) + " object");
        auto script = std::static_pointer_cast<T>(host::Registry::instance().find(className)->create());
        script->setEnabled(false); // placed, not started: the test calls it by hand
        o->attach(script);
        engine().addRoot(o);
        return script;
    }

    /// The network answers every load with ANSWER, DELAY_SECONDS of simulated time after it starts.
    void answer(host::AdAnswer answer, double delaySeconds = 0.5) {
        host::AdNetworkSettings s = sdk().network();
        s.answer = answer;
        s.delaySeconds = delaySeconds;
        sdk().setNetwork(s);
    }
    /// created, destroyed, loads, shows of FORMAT.
    Counts counts(host::AdFormat format) const {
        const host::AdCounts c = sdk().counts(format);
        return {c.created, c.destroyed, c.loads, c.shows};
    }
    std::optional<host::AdFormat> onScreen() const { return adstest::onScreen(sdk()); }
    /// The ad unit identifiers of the banners on screen.
    std::vector<std::string> banners() const {
        std::vector<std::string> ids;
        for (const auto& b : sdk().screen().banners) {
            ids.push_back(b.adUnitId);
        }
        return ids;
    }
    /// The large banner is on screen.
    bool bigBannerShown() const {
        for (const auto& b : sdk().screen().banners) {
            if (b.format == host::AdFormat::MediumRectangle) {
                return true;
            }
        }
        return false;
    }
};

} // namespace adstest
