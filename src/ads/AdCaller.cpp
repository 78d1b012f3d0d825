/*
 * Enabling the object and calling ShowAd both lead to one interstitial request, the first through
 * a delayed sequence, the second immediately.
 */
#include "ads/AdCaller.h"

#include "ads/AdMob.h"
#include "ads/AppOpenAdManager.h"
#include "host/Services.h"

namespace ads {

PLAYTOWN_CLASS(AdCaller) {
    PLAYTOWN_METHOD(ShowAd);
    PLAYTOWN_CLASS_WIDE(instance);
}

void AdCaller::start() {
    // This shared pointer keeps the caller alive until a later start replaces it.
    classWide<AdCaller>().instance = std::static_pointer_cast<AdCaller>(shared_from_this());
}

void AdCaller::onEnable() {
    // If offline now, no sequence starts; the network returning later does not trigger one.
    if (engine().platform().networkReachable()) {
        startSequence("wait", wait());
    }
}

host::Sequence AdCaller::wait() {
    co_await host::wait(kDelaySeconds);
    requestInterstitial();
}

void AdCaller::ShowAd() {
    if (engine().platform().networkReachable()) {
        requestInterstitial();
    }
}

void AdCaller::requestInterstitial() {
    classWide<AppOpenAdManager>().isInterstialAdPresent = true;
    if (const auto& service = classWide<AdMob>().instance) {
        service->ShowInterstialAd();
    }
}

} // namespace ads
