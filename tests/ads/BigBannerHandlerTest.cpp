// BigBannerHandler: the large banner on screen while its object is active, once requested.

#include "ads/AdTriggersFixture.h"

#include "ads/BigBannerHandler.h"

namespace {

using adstest::Counts;
using host::AdFormat;

class BigBannerHandlerTest : public adstest::AdTriggersFixture {};

TEST_F(BigBannerHandlerTest, TheLargeBannerFollowsTheHandlersObjectOnceItHasBeenRequested) {
    load("ads2_triggers");
    object("BannerSpot").setActive(true); // no large banner script has requested one yet
    EXPECT_EQ(counts(AdFormat::MediumRectangle), (Counts{0, 0, 0, 0}));
    object("BannerSpot").setActive(false);

    object("BigBannerSpot").setActive(true);
    frame(); // its start requests the banner, hidden
    step(0.5);
    EXPECT_FALSE(bigBannerShown());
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
    EXPECT_EQ(counts(AdFormat::MediumRectangle), (Counts{1, 0, 1, 3}));
}

} // namespace
