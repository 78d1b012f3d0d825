#include "ads/AdMob.h"

#include "ads/FamiliesMode.h"
#include "ads/RewardedVideoAdCaller.h"
#include "host/Engine.h"

#include <algorithm>

namespace ads {

std::shared_ptr<host::BannerView> AdMob::bannerView;
std::shared_ptr<host::InterstitialAd> AdMob::interstitial;
std::shared_ptr<host::RewardedAd> AdMob::rewardedAd;
std::shared_ptr<AdMob> AdMob::instance;
host::AdRequest AdMob::requestReward;
std::recursive_mutex AdMob::mutex;

PLAYTOWN_CLASS(AdMob) {
    c.field("bannerID", &AdMob::bannerID);
    c.field("interstitialID", &AdMob::interstitialID);
    c.field("rewardID", &AdMob::rewardID);
    c.field("adPosition", &AdMob::adPosition);
    c.method("bannerShow", &AdMob::bannerShow);
    c.method("bannerHide", &AdMob::bannerHide);
    c.method("ShowInterstialAd", &AdMob::ShowInterstialAd);
    c.method("HasAdmobInterstialAvaible",
             std::function<void(AdMob&)>([](AdMob& a) { a.HasAdmobInterstialAvaible(); }));
    c.method("ShowRewardAd", &AdMob::ShowRewardAd);
    c.method("RequestBanner", &AdMob::RequestBanner);
    c.method("RequestInterstitial", &AdMob::RequestInterstitial);
    c.method("RequesRewardAd", &AdMob::RequesRewardAd);
}

namespace {

/// HANDLER of SELF as an SDK event handler: a guarded entry point named ENTRY, so that a fault in
/// it is logged and the game goes on. It holds the script, as a subscription does.
template <class... Args>
std::function<void(Args...)> entry(std::shared_ptr<AdMob> self, const char* name,
                                   void (AdMob::*handler)(Args...)) {
    // The engine is taken now, on the main thread; its SDK, which reports the event, dies with it.
    host::Engine* engine = &self->engine();
    return [engine, self = std::move(self), name, handler](Args... args) {
        engine->guarded(self.get(), name, [&] { (self.get()->*handler)(args...); });
    };
}

} // namespace

std::shared_ptr<AdMob> AdMob::self() {
    return std::static_pointer_cast<AdMob>(shared_from_this());
}

void AdMob::start() {
    std::lock_guard lock(mutex);
    FamiliesMode::apply(engine());
    engine().ads().initialize([] {});
    RequesRewardAd();
    RequestBanner();
    RequestInterstitial();
    instance = self();
}

void AdMob::RequestBanner() {
    std::lock_guard lock(mutex);
    if (bannerView) {
        bannerView->destroy();
    }
    bannerView = engine().ads().createBanner(bannerID, host::BannerSize::FullWidth,
                                             static_cast<host::AdPosition>(adPosition));
    bannerView->onFailedToLoad.subscribe(
        entry(self(), "HandleOnAdFailedToLoad", &AdMob::HandleOnAdFailedToLoad));
    bannerView->load(host::AdRequest{});
    bannerShow();
}

void AdMob::bannerShow() {
    std::lock_guard lock(mutex);
    if (bannerView) {
        bannerView->show();
    } else {
        RequestBanner();
    }
}

void AdMob::bannerHide() {
    std::lock_guard lock(mutex);
    if (bannerView) {
        bannerView->hide();
    }
}

void AdMob::RequestInterstitial() {
    std::lock_guard lock(mutex);
    if (interstitial) {
        interstitial->destroy();
    }
    interstitial = engine().ads().createInterstitial(interstitialID);
    interstitial->onFailedToLoad.subscribe(
        entry(self(), "HandleInterstitialFailedToLoad", &AdMob::HandleInterstitialFailedToLoad));
    interstitial->onClosed.subscribe(
        entry(self(), "HandleInterstitialClosed", &AdMob::HandleInterstitialClosed));
    interstitialrequest = host::AdRequest{};
    interstitial->load(interstitialrequest);
}

void AdMob::RequesRewardAd() {
    std::lock_guard lock(mutex);
    if (rewardedAd) {
        rewardedAd->destroy();
    }
    rewardedAd = engine().ads().createRewarded(rewardID);
    rewardedAd->onFailedToShow.subscribe(
        entry(self(), "HandleRewardedAdFailedToShow", &AdMob::HandleRewardedAdFailedToShow));
    rewardedAd->onEarnedReward.subscribe(
        entry(self(), "HandleUserEarnedReward", &AdMob::HandleUserEarnedReward));
    rewardedAd->onClosed.subscribe(entry(self(), "HandleRewardedAdClosed", &AdMob::HandleRewardedAdClosed));
    requestReward = host::AdRequest{};
    rewardedAd->load(requestReward);
}

bool AdMob::HasAdmobInterstialAvaible() {
    std::lock_guard lock(mutex);
    // An empty slot (a service whose start did not run) counts as not loaded.
    if (!interstitial || !interstitial->isLoaded()) {
        RequestInterstitial();
    }
    return interstitial->isLoaded();
}

void AdMob::ShowInterstialAd() {
    std::lock_guard lock(mutex);
    if (HasAdmobInterstialAvaible()) {
        interstitial->show();
    }
}

void AdMob::ShowRewardAd() {
    std::lock_guard lock(mutex);
    if (rewardedAd && rewardedAd->isLoaded()) {
        rewardedAd->show();
    } else {
        RequesRewardAd();
    }
}

void AdMob::HandleOnAdFailedToLoad(const host::AdError& error) {
    engine().log().write("HandleFailedToReceiveAd event received with message: " + error.message);
}

void AdMob::HandleInterstitialFailedToLoad(const host::AdError& error) {
    engine().log().write("HandleInterstitialFailedToLoad event received with message: " + error.message);
}

void AdMob::HandleInterstitialClosed() {
    RequestInterstitial();
    engine().log().write("HandleInterstitialClosed event received");
}

void AdMob::HandleRewardedAdFailedToShow(const host::AdError& error) {
    (void)error;
}

void AdMob::HandleUserEarnedReward(const host::AdReward& reward) {
    (void)reward;
    // The object told of the reward is a scene object, which the SDK's worker thread must not
    // touch: it hears of the reward on the main thread, at the next frame.
    engine().runOnMainThread([self = self()] {
        self->engine().guarded(self.get(), "HandleUserEarnedReward", [] {
            if (host::Object* target = RewardedVideoAdCaller::callBackAdmob.get()) {
                const auto& scripts = target->scripts();
                if (std::none_of(scripts.begin(), scripts.end(),
                                 [](const auto& s) { return s->info().method("VideoWatches") != nullptr; })) {
                    throw host::Fault(target->name() + " has no receiver for VideoWatches");
                }
                target->sendMessage("VideoWatches");
            }
        });
    });
    engine().log().write("Reward Granted");
}

void AdMob::HandleRewardedAdClosed() {
    engine().log().write("HandleRewardedAdClosed event received");
    RequesRewardAd();
}

} // namespace ads
