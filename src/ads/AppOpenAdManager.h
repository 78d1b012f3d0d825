#pragma once

// The app-open advert: a full-screen advert shown 2.5 seconds after the manager's scene starts and
// each time the app comes back to the foreground, unless the game itself had just sent the app to
// the background with an interstitial or a rewarded video (`isInterstialAdPresent`). The manager
// keeps one loaded advert ready, loads the next one once an advert was shown, and keeps its object
// across scene loads.
//
// Threads: the SDK reports the load and the advert's events on its worker thread. Each event sets
// `isShowingAd` at once and hands the rest to the main thread, where it runs at the next frame.
// The load's completion stores the new advert there and then, so `adOpen` is read and written
// under the manager's lock.
//
// An advert is never dropped without being destroyed: one that a newer load replaces is destroyed
// then, unless it is on screen, in which case it goes when its dismissal (or failure) is handled.
// While an advert of the manager is on screen a show attempt only logs "ISShowingAd", also in
// the frame before its presentation is reported, so the advert on screen is never shown twice.

#include "host/Ads.h"
#include "host/Registry.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace ads {

class AppOpenAdManager : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<AppOpenAdManager>& c);
    struct ClassWide {
        /// Raised on the main thread just before the game shows an interstitial or a rewarded
        /// video; the next return to the foreground lowers it instead of showing an app-open advert.
        bool isInterstialAdPresent = false;
        /// True while an app-open advert is on screen; written on the SDK's worker thread.
        std::atomic<bool> isShowingAd{false};
    };

    /// The ad unit identifier: the ad network's public test unit unless the scene sets another.
    std::string adOpenId = "ca-app-pub-3940256099942544/9257395921";
    /// The orientation passed with each load, by the host's codes (1 portrait ... 5 auto-rotation).
    std::int32_t screenMode = 1;
    /// The advert ready to show; empty until a load succeeds. Guarded by the manager's lock.
    std::shared_ptr<host::AppOpenAd> adOpen;
    /// The request of the last load.
    host::AdRequest request;

    /// Asks the SDK for a new app-open advert; it lands in `adOpen` when the load succeeds.
    void LoadAd();
    /// Shows the ready advert unless one is on screen or the game's own advert sent the app away;
    /// with none ready, starts a load instead.
    void ShowAppOpenAd();

    /// The advert in `adOpen`, read under the lock.
    std::shared_ptr<host::AppOpenAd> ready() const;

private:
    void start() override;
    void onApplicationPause(bool paused) override;

    void loaded(const std::shared_ptr<host::AppOpenAd>& ad, const std::optional<host::AdError>& error);
    /// The main-thread half of a dismissal or a failure to present of AD.
    void retire(const std::shared_ptr<host::AppOpenAd>& shown);
    void subscribe(const std::shared_ptr<host::AppOpenAd>& ad);
    std::shared_ptr<AppOpenAdManager> self();

    mutable std::mutex mutex_;
    /// The advert this manager put on screen, until its dismissal or failure is handled.
    std::shared_ptr<host::AppOpenAd> onScreen_;
};

} // namespace ads
