#pragma once

// The large banner: a medium rectangle at the bottom left of the screen, loaded hidden when its
// scene starts and shown only while a handler object asks for it. The banner lives in a
// class-wide slot, so it outlives scene loads; callers reach it through its class-wide `instance`.
//
// Only the main thread touches the slots: the one event handler, which the SDK runs on its worker
// thread, writes nothing but a log line.

#include "host/Ads.h"
#include "host/Registry.h"

#include <memory>
#include <string>

namespace ads {

class BigBanner : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<BigBanner>& c);
    struct ClassWide {
        /// The most recent large banner script to request its advert; filled as the request begins.
        std::shared_ptr<BigBanner> instance;
        /// The current large banner; empty until first requested.
        std::shared_ptr<host::BannerView> bannerView;
    };

    /// The ad unit identifier: the ad network's public test unit unless the scene sets another.
    std::string bannerID = "ca-app-pub-3940256099942544/6300978111";

    /// Shows the large banner; with none yet, requests one, which stays hidden.
    void bannerBigBannerShow();
    /// Hides the large banner, if there is one.
    void bannerBigBannerHide();
    /// (Re)creates and loads the large banner, hidden; the old one is destroyed first.
    void RequestBanner();

    void HandleOnAdFailedToLoad(const host::AdError& error);

private:
    void start() override;
};

} // namespace ads
