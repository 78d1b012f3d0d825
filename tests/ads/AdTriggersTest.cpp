// The scripts that decide when adverts appear: an interstitial a second after an object becomes
// active, the large banner while an object is active, and rewarded-video locks that stay open
// across restarts.

#include "ads/AdTriggersFixture.h"

#include "ads/BigBannerHandler.h"

namespace {

using ads::AppOpenAdManager;
using adstest::Counts;
using adstest::Lines;
using host::AdFormat;

class AdTriggersTest : public adstest::AdTriggersFixture {
protected:
    bool buttonOn(const char* path) { return object(path).get<host::Button>().enabled; }
    /// The large banner is on screen.
    bool bigBannerShown() {
        for (const auto& b : sdk().screen().banners) {
            // The ordinary banner can stand in the same list, so the format is what tells the
            // large one apart.
            if (b.format == AdFormat::MediumRectangle) {
                return true;
            }
        }
        return false;
    }
};

// ---- AdCaller ----

TEST_F(AdTriggersTest, AnActivatedCallerShowsTheInterstitialOneSecondLaterAndRaisesTheFlag) {
    load("ads2_triggers");
    // Half a second lets the interstitial requested by the service's start finish loading; an ask
    // before that would only restart the load and show nothing.
    step(0.5);
    object("Popup").setActive(true);
    // One frame less than a second: 59 frames at 60 a second. Nothing may show yet, and the next
    // frame must bring both the advert and the flag.
    step(1 - 1.0 / 60);
    EXPECT_EQ(onScreen(), std::nullopt);
    EXPECT_FALSE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    frame();
    EXPECT_EQ(onScreen(), AdFormat::Interstitial);
    EXPECT_TRUE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    EXPECT_EQ(engine().classWide<ads::AdCaller>().instance.get(), object("Popup").findScript("AdCaller"));
    sdk().closeShown();

    // Each activation once more; one cut short by a deactivation does nothing.
    step(0.5);
    object("Popup").setActive(false);
    object("Popup").setActive(true);
    step(0.5);
    // Switched off halfway through its second. The full second that follows would be long enough
    // for a surviving timed call to fire, and the show count would then be 2.
    object("Popup").setActive(false);
    step(1);
    EXPECT_EQ(counts(AdFormat::Interstitial)[3], 1);
    object("Popup").setActive(true);
    step(1);
    EXPECT_EQ(onScreen(), AdFormat::Interstitial);
}

TEST_F(AdTriggersTest, ACallerActivatedOfflineShowsNothingEvenIfTheNetworkComesBackWithinTheSecond) {
    load("ads2_triggers");
    step(0.5);
    // The network goes before the activation and returns half a second into the wait. Being
    // offline at the activation is enough to rule out the show, even though the network is there
    // when the second ends.
    platform().network = false;
    object("Popup").setActive(true);
    step(0.5);
    platform().network = true;
    step(1);
    EXPECT_EQ(onScreen(), std::nullopt);
    EXPECT_FALSE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    EXPECT_EQ(counts(AdFormat::Interstitial), (Counts{1, 0, 1, 0}));
}

TEST_F(AdTriggersTest, ShowAdAsksAtOnceOnlineAndStillRaisesTheFlagWithNoAdService) {
    load("ads2_triggers");
    step(0.5);
    object("Popup").setActive(true);
    auto& caller = script<ads::AdCaller>("Popup");
    platform().network = false;
    // Offline, a direct call must leave the flag down as well as show nothing. No frame runs after
    // the activation, so its own timed show cannot interfere with these checks.
    caller.ShowAd();
    EXPECT_FALSE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    platform().network = true;
    caller.ShowAd();
    EXPECT_EQ(onScreen(), AdFormat::Interstitial);
    EXPECT_TRUE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    sdk().closeShown();

    // With the instance emptied the caller has no service to ask, yet the flag still goes up. The
    // flag is lowered first so that the check proves this call raised it, and the count of 1
    // proves that no second advert was shown.
    engine().classWide<ads::AdMob>().instance.reset();
    engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent = false;
    caller.ShowAd();
    EXPECT_TRUE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    EXPECT_EQ(counts(AdFormat::Interstitial)[3], 1);
    EXPECT_EQ(log(), Lines{"HandleInterstitialClosed event received"});
}

// ---- BigBannerHandler ----

TEST_F(AdTriggersTest, TheLargeBannerFollowsTheHandlersObjectOnceItHasBeenRequested) {
    load("ads2_triggers");
    // The handler only shows or hides a banner that exists; it never creates one, so all four
    // counts stay at 0.
    object("BannerSpot").setActive(true); // no large banner script has requested one yet
    EXPECT_EQ(counts(AdFormat::MediumRectangle), (Counts{0, 0, 0, 0}));
    object("BannerSpot").setActive(false);

    object("BigBannerSpot").setActive(true);
    frame(); // its start requests the banner, hidden
    step(0.5);
    EXPECT_FALSE(bigBannerShown());
    // The second round proves that hiding keeps the banner usable: it comes back without a new
    // request.
    for (int round = 0; round < 2; ++round) {
        object("BannerSpot").setActive(true);
        EXPECT_TRUE(bigBannerShown()) << round;
        object("BannerSpot").setActive(false);
        EXPECT_FALSE(bigBannerShown()) << round;
    }
    // Leaving the scene takes the handler's object away, and the banner with it.
    object("BannerSpot").setActive(true);
    load("ads_plain");
    EXPECT_FALSE(bigBannerShown());
    // Three shows are the two rounds and the one just before the scene change; the early
    // activation with no banner does not count. One created, one load and none destroyed mean the
    // same banner served throughout and was only hidden at the end.
    EXPECT_EQ(counts(AdFormat::MediumRectangle), (Counts{1, 0, 1, 3}));
}

// ---- RewardedVideoAdCaller ----

TEST_F(AdTriggersTest, ALockKeepsItsButtonOffUntilTheVideoIsAskedForThenOpensForGood) {
    load("ads2_triggers");
    // No frame has run since the load, so the locks shut their buttons as they become active, not
    // on a later frame.
    EXPECT_FALSE(buttonOn("Canvas/Shop"));
    EXPECT_FALSE(buttonOn("Canvas/Shop3"));
    step(0.5);
    engine().input().press(object("Canvas/Shop/lock"));
    EXPECT_EQ(onScreen(), AdFormat::Rewarded);
    EXPECT_TRUE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    EXPECT_EQ(log(), Lines{"Video watched"}); // at once, not waiting for the video
    EXPECT_TRUE(buttonOn("Canvas/Shop"));
    EXPECT_FALSE(object("Canvas/Shop/lock").activeSelf());
    // The entry's key is the lock object's own name and 1 marks it open. Locks with the same name
    // therefore open together, while "lock3" under Shop3 keeps its own entry.
    EXPECT_EQ(engine().store().get("lock"), 1);
    EXPECT_FALSE(buttonOn("Canvas/Shop3")) << "another lock stays shut";
    sdk().closeShown();
    EXPECT_EQ(log(), Lines{"HandleRewardedAdClosed event received"});

    // The second lock of the same name shares the entry: it opens itself when it becomes active.
    object("Canvas/Shop2").setActive(true);
    // Reading the log takes the lines read, so this line can only come from the activation just
    // made. No press and no frame was needed.
    EXPECT_EQ(log(), Lines{"Video watched"});
    EXPECT_TRUE(buttonOn("Canvas/Shop2"));
    EXPECT_FALSE(object("Canvas/Shop2/lock").activeSelf());
}

TEST_F(AdTriggersTest, AnOpenedLockIsOpenAgainAfterARestartAndARenamedOneStartsLocked) {
    load("ads2_triggers");
    step(0.5);
    script<ads::RewardedVideoAdCaller>("Canvas/Shop/lock").WatchRewardedVideo();
    script<ads::RewardedVideoAdCaller>("Canvas/Sign/padlock").WatchRewardedVideo(); // no button to enable
    EXPECT_EQ(engine().store().all(), (std::map<std::string, int>{{"lock", 1}, {"padlock", 1}}));

    restart();
    load("ads2_triggers");
    // One line for each stored lock, written while the scene loads: the locks open through the
    // same path as after a press, but without asking for a video.
    EXPECT_EQ(log(), (Lines{"Video watched", "Video watched"}));
    EXPECT_TRUE(buttonOn("Canvas/Shop"));
    EXPECT_FALSE(object("Canvas/Shop/lock").activeSelf());
    EXPECT_FALSE(object("Canvas/Sign/padlock").activeSelf());
    EXPECT_FALSE(buttonOn("Canvas/Shop3"));
    // The counts belong to the new engine and start from zero, so they show just the service's own
    // first request.
    EXPECT_EQ(counts(AdFormat::Rewarded), (Counts{1, 0, 1, 0})) << "opening again asks for no video";

    // The same lock under a new name has no entry yet.
    host::Object& lock = object("Canvas/Shop/lock");
    lock.setName("lock2");
    // The lock went inactive when it opened, so this is a fresh activation. It looks up the entry
    // by the current name, finds none for "lock2" and shuts the button that "lock" had opened.
    lock.setActive(true);
    EXPECT_FALSE(buttonOn("Canvas/Shop"));
    EXPECT_TRUE(lock.activeSelf());
}

TEST_F(AdTriggersTest, OfflineThePressDoesNothingAndWithNoVideoLoadedTheLockOpensAllTheSame) {
    load("ads2_triggers");
    auto& lock = script<ads::RewardedVideoAdCaller>("Canvas/Shop/lock");
    // Offline, the press must leave no trace at all: button shut, flag down, store empty and
    // nothing logged, so the lock can still be pressed later.
    platform().network = false;
    lock.WatchRewardedVideo();
    EXPECT_FALSE(buttonOn("Canvas/Shop"));
    EXPECT_FALSE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    EXPECT_EQ(engine().store().all().size(), 0U);
    EXPECT_EQ(log(), Lines{});

    platform().network = true;
    lock.WatchRewardedVideo(); // the video is still loading: the service only loads again
    EXPECT_EQ(onScreen(), std::nullopt);
    // The ask dropped the video still loading and requested another: two created, one destroyed,
    // two loads, no show. The lock opens because a video was asked for, not because one was seen.
    EXPECT_EQ(counts(AdFormat::Rewarded), (Counts{2, 1, 2, 0}));
    EXPECT_TRUE(buttonOn("Canvas/Shop"));
    EXPECT_EQ(engine().store().get("lock"), 1);
}

TEST_F(AdTriggersTest, AnEarnedRewardTellsTheCallbackObjectOnTheMainThread) {
    load("ads2_triggers");
    step(0.5);
    // The reward goes to whichever object is set here, not to a lock that was pressed. The video
    // is then asked of the service directly, so nothing but the callback can open this lock.
    engine().classWide<ads::RewardedVideoAdCaller>().callBackAdmob.set(&object("Canvas/Shop3/lock3"));
    engine().classWide<ads::AdMob>().instance->ShowRewardAd();
    sdk().rewardShown();
    EXPECT_EQ(log(), (Lines{"Reward Granted", "HandleRewardedAdClosed event received"}));
    EXPECT_FALSE(buttonOn("Canvas/Shop3"));
    // The reward's message waits for the next frame, which is why the button is still shut above
    // although the reward is already logged.
    frame();
    EXPECT_EQ(log(), Lines{"Video watched"});
    EXPECT_TRUE(buttonOn("Canvas/Shop3"));
    EXPECT_EQ(engine().store().get("lock3"), 1);

    // An object that cannot take the message is a fault of that handler only.
    step(0.5);
    engine().classWide<ads::RewardedVideoAdCaller>().callBackAdmob.set(&object("Canvas/Sign"));
    engine().classWide<ads::AdMob>().instance->ShowRewardAd();
    sdk().rewardShown();
    // Delivery fails only on this frame, so the fault comes after the two lines logged when the
    // reward was granted and the video closed, and it does not stop the engine.
    frame();
    EXPECT_EQ(log(), (Lines{"Reward Granted", "HandleRewardedAdClosed event received",
                            "Fault in AdMob.HandleUserEarnedReward: Sign has no receiver for VideoWatches"}));
}

} // namespace
