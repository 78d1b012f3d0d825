/*
 * Opens a lock on its parent button and remembers that in the settings store, so a later enable
 * goes straight to opening.
 */
#include "ads/RewardedVideoAdCaller.h"

#include "ads/AdMob.h"
#include "ads/AppOpenAdManager.h"
#include "host/Services.h"

namespace ads {

PLAYTOWN_CLASS(RewardedVideoAdCaller) {
    PLAYTOWN_METHOD(WatchRewardedVideo);
    PLAYTOWN_METHOD(VideoWatches);
    PLAYTOWN_CLASS_WIDE(callBackAdmob);
}

host::Object& RewardedVideoAdCaller::lockedButton() const {
    host::Object* parent = object().parent();
    if (parent == nullptr) {
        throw host::Fault(object().name() + " has no parent");
    }
    return *parent;
}

void RewardedVideoAdCaller::onEnable() {
    if (engine().store().get(object().name()) != 0) {
        VideoWatches();
    } else if (auto* button = lockedButton().find<host::Button>()) {
        button->enabled = false;
    }
}

void RewardedVideoAdCaller::WatchRewardedVideo() {
    if (!engine().platform().networkReachable()) {
        return;
    }
    // Raised before the show, so that the return to the foreground after the video is not answered
    // with an app-open advert.
    classWide<AppOpenAdManager>().isInterstialAdPresent = true;
    if (const auto& service = classWide<AdMob>().instance) {
        service->ShowRewardAd();
    }
    VideoWatches();
}

void RewardedVideoAdCaller::VideoWatches() {
    engine().log().write("Video watched");
    // Also runs when onEnable found the entry; writing 1 again changes nothing.
    engine().store().set(object().name(), 1);
    if (auto* button = lockedButton().find<host::Button>()) {
        button->enabled = true;
    }
    object().setActive(false);
}

} // namespace ads
