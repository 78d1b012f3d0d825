// BigBannerHandler: the large banner on screen while its object is active, once requested.

#include "ads/AdsFixture.h"

#include "ads/BigBannerHandler.h"

namespace {

using adstest::Counts;
using host::AdFormat;

class BigBannerHandlerTest : public adstest::AdsFixture {};

TEST_F(BigBannerHandlerTest, TheLargeBannerFollowsTheHandlersObjectOnceItHasBeenRequested) {
    load("ads2_triggers");
    at("BannerSpot").setActive(true); // no large banner script has requested one yet
    EXPECT_EQ(counts(AdFormat::MediumRectangle), (Counts{0, 0, 0, 0}));
    at("BannerSpot").setActive(false);

    at("BigBannerSpot").setActive(true);
    frames(1); // its start requests the banner, hidden
    step(0.5);
    EXPECT_FALSE(bigBannerShown());
    for (int round = 0; round < 2; ++round) {
        at("BannerSpot").setActive(true);
        EXPECT_TRUE(bigBannerShown()) << round;
        at("BannerSpot").setActive(false);
        EXPECT_FALSE(bigBannerShown()) << round;
    }
    // Leaving the scene takes the handler's object away, and the banner with it.
    at("BannerSpot").setActive(true);
    load("ads_plain");
    EXPECT_FALSE(bigBannerShown());
    EXPECT_EQ(counts(AdFormat::MediumRectangle), (Counts{1, 0, 1, 3}));
}

} // namespace
