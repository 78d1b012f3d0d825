#include "ads/AppOpenAdManager.h"

#include "ads/FamiliesMode.h"
#include "host/Services.h"

#include <functional>
#include <utility>

namespace ads {

PLAYTOWN_CLASS(AppOpenAdManager) {
    PLAYTOWN_FIELD(adOpenId);
    PLAYTOWN_FIELD(screenMode);
    PLAYTOWN_METHOD(LoadAd);
    PLAYTOWN_METHOD(ShowAppOpenAd);
    PLAYTOWN_CLASS_WIDE(isInterstialAdPresent);
    PLAYTOWN_CLASS_WIDE(isShowingAd);
}

namespace {

constexpr double kFirstShowSeconds = 2.5;

/// An advert event handler of the manager: FLAG is what `isShowingAd` becomes at once, on the SDK's
/// worker thread (none: it stays); WORK then runs on the main thread at the next frame, as the
/// entry ENTRY of the manager. Both ends are held weakly, so an advert and its manager do not keep
/// each other alive; a manager that is gone by then does nothing more.
std::function<void()>
handler(host::Services& engine, const std::weak_ptr<AppOpenAdManager>& manager,
        const std::weak_ptr<host::AppOpenAd>& advert, std::optional<bool> flag, const char* entry,
        std::function<void(AppOpenAdManager&, const std::shared_ptr<host::AppOpenAd>&)> work) {
    return [engine = &engine, manager, advert, flag, entry, work = std::move(work)] {
        if (flag) {
            engine->classWide<AppOpenAdManager>().isShowingAd = *flag;
        }
        engine->ads().runOnMainThread([engine, manager, advert, entry, work] {
            if (auto m = manager.lock()) {
                engine->guarded(m.get(), entry, [&] { work(*m, advert.lock()); });
            }
        });
    };
}

} // namespace

std::shared_ptr<AppOpenAdManager> AppOpenAdManager::self() {
    return std::static_pointer_cast<AppOpenAdManager>(shared_from_this());
}

std::shared_ptr<host::AppOpenAd> AppOpenAdManager::ready() const {
    std::lock_guard lock(mutex_);
    return adOpen;
}

void AppOpenAdManager::start() {
    engine().keep(object());
    FamiliesMode::apply(engine());
    engine().ads().initialize([] {});
    LoadAd();
    invoke("ShowAppOpenAd", kFirstShowSeconds);
}

void AppOpenAdManager::onApplicationPause(bool paused) {
    if (paused) {
        return;
    }
    if (bool& present = classWide<AppOpenAdManager>().isInterstialAdPresent) {
        present = false;
        return;
    }
    if (engine().platform().networkReachable()) {
        ShowAppOpenAd();
    }
}

void AppOpenAdManager::LoadAd() {
    if (FamiliesMode::on(engine())) {
        return; // families mode: no app-open advert, so none is fetched either
    }
    request = host::AdRequest{};
    std::weak_ptr<AppOpenAdManager> manager = self();
    engine().ads().loadAppOpen(adOpenId, static_cast<host::ScreenOrientation>(screenMode), request,
                               [engine = &engine(), manager](std::shared_ptr<host::AppOpenAd> ad,
                                                             std::optional<host::AdError> error) {
                                   if (auto m = manager.lock()) {
                                       engine->guarded(m.get(), "LoadAd", [&] { m->loaded(ad, error); });
                                   } else if (ad) {
                                       ad->destroy(); // nobody is left to show it
                                   }
                               });
}

void AppOpenAdManager::loaded(const std::shared_ptr<host::AppOpenAd>& ad,
                              const std::optional<host::AdError>& error) {
    if (error || !ad) {
        engine().log().write("Failed to load the ad. (reason: " + (error ? error->message : std::string()) +
                             ")");
        return;
    }
    std::shared_ptr<host::AppOpenAd> replaced;
    {
        std::lock_guard lock(mutex_);
        replaced = std::exchange(adOpen, ad);
        if (replaced == onScreen_) {
            replaced.reset(); // on screen: it goes when its dismissal is handled
        }
    }
    if (replaced) {
        replaced->destroy();
    }
    engine().log().write("End Request");
}

void AppOpenAdManager::ShowAppOpenAd() {
    if (FamiliesMode::on(engine())) {
        return;
    }
    std::unique_lock lock(mutex_);
    // An advert of ours still on screen counts as showing, also before its presentation is
    // reported and until its dismissal is handled.
    const ClassWide& flags = classWide<AppOpenAdManager>();
    if (flags.isShowingAd || flags.isInterstialAdPresent || onScreen_) {
        lock.unlock();
        engine().log().write("ISShowingAd");
        return;
    }
    if (!adOpen) {
        lock.unlock();
        engine().log().write("ad == null");
        LoadAd();
        return;
    }
    // One hold of the lock over the read and the show: a load that completes meanwhile on the SDK's
    // thread waits for it, then finds the advert on screen and leaves it alone.
    const std::shared_ptr<host::AppOpenAd> ad = adOpen;
    subscribe(ad);
    onScreen_ = ad;
    ad->show();
}

void AppOpenAdManager::subscribe(const std::shared_ptr<host::AppOpenAd>& ad) {
    const std::weak_ptr<AppOpenAdManager> m = self();
    const std::weak_ptr<host::AppOpenAd> a = ad;
    ad->onClosed.subscribe(
        handler(engine(), m, a, false, "HandleAdDismissed", [](AppOpenAdManager& s, const auto& shown) {
            s.engine().log().write("AppOpenAd dismissed.");
            s.retire(shown);
            s.LoadAd();
        }));
    ad->onFailedToShow.subscribe([h = handler(engine(), m, a, false, "HandleAdFailedToPresent",
                                              [](AppOpenAdManager& s, const auto& shown) {
                                                  s.retire(shown);
                                              })](const host::AdError&) { h(); });
    ad->onPresented.subscribe(
        handler(engine(), m, a, true, "HandleAdPresented",
                [](AppOpenAdManager& s, const auto&) { s.engine().log().write("AppOpenAd presented."); }));
    ad->onImpression.subscribe(handler(engine(), m, a, std::nullopt, "HandleImpressionRecorded",
                                       [](AppOpenAdManager& s, const auto&) {
                                           s.engine().log().write("AppOpenAd recorded an impression.");
                                           s.LoadAd();
                                       }));
}

void AppOpenAdManager::retire(const std::shared_ptr<host::AppOpenAd>& shown) {
    std::shared_ptr<host::AppOpenAd> ready;
    {
        std::lock_guard lock(mutex_);
        ready = std::exchange(adOpen, nullptr);
        if (shown && onScreen_ == shown) {
            onScreen_.reset();
        }
    }
    if (ready) {
        ready->destroy();
    }
    // The advert that went away, when a newer load had already taken its place in the slot.
    if (shown && shown != ready) {
        shown->destroy();
    }
}

} // namespace ads
