/*
 * Fills three class-wide slots with a banner, an interstitial and a rewarded video, and refills
 * them as adverts are used. Each request follows one path: destroy the old advert, create the new
 * one, subscribe its handlers, load. The closed handlers, run on the SDK's worker thread, start
 * that path again, so a shown full-screen advert gets its successor without a call from the game.
 * Full-screen shows ask FamiliesMode for permission first. Operations call one another while
 * holding the lock, which therefore has to be recursive.
 */
#include "ads/AdMob.h"

#include "ads/FamiliesMode.h"
#include "ads/RewardedVideoAdCaller.h"
#include "host/Services.h"

#include <algorithm>

namespace ads {

PLAYTOWN_CLASS(AdMob) {
    PLAYTOWN_FIELD(bannerID);
    PLAYTOWN_FIELD(interstitialID);
    PLAYTOWN_FIELD(rewardID);
    PLAYTOWN_FIELD(adPosition);
    PLAYTOWN_METHOD(bannerShow);
    PLAYTOWN_METHOD(bannerHide);
    PLAYTOWN_METHOD(ShowInterstialAd);
    // Registered through a wrapper that drops the bool: a call by name runs the check and any
    // reload, but gets no result back.
    c.method("HasAdmobInterstialAvaible",
             std::function<void(AdMob&)>([](AdMob& a) { a.HasAdmobInterstialAvaible(); }));
    PLAYTOWN_METHOD(ShowRewardAd);
    PLAYTOWN_METHOD(RequestBanner);
    PLAYTOWN_METHOD(RequestInterstitial);
    PLAYTOWN_METHOD(RequesRewardAd);
    PLAYTOWN_CLASS_WIDE(bannerView);
    PLAYTOWN_CLASS_WIDE(interstitial);
    PLAYTOWN_CLASS_WIDE(rewardedAd);
    PLAYTOWN_CLASS_WIDE(instance);
    PLAYTOWN_CLASS_WIDE(requestReward);
    PLAYTOWN_CLASS_WIDE(mutex);
}

namespace {

/// HANDLER of SELF as an SDK event handler: a guarded entry point named ENTRY, so that a fault in
/// it is logged and the game goes on. It holds the script, as a subscription does.
template <class... Args>
std::function<void(Args...)> entry(std::shared_ptr<AdMob> self, const char* name,
                                   void (AdMob::*handler)(Args...)) {
    // The engine is taken now, on the main thread; its SDK, which reports the event, dies with it.
    host::Services* engine = &self->engine();
    // NAME is kept as a bare pointer, so callers pass string literals. Args come from the
    // handler's signature, so a const host::AdError& stays a reference and the error is not
    // copied.
    return [engine, self = std::move(self), name, handler](Args... args) {
        engine->guarded(self.get(), name, [&] { (self.get()->*handler)(args...); });
    };
}

} // namespace

// Needs the script to be owned by a shared_ptr already; shared_from_this throws otherwise.
std::shared_ptr<AdMob> AdMob::self() {
    return std::static_pointer_cast<AdMob>(shared_from_this());
}

// The setting is applied before the three requests so that they go out under it. The lock is held
// throughout, so a handler that refills a slot from the worker thread waits until the instance is
// set.
void AdMob::start() {
    std::lock_guard lock(shared().mutex);
    FamiliesMode::apply(engine());
    engine().ads().initialize([] {});
    RequesRewardAd();
    RequestBanner();
    RequestInterstitial();
    shared().instance = self();
}

void AdMob::RequestBanner() {
    std::lock_guard lock(shared().mutex);
    if (shared().bannerView) {
        shared().bannerView->destroy();
    }
    shared().bannerView = engine().ads().createBanner(bannerID, host::BannerSize::FullWidth,
                                                      static_cast<host::AdPosition>(adPosition));
    // Subscribed before the load starts, so that an early failure finds its handler.
    shared().bannerView->onFailedToLoad.subscribe(
        entry(self(), "HandleOnAdFailedToLoad", &AdMob::HandleOnAdFailedToLoad));
    shared().bannerView->load(host::AdRequest{});
    // The slot is filled by now, so bannerShow takes its show branch and does not call back into
    // this method.
    bannerShow();
}

void AdMob::bannerShow() {
    std::lock_guard lock(shared().mutex);
    if (shared().bannerView) {
        shared().bannerView->show();
    } else {
        RequestBanner();
    }
}

void AdMob::bannerHide() {
    std::lock_guard lock(shared().mutex);
    if (shared().bannerView) {
        shared().bannerView->hide();
    }
}

void AdMob::RequestInterstitial() {
    std::lock_guard lock(shared().mutex);
    if (shared().interstitial) {
        shared().interstitial->destroy();
    }
    shared().interstitial = engine().ads().createInterstitial(interstitialID);
    shared().interstitial->onFailedToLoad.subscribe(
        entry(self(), "HandleInterstitialFailedToLoad", &AdMob::HandleInterstitialFailedToLoad));
    shared().interstitial->onClosed.subscribe(
        entry(self(), "HandleInterstitialClosed", &AdMob::HandleInterstitialClosed));
    // This request is kept in the script itself, while the rewarded one sits in the class-wide
    // state.
    interstitialrequest = host::AdRequest{};
    shared().interstitial->load(interstitialrequest);
}

void AdMob::RequesRewardAd() {
    std::lock_guard lock(shared().mutex);
    if (shared().rewardedAd) {
        shared().rewardedAd->destroy();
    }
    shared().rewardedAd = engine().ads().createRewarded(rewardID);
    shared().rewardedAd->onFailedToShow.subscribe(
        entry(self(), "HandleRewardedAdFailedToShow", &AdMob::HandleRewardedAdFailedToShow));
    shared().rewardedAd->onEarnedReward.subscribe(
        entry(self(), "HandleUserEarnedReward", &AdMob::HandleUserEarnedReward));
    shared().rewardedAd->onClosed.subscribe(
        entry(self(), "HandleRewardedAdClosed", &AdMob::HandleRewardedAdClosed));
    shared().requestReward = host::AdRequest{};
    shared().rewardedAd->load(shared().requestReward);
}

bool AdMob::HasAdmobInterstialAvaible() {
    std::lock_guard lock(shared().mutex);
    // An empty slot (a service whose start did not run) counts as not loaded.
    if (!shared().interstitial || !shared().interstitial->isLoaded()) {
        // The request refills the slot, which makes the dereference below valid even when the slot
        // was empty on entry. The flag returned then belongs to the new advert.
        RequestInterstitial();
    }
    return shared().interstitial->isLoaded();
}

void AdMob::ShowInterstialAd() {
    // Held from the check to the show, so that a closed event on the worker thread cannot swap the
    // slot between them.
    std::lock_guard lock(shared().mutex);
    // In families mode a show that comes too soon is left out whole: the interstitial stays loaded.
    if (!FamiliesMode::fullScreenAllowed(engine())) {
        return;
    }
    if (HasAdmobInterstialAvaible()) {
        shared().interstitial->show();
    }
}

void AdMob::ShowRewardAd() {
    std::lock_guard lock(shared().mutex);
    // Tested before the slot is looked at, so a refused call does not start a load either.
    if (!FamiliesMode::fullScreenAllowed(engine())) {
        return;
    }
    if (shared().rewardedAd && shared().rewardedAd->isLoaded()) {
        shared().rewardedAd->show();
    } else {
        // Reached with an empty slot as well as with an advert still loading; in the latter case
        // that advert is destroyed and its load begins anew. Nothing is shown by this call, even
        // if the new load succeeds.
        RequesRewardAd();
    }
}

// Takes no lock because it touches no slot. The failure is only logged; no new load starts here.
void AdMob::HandleOnAdFailedToLoad(const host::AdError& error) {
    engine().log().write("HandleFailedToReceiveAd event received with message: " + error.message);
}

void AdMob::HandleInterstitialFailedToLoad(const host::AdError& error) {
    engine().log().write("HandleInterstitialFailedToLoad event received with message: " + error.message);
}

// Runs on the worker thread and relies on RequestInterstitial to take the lock.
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
        // The queued task runs after the event's own guard has returned, so it needs a guard of
        // its own to have the fault below logged. The captured pointer keeps the script alive
        // until then.
        self->engine().guarded(self.get(), "HandleUserEarnedReward", [&self] {
            if (host::Object* target = self->classWide<RewardedVideoAdCaller>().callBackAdmob.get()) {
                const auto& scripts = target->scripts();
                // A target without any scripts also counts as having no receiver, since none_of is
                // true for an empty range.
                if (std::none_of(scripts.begin(), scripts.end(),
                                 [](const auto& s) { return s->info().method("VideoWatches") != nullptr; })) {
                    throw host::Fault(target->name() + " has no receiver for VideoWatches");
                }
                target->sendMessage("VideoWatches");
            }
        });
    });
    // Written at once on the event's thread, without waiting for the queued message, so it does
    // not show that the message was delivered.
    engine().log().write("Reward Granted");
}

void AdMob::HandleRewardedAdClosed() {
    engine().log().write("HandleRewardedAdClosed event received");
    RequesRewardAd();
}

} // namespace ads
