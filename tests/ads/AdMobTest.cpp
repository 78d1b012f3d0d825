// The ad service: what its start requests, when it shows, what it requests again, and that it
// goes on serving after its object is gone.

#include "ads/AdsFixture.h"

#include "host/Registry.h"

namespace {

using adstest::Counts;
using adstest::Lines;
using host::AdFormat;

class AdMobTest : public adstest::AdsFixture {};

TEST_F(AdMobTest, StartRequestsAllThreeShowsTheBannerAndThenBecomesTheInstance) {
    load("ads_town");
    ASSERT_TRUE(engine().classWide<ads::AdMob>().instance);
    EXPECT_EQ(engine().classWide<ads::AdMob>().instance.get(),
              engine().find("AdService")->findScript("AdMob"));
    for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
        EXPECT_EQ(counts(f)[0], 1);
        EXPECT_EQ(counts(f)[2], 1);
    }
    EXPECT_EQ(engine().classWide<ads::AdMob>().bannerView->adUnitId(),
              "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(engine().classWide<ads::AdMob>().interstitial->adUnitId(),
              "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(engine().classWide<ads::AdMob>().rewardedAd->adUnitId(),
              "ca-app-pub-3940256099942544/5224354917");
    EXPECT_EQ(engine().classWide<ads::AdMob>().bannerView->position(),
              host::AdPosition::Bottom); // the scene's adPosition
    EXPECT_TRUE(banners().empty());
    step(0.5);
    EXPECT_EQ(banners(), Lines{"ca-app-pub-3940256099942544/6300978111"});
    EXPECT_TRUE(engine().classWide<ads::AdMob>().interstitial->isLoaded());
    EXPECT_TRUE(engine().classWide<ads::AdMob>().rewardedAd->isLoaded());
    EXPECT_EQ(log(), Lines{});
}

TEST_F(AdMobTest, InterstitialShowsOnlyWhenLoadedAndIsRequestedAgainWhenClosed) {
    load("ads_town");
    // Asked for while it loads: each ask drops the load under way and starts another.
    for (int ask = 0; ask < 3; ++ask) {
        step(0.25);
        engine().classWide<ads::AdMob>().instance->ShowInterstialAd();
    }
    EXPECT_EQ(counts(AdFormat::Interstitial), (Counts{4, 3, 4, 0}));
    step(0.45);
    // ... and that restarted it once more.
    EXPECT_FALSE(engine().classWide<ads::AdMob>().instance->HasAdmobInterstialAvaible());
    step(0.5);
    EXPECT_TRUE(engine().classWide<ads::AdMob>().instance->HasAdmobInterstialAvaible());
    EXPECT_EQ(counts(AdFormat::Interstitial), (Counts{5, 4, 5, 0}));

    engine().classWide<ads::AdMob>().instance->ShowInterstialAd();
    EXPECT_EQ(onScreen(), AdFormat::Interstitial);
    EXPECT_TRUE(engine().paused());
    EXPECT_TRUE(sdk().closeShown());
    EXPECT_FALSE(engine().paused());
    EXPECT_EQ(log(), Lines{"HandleInterstitialClosed event received"});
    EXPECT_EQ(counts(AdFormat::Interstitial), (Counts{6, 5, 6, 1}));
    step(0.5);
    EXPECT_TRUE(engine().classWide<ads::AdMob>().interstitial->isLoaded());
}

