#pragma once

// The ad service: one banner strip, one interstitial (shown between locations) and one rewarded
// video, each kept loaded and replaced after use. The adverts live in class-wide slots, so they
// outlive scene loads even when the script's own object does not; other scripts reach the
// service through its class-wide `instance`.
//
// The SDK reports its events from its worker thread and the handlers act there at once (a closed
// interstitial or video is re-requested right away). The slots are shared with the main thread,
// so every operation takes the service's lock. Only an earned reward's message to a scene object
// waits for the main thread.

#include "host/Ads.h"
#include "host/Registry.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace ads {

class AdMob : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<AdMob>& c);
    struct ClassWide {
        /// The current banner strip, interstitial and rewarded video; empty until first requested.
        std::shared_ptr<host::BannerView> bannerView;
        std::shared_ptr<host::InterstitialAd> interstitial;
        std::shared_ptr<host::RewardedAd> rewardedAd;
        /// The most recently started ad service; filled at the end of its start.
        std::shared_ptr<AdMob> instance;
        /// The request of the last rewarded load.
        host::AdRequest requestReward;
        /// Guards the slots and the requests, which event handlers change from the SDK's worker
        /// thread. Recursive: operations call one another (a banner request shows the banner).
        std::recursive_mutex mutex;
    };

    // Ad unit identifiers: the ad network's public test units unless the scene sets others.
    std::string bannerID = "ca-app-pub-3940256099942544/6300978111";
    std::string interstitialID = "ca-app-pub-3940256099942544/1033173712";
    std::string rewardID = "ca-app-pub-3940256099942544/5224354917";
    /// Where the banner strip sits, by the SDK's position codes (0 top ... 6 centre).
    std::int32_t adPosition = 0;
    /// The request of the last interstitial load.
    host::AdRequest interstitialrequest;

    /// Shows the banner strip; with none yet, requests one (which shows it).
    void bannerShow();
    /// Hides the banner strip, if there is one.
    void bannerHide();
    /// Shows the interstitial if it is loaded; otherwise starts a fresh load and shows nothing.
    void ShowInterstialAd();
    /// The interstitial's loaded flag, after starting a fresh load when it is not loaded.
    bool HasAdmobInterstialAvaible();
    /// Shows the rewarded video if it is loaded; otherwise starts a fresh load instead.
    void ShowRewardAd();
    /// (Re)create and load one advert kind; the old one of the slot is destroyed first.
    void RequestBanner();
    void RequestInterstitial();
    void RequesRewardAd();

    // SDK event handlers.
    void HandleOnAdFailedToLoad(const host::AdError& error);
    void HandleInterstitialFailedToLoad(const host::AdError& error);
    void HandleInterstitialClosed();
    void HandleRewardedAdFailedToShow(const host::AdError& error);
    void HandleUserEarnedReward(const host::AdReward& reward);
    void HandleRewardedAdClosed();

private:
    void start() override;
    std::shared_ptr<AdMob> self();
    ClassWide& shared() const { return classWide<AdMob>(); }
};

} // namespace ads
