// Families mode's spacing of full-screen adverts, at its edges: none before a minute of play, then
// one, then none until three minutes after it, interstitials and videos alike; and no large banner.
// With the setting off the same calls show at once.

#include "ads/AdsFixture.h"

#include "ads/FamiliesMode.h"

namespace {

using host::AdFormat;

class FamiliesModeTest : public adstest::AdsFixture {
protected:
    ads::AdMob& service() { return *engine().classWide<ads::AdMob>().instance; }
    /// Steps to engine time SECONDS exactly (whole frames).
    void until(double seconds) {
        step(seconds - engine().now());
        ASSERT_DOUBLE_EQ(engine().now(), seconds);
    }
};

TEST_F(FamiliesModeTest, FullScreenAdvertsWaitAMinuteThenComeThreeMinutesApart) {
    engine().store().set(ads::FamiliesMode::kKey, 1);
    load("ads_town");
    struct Ask {
        double at;
        AdFormat format;
        bool shows;
    };
    const Ask asks[] = {
        {1, AdFormat::Interstitial, false},      {59.95, AdFormat::Rewarded, false},
        {60, AdFormat::Interstitial, true},      {100, AdFormat::Rewarded, false},
        {239.95, AdFormat::Interstitial, false}, {240, AdFormat::Rewarded, true},
        {419.95, AdFormat::Interstitial, false}, {420, AdFormat::Interstitial, true},
    };
    int shown = 0;
    for (const Ask& ask : asks) {
        SCOPED_TRACE(ask.at);
        until(ask.at);
        if (ask.format == AdFormat::Interstitial) {
            service().ShowInterstialAd();
        } else {
            service().ShowRewardAd();
        }
        EXPECT_EQ(onScreen(), ask.shows ? std::optional(ask.format) : std::nullopt);
        shown += ask.shows ? 1 : 0;
        EXPECT_EQ(counts(AdFormat::Interstitial)[3] + counts(AdFormat::Rewarded)[3], shown)
            << "a show that comes too soon is not even asked of the SDK";
        if (ask.shows) {
            EXPECT_TRUE(sdk().closeShown());
        }
    }

    step(0.5);
    engine().classWide<ads::BigBanner>().instance->bannerBigBannerShow();
    step(0.5);
    EXPECT_EQ(counts(AdFormat::MediumRectangle)[3], 0) << "no large banner";
}

TEST_F(FamiliesModeTest, OffTheSameCallsShowAtOnce) {
    load("ads_town");
    step(0.5);
    service().ShowInterstialAd();
    EXPECT_EQ(onScreen(), AdFormat::Interstitial);
    EXPECT_TRUE(sdk().closeShown());
    service().ShowRewardAd();
    EXPECT_EQ(onScreen(), AdFormat::Rewarded);
    EXPECT_TRUE(sdk().closeShown());
    engine().classWide<ads::BigBanner>().instance->bannerBigBannerShow();
    EXPECT_EQ(counts(AdFormat::MediumRectangle)[3], 1);
}

} // namespace
