#include "ads/BigBanner.h"

#include "ads/FamiliesMode.h"
#include "host/Engine.h"

namespace ads {

std::shared_ptr<BigBanner> BigBanner::instance;
std::shared_ptr<host::BannerView> BigBanner::bannerView;

PLAYTOWN_CLASS(BigBanner) {
    c.field("bannerID", &BigBanner::bannerID);
    c.method("bannerBigBannerShow", &BigBanner::bannerBigBannerShow);
    c.method("bannerBigBannerHide", &BigBanner::bannerBigBannerHide);
    c.method("RequestBanner", &BigBanner::RequestBanner);
}

void BigBanner::start() {
    FamiliesMode::apply(engine());
    RequestBanner();
}

void BigBanner::RequestBanner() {
    auto self = std::static_pointer_cast<BigBanner>(shared_from_this());
    instance = self;
    if (bannerView) {
        bannerView->destroy();
    }
    bannerView = engine().ads().createBanner(bannerID, host::BannerSize::MediumRectangle,
                                             host::AdPosition::BottomLeft);
    bannerView->onFailedToLoad.subscribe([engine = &engine(), self](const host::AdError& error) {
        engine->guarded(self.get(), "HandleOnAdFailedToLoad",
                               [&] { self->HandleOnAdFailedToLoad(error); });
    });
    bannerView->load(host::AdRequest{});
    bannerBigBannerHide();
}

void BigBanner::bannerBigBannerShow() {
    if (bannerView) {
        bannerView->show();
    } else {
        RequestBanner();
    }
}

void BigBanner::bannerBigBannerHide() {
    if (bannerView) {
        bannerView->hide();
    }
}

void BigBanner::HandleOnAdFailedToLoad(const host::AdError& error) {
    engine().log().write("HandleFailedToReceiveAd event received with message: " + error.message);
}

} // namespace ads