TEST_F(AdMobTest, RewardedVideoShowsWhenLoadedGrantsTheRewardAndIsRequestedAgainWhenClosed) {
    load("ads_town");
    engine().classWide<ads::AdMob>().instance->ShowRewardAd(); // not loaded yet: a new load instead of a show
    EXPECT_EQ(counts(AdFormat::Rewarded), (Counts{2, 1, 2, 0}));
    step(0.5);
    engine().classWide<ads::AdMob>().instance->ShowRewardAd();
    EXPECT_EQ(onScreen(), AdFormat::Rewarded);
    EXPECT_TRUE(sdk().rewardShown());
    EXPECT_EQ(log(), (Lines{"Reward Granted", "HandleRewardedAdClosed event received"}));
    EXPECT_EQ(counts(AdFormat::Rewarded), (Counts{3, 2, 3, 1}));
    EXPECT_EQ(onScreen(), std::nullopt);

    // Closed before its end: no reward, a new video all the same.
    step(0.5);
    engine().classWide<ads::AdMob>().instance->ShowRewardAd();
    sdk().closeShown();
    EXPECT_EQ(log(), Lines{"HandleRewardedAdClosed event received"});
    EXPECT_EQ(counts(AdFormat::Rewarded)[0], 4);
}

TEST_F(AdMobTest, LoadFailuresAreLoggedAndNotRetriedUntilTheNextRequest) {
    answer(host::AdAnswer::Fail);
    load("ads_town");
    step(0.5);
    EXPECT_EQ(log(),
              (Lines{"HandleFailedToReceiveAd event received with message: No fill.",
                     "HandleInterstitialFailedToLoad event received with message: No fill.",
                     "HandleFailedToReceiveAd event received with message: No fill."})); // the large banner
    step(5);
    EXPECT_EQ(counts(AdFormat::Banner), (Counts{1, 0, 1, 1}));
    EXPECT_EQ(counts(AdFormat::Interstitial), (Counts{1, 0, 1, 0}));

    // The failed banner stays in its slot and is the one shown; the interstitial is requested again.
    answer(host::AdAnswer::Ok);
    engine().classWide<ads::AdMob>().instance->bannerShow();
    EXPECT_EQ(counts(AdFormat::Banner), (Counts{1, 0, 1, 2}));
    engine().classWide<ads::AdMob>().instance->ShowInterstialAd();
    EXPECT_EQ(counts(AdFormat::Interstitial), (Counts{2, 1, 2, 0}));
    step(0.5);
    EXPECT_TRUE(engine().classWide<ads::AdMob>().interstitial->isLoaded());
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(log(), Lines{});
}

TEST_F(AdMobTest, BannerHideWithNoBannerDoesNothingAndBannerShowThenRequestsOneShown) {
    auto script = placed<ads::AdMob>("AdMob");
    script->bannerHide();
    EXPECT_EQ(counts(AdFormat::Banner), (Counts{0, 0, 0, 0}));
    script->bannerShow();
    EXPECT_EQ(counts(AdFormat::Banner), (Counts{1, 0, 1, 1}));
    step(0.5);
    EXPECT_EQ(banners().size(), 1U);
    script->bannerHide();
    EXPECT_TRUE(banners().empty());
    EXPECT_FALSE(engine().classWide<ads::AdMob>().instance); // only a start fills it
}

TEST_F(AdMobTest, TheServiceOutlivesItsObjectAndANewStartReplacesEveryAdvert) {
    load("ads_town");
    step(0.5);
    auto first = engine().classWide<ads::AdMob>().instance;
    load("ads_plain");
    EXPECT_EQ(first->objectOrNull(), nullptr);
    ASSERT_EQ(engine().classWide<ads::AdMob>().instance, first);
    engine().classWide<ads::AdMob>().instance->ShowInterstialAd();
    EXPECT_EQ(onScreen(), AdFormat::Interstitial);
    sdk().closeShown(); // its handler re-requests from the class-wide state alone
    EXPECT_EQ(log(), Lines{"HandleInterstitialClosed event received"});
    EXPECT_EQ(banners().size(), 1U); // still on screen in a scene without the service

    load("ads_town");
    EXPECT_NE(engine().classWide<ads::AdMob>().instance, first);
    EXPECT_EQ(counts(AdFormat::Banner), (Counts{2, 1, 2, 2}));
    EXPECT_EQ(counts(AdFormat::Interstitial), (Counts{3, 2, 3, 1}));
    EXPECT_EQ(counts(AdFormat::Rewarded), (Counts{2, 1, 2, 0}));
}

} // namespace
