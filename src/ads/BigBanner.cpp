/*
 * Keeps one medium-rectangle banner in a class-wide slot and switches its visibility on request.
 * Requesting records the script as the instance, replaces the old banner, loads the new one and
 * hides it, so a separate show call is needed afterwards.
 */
#include "ads/BigBanner.h"

#include "ads/FamiliesMode.h"
#include "host/Services.h"

namespace ads {

PLAYTOWN_CLASS(BigBanner) {
    PLAYTOWN_FIELD(bannerID);
    PLAYTOWN_METHOD(bannerBigBannerShow);
    PLAYTOWN_METHOD(bannerBigBannerHide);
    PLAYTOWN_METHOD(RequestBanner);
    PLAYTOWN_CLASS_WIDE(instance);
    PLAYTOWN_CLASS_WIDE(bannerView);
}

void BigBanner::start() {
    FamiliesMode::apply(engine());
    RequestBanner();
}

void BigBanner::RequestBanner() {
    auto self = std::static_pointer_cast<BigBanner>(shared_from_this());
    ClassWide& shared = classWide<BigBanner>();
    shared.instance = self;
    if (shared.bannerView) {
        shared.bannerView->destroy();
    }
    shared.bannerView = engine().ads().createBanner(bannerID, host::BannerSize::MediumRectangle,
                                                    host::AdPosition::BottomLeft);
    // The engine pointer is taken here, on the main thread, and the handler holds the script
    // strongly, so the script stays alive while the subscription exists.
    shared.bannerView->onFailedToLoad.subscribe([engine = &engine(), self](const host::AdError& error) {
        engine->guarded(self.get(), "HandleOnAdFailedToLoad", [&] { self->HandleOnAdFailedToLoad(error); });
    });
    shared.bannerView->load(host::AdRequest{});
    bannerBigBannerHide();
}

void BigBanner::bannerBigBannerShow() {
    // Checked before the slot, so in families mode this call does not request a banner either.
    if (FamiliesMode::on(engine())) {
        return; // families mode shows no large banner
    }
    if (auto& banner = classWide<BigBanner>().bannerView) {
        banner->show();
    } else {
        RequestBanner();
    }
}

void BigBanner::bannerBigBannerHide() {
    if (auto& banner = classWide<BigBanner>().bannerView) {
        banner->hide();
    }
}

void BigBanner::HandleOnAdFailedToLoad(const host::AdError& error) {
    engine().log().write("HandleFailedToReceiveAd event received with message: " + error.message);
}

} // namespace ads
