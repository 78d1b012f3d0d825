/*
 * Reads the stored families setting, passes it to the SDK and decides when full-screen adverts may
 * appear; a toggle also refreshes the adverts of both banner services.
 */
#include "ads/FamiliesMode.h"

#include "ads/AdMob.h"
#include "ads/BigBanner.h"
#include "host/Services.h"

namespace ads {

PLAYTOWN_CLASS(FamiliesMode) {
    PLAYTOWN_FIELD(mark);
    PLAYTOWN_METHOD(Toggle);
}

bool FamiliesMode::on(host::Services& engine) {
    return engine.store().get(kKey) != 0;
}

void FamiliesMode::apply(host::Services& engine) {
    const bool families = on(engine);
    engine.ads().setRequestConfiguration({families, families});
}

bool FamiliesMode::fullScreenAllowed(host::Services& engine) {
    if (!on(engine)) {
        return true;
    }
    const double now = engine.now();
    const auto last = engine.ads().lastFullScreenShownAt();
    // With the last advert at 100 s, 279 s is refused and 280 s allowed; with none shown yet, 60 s
    // is enough.
    return now >= kQuietStartSeconds && (!last || now - *last >= kSpacingSeconds);
}

void FamiliesMode::onEnable() {
    showMark();
}

void FamiliesMode::showMark() {
    mark->setActive(on(engine()));
}

void FamiliesMode::Toggle() {
    // Stored first, because apply and the requests after it read the setting back from the store.
    engine().store().set(kKey, on(engine()) ? 0 : 1);
    apply(engine());
    // What was fetched under the old setting goes: each advert is requested again under the new one.
    if (const auto& service = classWide<AdMob>().instance) {
        service->RequesRewardAd();
        service->RequestBanner();
        service->RequestInterstitial();
    }
    if (const auto& banner = classWide<BigBanner>().instance) {
        banner->RequestBanner();
    }
    showMark();
}

} // namespace ads
