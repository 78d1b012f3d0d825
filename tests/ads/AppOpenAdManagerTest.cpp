// The app-open advert: shown 2.5 s after its scene starts and on each return to the foreground,
// except after the game's own interstitial or video; one advert kept ready and replaced after use.

#include "ads/AdsFixture.h"

#include <thread>

namespace {

using ads::AppOpenAdManager;
using adstest::Counts;
using adstest::Lines;
using host::AdFormat;

class AppOpenAdManagerTest : public adstest::AdsFixture {
protected:
    AppOpenAdManager& manager() { return script<AppOpenAdManager>("AppOpen"); }
    /// The app goes to the background and comes back.
    void backAndForth() {
        engine().setPaused(true);
        engine().setPaused(false);
    }
    /// Start, the first advert shown at 2.5 s and closed, and its replacement loaded: the manager
    /// is then idle with an advert ready.
    void startAndCloseTheFirstAdvert() {
        load("ads2_appopen");
        step(2.5);
        ASSERT_EQ(onScreen(), AdFormat::AppOpen);
        frames(1);
        sdk().closeShown();
        frames(1);
        step(0.5);
        ASSERT_TRUE(manager().ready());
        ASSERT_FALSE(engine().classWide<ads::AppOpenAdManager>().isShowingAd);
        log();
    }
};

TEST_F(AppOpenAdManagerTest, StartLoadsKeepsItsObjectAndShowsTheAdvertTwoAndAHalfSecondsLater) {
    load("ads2_appopen");
    EXPECT_TRUE(engine().isKept(at("AppOpen")));
    EXPECT_EQ(counts(AdFormat::AppOpen), (Counts{0, 0, 1, 0}));
    step(0.5);
    EXPECT_EQ(log(), Lines{"End Request"});
    ASSERT_TRUE(manager().ready());
    EXPECT_EQ(manager().ready()->orientation(), host::ScreenOrientation::LandscapeLeft); // screenMode 3
    EXPECT_EQ(manager().ready()->adUnitId(), "ca-app-pub-3940256099942544/9257395921");

    step(2.0 - 1.0 / 60);
    EXPECT_EQ(onScreen(), std::nullopt);
    frames(1);
    EXPECT_EQ(onScreen(), AdFormat::AppOpen);
    EXPECT_TRUE(engine().paused());
    frames(1);
    EXPECT_EQ(log(), (Lines{"AppOpenAd presented.", "AppOpenAd recorded an impression."}));
    EXPECT_TRUE(engine().classWide<ads::AppOpenAdManager>().isShowingAd);
    EXPECT_EQ(counts(AdFormat::AppOpen), (Counts{1, 0, 2, 1})); // the impression started the next load

    // Closing resumes the app first, while the advert still counts as showing; then the dismissal.
    sdk().closeShown();
    EXPECT_EQ(log(), Lines{"ISShowingAd"});
    EXPECT_FALSE(engine().classWide<ads::AppOpenAdManager>().isShowingAd);
    frames(1);
    EXPECT_EQ(log(), Lines{"AppOpenAd dismissed."});
    EXPECT_FALSE(manager().ready());
    EXPECT_EQ(counts(AdFormat::AppOpen), (Counts{1, 1, 3, 1}));
    // Both loads land; the first of them is replaced by the second and destroyed, not dropped.
    step(0.5);
    EXPECT_EQ(log(), (Lines{"End Request", "End Request"}));
    EXPECT_EQ(counts(AdFormat::AppOpen), (Counts{3, 2, 3, 1}));

    // The manager lives on in the next scene and shows on the next return to the foreground.
    load("ads2_triggers");
    backAndForth();
    EXPECT_EQ(onScreen(), AdFormat::AppOpen);
    EXPECT_EQ(counts(AdFormat::AppOpen), (Counts{3, 2, 3, 2}));
}

TEST_F(AppOpenAdManagerTest, AShowAttemptBeforeTheFirstLoadLandsStartsASecondLoad) {
    answer(host::AdAnswer::Ok, 3);
    load("ads2_appopen");
    step(2.5);
    EXPECT_EQ(log(), Lines{"ad == null"});
    EXPECT_EQ(counts(AdFormat::AppOpen), (Counts{0, 0, 2, 0}));
    step(3);
    EXPECT_EQ(log(), (Lines{"End Request", "End Request"}));
    EXPECT_EQ(counts(AdFormat::AppOpen), (Counts{2, 1, 2, 0}));
    EXPECT_EQ(onScreen(), std::nullopt);
}

TEST_F(AppOpenAdManagerTest, AFailedLoadIsLoggedAndRetriedOnlyByTheNextShowAttempt) {
    answer(host::AdAnswer::Fail);
    load("ads2_appopen");
    step(2.4);
    EXPECT_EQ(log(), (Lines{"Failed to load the ad. (reason: No fill.)",
                            "HandleFailedToReceiveAd event received with message: No fill.",
                            "HandleInterstitialFailedToLoad event received with message: No fill."}));
    EXPECT_EQ(counts(AdFormat::AppOpen), (Counts{0, 0, 1, 0}));
    answer(host::AdAnswer::Ok);
    step(0.1);
    EXPECT_EQ(log(), Lines{"ad == null"});
    step(0.5);
    EXPECT_EQ(log(), Lines{"End Request"});
    backAndForth();
    EXPECT_EQ(onScreen(), AdFormat::AppOpen);
}

TEST_F(AppOpenAdManagerTest, AReturnShowsOnlyWithTheNetworkAndNeitherFlagRaised) {
    startAndCloseTheFirstAdvert();
    const Counts idle = counts(AdFormat::AppOpen);

    platform().network = false;
    backAndForth();
    EXPECT_EQ(log(), Lines{});
    EXPECT_EQ(counts(AdFormat::AppOpen), idle) << "no show and no load without the network";
    platform().network = true;

    engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent = true;
    backAndForth();
    EXPECT_FALSE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent)
        << "lowered by the return";
    EXPECT_EQ(onScreen(), std::nullopt);
    backAndForth();
    EXPECT_EQ(onScreen(), AdFormat::AppOpen) << "the next return shows one again";

