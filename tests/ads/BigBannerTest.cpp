// The large banner: loaded hidden when its scene starts, shown and hidden only when asked.

#include "ads/AdsFixture.h"

#include "host/Registry.h"

namespace {

using adstest::Counts;
using adstest::Lines;
using host::AdFormat;

class BigBannerTest : public adstest::AdsFixture {};

// The strip banner shares the screen in this scene, so the large one is told apart by the count of
// banners and by its place after the strip.
TEST_F(BigBannerTest, LoadsHiddenAtTheBottomLeftAndShowsOnlyWhenAsked) {
    load("ads_town");
    ASSERT_TRUE(engine().classWide<ads::BigBanner>().instance);
    EXPECT_EQ(engine().classWide<ads::BigBanner>().instance.get(),
              engine().find("BigBannerSpot")->findScript("BigBanner"));
    step(0.5);
    // Loaded and visible are checked separately: half a second is enough for the load to land, yet
    // landing must not put the banner on screen.
    const host::AdCounts c = sdk().counts(AdFormat::MediumRectangle);
    EXPECT_TRUE(c.loaded);
    EXPECT_FALSE(c.visible);
    EXPECT_EQ(banners().size(), 1U); // the strip only

    engine().classWide<ads::BigBanner>().instance->bannerBigBannerShow();
    const auto shown = sdk().screen().banners;
    // Stops the test here if the large banner is missing, since index 1 is read next.
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[1].size, host::BannerSize::MediumRectangle);
    EXPECT_EQ(shown[1].position, host::AdPosition::BottomLeft);
    engine().classWide<ads::BigBanner>().instance->bannerBigBannerHide();
    EXPECT_EQ(banners().size(), 1U);
    // One banner created, none destroyed, one load requested, one show: hiding keeps the banner
    // for later.
    EXPECT_EQ(counts(AdFormat::MediumRectangle), (Counts{1, 0, 1, 1}));
}

TEST_F(BigBannerTest, ShowWithNoBannerYetRequestsOneThatStaysHiddenUntilTheNextShow) {
    auto script = placed<ads::BigBanner>("BigBanner");
    // Hiding with no banner is harmless and, unlike showing, requests none.
    script->bannerBigBannerHide();
    EXPECT_EQ(counts(AdFormat::MediumRectangle), (Counts{0, 0, 0, 0}));
    script->bannerBigBannerShow();
    EXPECT_EQ(engine().classWide<ads::BigBanner>().instance, script); // filled as the request begins
    step(0.5);
    EXPECT_TRUE(banners().empty());
    script->bannerBigBannerShow();
    EXPECT_EQ(banners(), Lines{"ca-app-pub-3940256099942544/6300978111"});
}

TEST_F(BigBannerTest, ALoadFailureIsLoggedAndTheFailedBannerStaysInItsSlot) {
    answer(host::AdAnswer::Fail);
    auto script = placed<ads::BigBanner>("BigBanner");
    script->RequestBanner();
    // Taken before the second request, which puts a new banner in the class-wide slot.
    auto replaced = engine().classWide<ads::BigBanner>().bannerView;
    script->RequestBanner();
    EXPECT_TRUE(replaced->destroyed()); // each request destroys the one before
    step(0.5);
    // Two requests give only one failure line, as the destroyed banner reports nothing.
    EXPECT_EQ(log(), Lines{"HandleFailedToReceiveAd event received with message: No fill."});
    script->bannerBigBannerShow(); // shows the failed one: no new request
    EXPECT_EQ(counts(AdFormat::MediumRectangle), (Counts{2, 1, 2, 1}));
    EXPECT_TRUE(banners().empty());
}

} // namespace
