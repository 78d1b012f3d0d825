// RewardedVideoAdCaller: a lock that keeps its button off until the video is asked for, then
// opens for good, across restarts.

#include "ads/AdsFixture.h"

#include "ads/RewardedVideoAdCaller.h"

namespace {

using ads::AppOpenAdManager;
using adstest::Counts;
using adstest::Lines;
using host::AdFormat;

class RewardedVideoAdCallerTest : public adstest::AdsFixture {};

TEST_F(RewardedVideoAdCallerTest, ALockKeepsItsButtonOffUntilTheVideoIsAskedForThenOpensForGood) {
    load("ads2_triggers");
    EXPECT_FALSE(buttonOn("Canvas/Shop"));
    EXPECT_FALSE(buttonOn("Canvas/Shop3"));
    step(0.5);
    engine().input().press(at("Canvas/Shop/lock"));
    EXPECT_EQ(onScreen(), AdFormat::Rewarded);
    EXPECT_TRUE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    EXPECT_EQ(log(), Lines{"Video watched"}); // at once, not waiting for the video
    EXPECT_TRUE(buttonOn("Canvas/Shop"));
    EXPECT_FALSE(at("Canvas/Shop/lock").activeSelf());
    EXPECT_EQ(engine().store().get("lock"), 1);
    EXPECT_FALSE(buttonOn("Canvas/Shop3")) << "another lock stays shut";
    sdk().closeShown();
    EXPECT_EQ(log(), Lines{"HandleRewardedAdClosed event received"});

    // The second lock of the same name shares the entry: it opens itself when it becomes active.
    at("Canvas/Shop2").setActive(true);
    EXPECT_EQ(log(), Lines{"Video watched"});
    EXPECT_TRUE(buttonOn("Canvas/Shop2"));
    EXPECT_FALSE(at("Canvas/Shop2/lock").activeSelf());
}

TEST_F(RewardedVideoAdCallerTest, AnOpenedLockIsOpenAgainAfterARestartAndARenamedOneStartsLocked) {
    load("ads2_triggers");
    step(0.5);
    script<ads::RewardedVideoAdCaller>("Canvas/Shop/lock").WatchRewardedVideo();
    script<ads::RewardedVideoAdCaller>("Canvas/Sign/padlock").WatchRewardedVideo(); // no button to enable
    EXPECT_EQ(engine().store().all(), (std::map<std::string, int>{{"lock", 1}, {"padlock", 1}}));

    restart();
    loadKeepingLog("ads2_triggers");
    EXPECT_EQ(log(), (Lines{"Video watched", "Video watched"}));
    EXPECT_TRUE(buttonOn("Canvas/Shop"));
    EXPECT_FALSE(at("Canvas/Shop/lock").activeSelf());
    EXPECT_FALSE(at("Canvas/Sign/padlock").activeSelf());
    EXPECT_FALSE(buttonOn("Canvas/Shop3"));
    EXPECT_EQ(counts(AdFormat::Rewarded), (Counts{1, 0, 1, 0})) << "opening again asks for no video";

    // The same lock under a new name has no entry yet.
    host::Object& lock = at("Canvas/Shop/lock");
    lock.setName("lock2");
    lock.setActive(true);
    EXPECT_FALSE(buttonOn("Canvas/Shop"));
    EXPECT_TRUE(lock.activeSelf());
}

TEST_F(RewardedVideoAdCallerTest, OfflineThePressDoesNothingAndWithNoVideoLoadedTheLockOpensAllTheSame) {
    load("ads2_triggers");
    auto& lock = script<ads::RewardedVideoAdCaller>("Canvas/Shop/lock");
    platform().network = false;
    lock.WatchRewardedVideo();
    EXPECT_FALSE(buttonOn("Canvas/Shop"));
    EXPECT_FALSE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    EXPECT_EQ(engine().store().all().size(), 0U);
    EXPECT_EQ(log(), Lines{});

    platform().network = true;
    lock.WatchRewardedVideo(); // the video is still loading: the service only loads again
    EXPECT_EQ(onScreen(), std::nullopt);
    EXPECT_EQ(counts(AdFormat::Rewarded), (Counts{2, 1, 2, 0}));
    EXPECT_TRUE(buttonOn("Canvas/Shop"));
    EXPECT_EQ(engine().store().get("lock"), 1);
}

TEST_F(RewardedVideoAdCallerTest, AnEarnedRewardTellsTheCallbackObjectOnTheMainThread) {
    load("ads2_triggers");
    step(0.5);
    engine().classWide<ads::RewardedVideoAdCaller>().callBackAdmob.set(&at("Canvas/Shop3/lock3"));
    engine().classWide<ads::AdMob>().instance->ShowRewardAd();
    sdk().rewardShown();
    EXPECT_EQ(log(), (Lines{"Reward Granted", "HandleRewardedAdClosed event received"}));
    EXPECT_FALSE(buttonOn("Canvas/Shop3"));
    frames(1);
    EXPECT_EQ(log(), Lines{"Video watched"});
    EXPECT_TRUE(buttonOn("Canvas/Shop3"));
    EXPECT_EQ(engine().store().get("lock3"), 1);

    // An object that cannot take the message is a fault of that handler only.
    step(0.5);
    engine().classWide<ads::RewardedVideoAdCaller>().callBackAdmob.set(&at("Canvas/Sign"));
    engine().classWide<ads::AdMob>().instance->ShowRewardAd();
    sdk().rewardShown();
    frames(1);
    EXPECT_EQ(log(), (Lines{"Reward Granted", "HandleRewardedAdClosed event received",
                            "Fault in AdMob.HandleUserEarnedReward: Sign has no receiver for VideoWatches"}));
}

} // namespace