    // Back again while it is on screen, before and after its presentation is reported: the
    // advert on screen is left alone and reports once.
    const auto shown = manager().ready();
    backAndForth();
    step(2.0 / 60);
    backAndForth();
    EXPECT_EQ(log(), (Lines{"ISShowingAd", "AppOpenAd presented.", "AppOpenAd recorded an impression.",
                            "ISShowingAd"}));
    EXPECT_EQ(counts(AdFormat::AppOpen)[3], idle[3] + 1);
    EXPECT_FALSE(shown->destroyed());
    EXPECT_EQ(onScreen(), AdFormat::AppOpen);
}

TEST_F(AppOpenAdManagerTest, TheGamesOwnInterstitialBringsNoAppOpenAdvertOnItsReturn) {
    startAndCloseTheFirstAdvert();
    at("Popup").setActive(true);
    step(1);
    ASSERT_EQ(onScreen(), AdFormat::Interstitial);
    EXPECT_TRUE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    sdk().closeShown();
    EXPECT_EQ(onScreen(), std::nullopt);
    EXPECT_FALSE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    EXPECT_EQ(log(), Lines{"HandleInterstitialClosed event received"});

    // An interstitial asked for without the flag (as between locations) is followed by one.
    step(0.5);
    engine().classWide<ads::AdMob>().instance->ShowInterstialAd();
    ASSERT_EQ(onScreen(), AdFormat::Interstitial);
    sdk().closeShown();
    EXPECT_EQ(onScreen(), AdFormat::AppOpen);
}

