#pragma once

// A rewarded-video lock: the script sits on the lock object, a child of the button it locks. The
// button stays disabled until the child asks for the video (a press bound to
// `WatchRewardedVideo`); from then on the lock is open for good, also in every later run: the
// settings store keeps 1 under the lock object's name, and each time the lock becomes active it
// finds that entry and opens itself again at once.
//
// Opening: log "Video watched", store 1 under the name, enable the parent's button, deactivate the
// lock. Two locks of the same name share one entry; a renamed lock starts locked.

#include "host/Ref.h"
#include "host/Registry.h"

namespace ads {

class RewardedVideoAdCaller : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<RewardedVideoAdCaller>& c);
    struct ClassWide {
        ClassWide() { callBackAdmob.setLabel("callBackAdmob"); }
        /// The object that the ad service sends "VideoWatches" when a reward is earned; empty
        /// unless something fills it. Main thread only.
        host::Ref callBackAdmob;
    };

    /// With the network reachable: raises the app-open manager's `isInterstialAdPresent`, asks the ad
    /// service for its rewarded video and opens the lock at once, without waiting for the video.
    void WatchRewardedVideo();
    /// Opens the lock.
    void VideoWatches();

private:
    void onEnable() override;
    /// The lock's parent: the button it locks.
    host::Object& lockedButton() const;
};

} // namespace ads
