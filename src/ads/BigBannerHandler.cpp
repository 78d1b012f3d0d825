#include "ads/BigBannerHandler.h"

#include "ads/BigBanner.h"

namespace ads {

PLAYTOWN_CLASS(BigBannerHandler) {}

void BigBannerHandler::onEnable() {
    if (BigBanner::instance) {
        BigBanner::instance->bannerBigBannerShow();
    }
}

void BigBannerHandler::onDisable() {
    if (BigBanner::instance) {
        BigBanner::instance->bannerBigBannerHide();
    }
}

} // namespace ads