TEST_F(AppOpenAdManagerTest, TheDismissalDestroysTheAdvertThatReplacedTheShownOneAndLoadsAgain) {
    load("ads2_appopen");
    step(2.5);
    const auto shown = manager().ready();
    step(0.6); // the load started at the impression lands while the advert is on screen
    EXPECT_EQ(log(), (Lines{"End Request", "AppOpenAd presented.", "AppOpenAd recorded an impression.",
                            "End Request"}));
    const auto replacement = manager().ready();
    ASSERT_NE(replacement, shown);
    EXPECT_FALSE(shown->destroyed()) << "on screen: kept until it is dismissed";
    sdk().closeShown();
    frames(1);
    EXPECT_EQ(log(), (Lines{"ISShowingAd", "AppOpenAd dismissed."}));
    EXPECT_TRUE(replacement->destroyed());
    EXPECT_TRUE(shown->destroyed());
    EXPECT_EQ(counts(AdFormat::AppOpen), (Counts{2, 2, 3, 1}));
    step(0.5);
    EXPECT_EQ(log(), Lines{"End Request"});
    EXPECT_TRUE(manager().ready()->isLoaded());
}

TEST_F(AppOpenAdManagerTest, AFailureToPresentClearsTheAdvertSilentlyAndTheNextAttemptLoads) {
    load("ads2_appopen");
    step(1);
    log();
    engine().classWide<ads::AdMob>().instance->ShowInterstialAd(); // on screen, without the flag
    ASSERT_EQ(onScreen(), AdFormat::Interstitial);
    engine().setPaused(false); // the user comes back while it is still up
    frames(1);
    EXPECT_FALSE(engine().classWide<ads::AppOpenAdManager>().isShowingAd);
    frames(1);
    EXPECT_EQ(log(), Lines{});
    EXPECT_FALSE(manager().ready());
    EXPECT_EQ(counts(AdFormat::AppOpen), (Counts{1, 1, 1, 1}));
    EXPECT_EQ(onScreen(), AdFormat::Interstitial);
    step(1.5); // the first show attempt, at 2.5 s
    EXPECT_EQ(log(), Lines{"ad == null"});
    EXPECT_EQ(counts(AdFormat::AppOpen)[2], 2);
}

} // namespace

namespace {

TEST_F(AppOpenAdManagerTest, FamiliesModeFetchesAndShowsNoAppOpenAdvertUntilItIsTurnedOff) {
    engine().store().set("families", 1);
    load("ads2_appopen");
    step(3);
    backAndForth();
    step(1);
    EXPECT_EQ(counts(AdFormat::AppOpen), (Counts{0, 0, 0, 0}));
    EXPECT_EQ(onScreen(), std::nullopt);
    EXPECT_EQ(log(), Lines{});
    EXPECT_TRUE(sdk().requestConfiguration().childDirected && sdk().requestConfiguration().nonPersonalized);

    // Off again: the next return finds no advert ready and fetches one, as after a failed load.
    engine().store().set("families", 0);
    backAndForth();
    EXPECT_EQ(log(), Lines{"ad == null"});
    EXPECT_EQ(counts(AdFormat::AppOpen), (Counts{0, 0, 1, 0}));
}

} // namespace

namespace {

// The SDK's thread may hand over a finished load at any moment, also while the main thread is
// showing the advert that load replaces: the show must still put that advert on screen, never a
// destroyed one that leaves the manager stuck logging "ISShowingAd".
TEST_F(AppOpenAdManagerTest, AShowRacingALoadOnTheSdkThreadPutsItsAdvertOnScreen) {
    startAndCloseTheFirstAdvert();
    answer(host::AdAnswer::Ok, 0);
    // Free-running, the SDK's thread lands each load as soon as it hears the time, at its own pace,
    // while the main thread shows the advert that the load replaces.
    sdk().setFreeRunning(true);
    for (int round = 0; round < 1000; ++round) {
        ASSERT_TRUE(manager().ready()) << "round " << round;
        manager().LoadAd();
        frames(1);
        manager().ShowAppOpenAd();
        ASSERT_EQ(onScreen(), AdFormat::AppOpen) << "round " << round;
        sdk().closeShown();
        // Until the dismissal is handled and a new advert is ready, however slowly the SDK's
        // thread gets its turns.
        bool dismissed = false;
        for (long i = 0; i < 1'000'000 && !(dismissed && manager().ready()); ++i) {
            frames(1);
            std::this_thread::yield();
            for (const auto& line : log()) {
                dismissed = dismissed || line == "AppOpenAd dismissed.";
            }
        }
        ASSERT_TRUE(dismissed) << "round " << round;
    }
    sdk().setFreeRunning(false);
}

} // namespace
