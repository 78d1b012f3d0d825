#include "ads/AdCaller.h"

#include "ads/AdMob.h"
#include "ads/AppOpenAdManager.h"
#include "host/Engine.h"

namespace ads {

std::shared_ptr<AdCaller> AdCaller::instance;

PLAYTOWN_CLASS(AdCaller) {
    c.method("ShowAd", &AdCaller::ShowAd);
}

void AdCaller::start() {
    instance = std::static_pointer_cast<AdCaller>(shared_from_this());
}

void AdCaller::onEnable() {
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
    AppOpenAdManager::isInterstialAdPresent = true;
    if (AdMob::instance) {
        AdMob::instance->ShowInterstialAd();
    }
}

} // namespace ads
