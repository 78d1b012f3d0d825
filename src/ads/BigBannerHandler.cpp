/*
 * Forwards its object's enable and disable to the current large banner; an enable that precedes
 * the banner's first request is not repeated later.
 */
#include "ads/BigBannerHandler.h"

#include "ads/BigBanner.h"
#include "host/Services.h"

namespace ads {

PLAYTOWN_CLASS(BigBannerHandler) {}

void BigBannerHandler::onEnable() {
    if (const auto& banner = classWide<BigBanner>().instance) {
        banner->bannerBigBannerShow();
    }
}

void BigBannerHandler::onDisable() {
    if (const auto& banner = classWide<BigBanner>().instance) {
        banner->bannerBigBannerHide();
    }
}

} // namespace ads
