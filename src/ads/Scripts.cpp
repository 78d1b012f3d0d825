#include "ads/Scripts.h"

#include "ads/AdCaller.h"
#include "ads/AdMob.h"
#include "ads/AppOpenAdManager.h"
#include "ads/BigBanner.h"
#include "ads/BigBannerHandler.h"
#include "ads/FamiliesMode.h"
#include "ads/RewardedVideoAdCaller.h"

namespace ads {

/// The list of what exists in this layer: one line per script class.
void registerScripts(host::Registry& registry) {
    registry.add<AdCaller>();
    registry.add<AdMob>();
    registry.add<AppOpenAdManager>();
    registry.add<BigBanner>();
    registry.add<BigBannerHandler>();
    registry.add<FamiliesMode>();
    registry.add<RewardedVideoAdCaller>();
}

} // namespace ads
