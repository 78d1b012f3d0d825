// AdCaller: an interstitial a second after its object becomes active, only with the network.

#include "ads/AdsFixture.h"

#include "ads/AdCaller.h"

namespace {

using ads::AppOpenAdManager;
using adstest::Counts;
using adstest::Lines;
using host::AdFormat;

class AdCallerTest : public adstest::AdsFixture {};

TEST_F(AdCallerTest, AnActivatedCallerShowsTheInterstitialOneSecondLaterAndRaisesTheFlag) {
    load("ads2_triggers");
    step(0.5);
    at("Popup").setActive(true);
    // At 60 frames a second this runs 59 frames, one short of the second, so the single frame
    // below pins the show to the frame it falls due.
    step(1 - 1.0 / 60);
    EXPECT_EQ(onScreen(), std::nullopt);
    EXPECT_FALSE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    frames(1);
    EXPECT_EQ(onScreen(), AdFormat::Interstitial);
    EXPECT_TRUE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    EXPECT_EQ(engine().classWide<ads::AdCaller>().instance.get(), at("Popup").findScript("AdCaller"));
    sdk().closeShown();

    // Each activation once more; one cut short by a deactivation does nothing.
    step(0.5);
    // The popup is still active from the first round, so it must go off before it can be activated
    // again. That activation gets only half of its second; the show count staying at 1 proves its
    // timed call was dropped.
    at("Popup").setActive(false);
    at("Popup").setActive(true);
    step(0.5);
    at("Popup").setActive(false);
    step(1);
    EXPECT_EQ(counts(AdFormat::Interstitial)[3], 1);
    at("Popup").setActive(true);
    step(1);
    EXPECT_EQ(onScreen(), AdFormat::Interstitial);
}

TEST_F(AdCallerTest, ACallerActivatedOfflineShowsNothingEvenIfTheNetworkComesBackWithinTheSecond) {
    load("ads2_triggers");
    step(0.5);
    platform().network = false;
    at("Popup").setActive(true);
    step(0.5);
    platform().network = true;
    // A second and a half has now passed since the activation, so a show merely waiting for the
    // network would have appeared. The counts hold just the request from the service's start.
    step(1);
    EXPECT_EQ(onScreen(), std::nullopt);
    EXPECT_FALSE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    EXPECT_EQ(counts(AdFormat::Interstitial), (Counts{1, 0, 1, 0}));
}

TEST_F(AdCallerTest, ShowAdAsksAtOnceOnlineAndStillRaisesTheFlagWithNoAdService) {
    load("ads2_triggers");
    step(0.5);
    at("Popup").setActive(true);
    auto& caller = script<ads::AdCaller>("Popup");
    platform().network = false;
    // No frame runs after the activation, so its timed call cannot come due and the shows here
    // stem from the direct calls.
    caller.ShowAd();
    EXPECT_FALSE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    platform().network = true;
    caller.ShowAd();
    EXPECT_EQ(onScreen(), AdFormat::Interstitial);
    EXPECT_TRUE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    sdk().closeShown();

    engine().classWide<ads::AdMob>().instance.reset();
    // Lowered by hand, because a flag left up from the earlier show would satisfy the check after
    // the next call.
    engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent = false;
    caller.ShowAd();
    EXPECT_TRUE(engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent);
    EXPECT_EQ(counts(AdFormat::Interstitial)[3], 1);
    EXPECT_EQ(log(), Lines{"HandleInterstitialClosed event received"});
}

} // namespace
