// The adverts as the window shows them: banners where the SDK places them while the game keeps
// its input, and full-screen test adverts over the game that take every press until their close
// button (or, for a rewarded video, its watch button) is pressed; the app-open advert on a return
// to the foreground, and a return under a full-screen advert that leaves the game paused.

#include "support/WindowTest.h"

#include "ads/AdMob.h"
#include "ads/AdsFixture.h"

namespace {

using namespace testkit;
using adstest::Lines;
using host::AdFormat;

constexpr Rgb kField{0, 204, 0};
constexpr Rgb kBannerFill{255, 246, 204};
constexpr Rgb kCloseFill{245, 245, 245};
constexpr Rgb kWatchFill{40, 170, 90};

class AdOverlayScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        frontEnd = std::make_unique<app::WindowFrontEnd>(setupFor(data.path()));
        ASSERT_TRUE(engine().loadScene("ads2_window")) << *engine().takeLoadError();
        frames(30); // the adverts load
        engine().log().takeUnread();
    }
    void TearDown() override { frontEnd.reset(); }
    host::Engine& engine() { return frontEnd->engine(); }
    host::AdSdk& sdk() { return engine().ads(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            frontEnd->frame();
        }
    }
    /// A mouse press at view point P, through SDL's queue, then a frame.
    void click(host::Vec2 p) {
        pushMouse(frontEnd->window(), SDL_MOUSEBUTTONDOWN, static_cast<int>(p.x), static_cast<int>(p.y));
        pushMouse(frontEnd->window(), SDL_MOUSEBUTTONUP, static_cast<int>(p.x), static_cast<int>(p.y));
        ASSERT_TRUE(frontEnd->pumpEvents());
        frontEnd->frame();
    }
    void focus(Uint8 which) { ASSERT_TRUE(frontEnd->handle(windowEvent(frontEnd->window(), which))); }
    Rgb at(const app::SurfacePtr& shot, double x, double y) {
        return pixel(shot.get(), static_cast<int>(x), static_cast<int>(y));
    }
    /// Pixels near white in the box around CENTRE: the strokes of a text.
    int whiteIn(const app::SurfacePtr& shot, host::Vec2 centre, int halfW, int halfH) {
        int n = 0;
        for (int y = static_cast<int>(centre.y) - halfH; y < centre.y + halfH; ++y) {
            for (int x = static_cast<int>(centre.x) - halfW; x < centre.x + halfW; ++x) {
                n += near(pixel(shot.get(), x, y), {255, 255, 255}, 30) ? 1 : 0;
            }
        }
        return n;
    }
    std::optional<AdFormat> onScreen() { return adstest::onScreen(sdk()); }
    /// The game's own advert, as its callers ask for it: the flag keeps the app-open advert away
    /// when the advert is closed.
    void showOwn(void (ads::AdMob::*show)()) {
        engine().classWide<ads::AppOpenAdManager>().isInterstialAdPresent = true;
        (engine().classWide<ads::AdMob>().instance.get()->*show)();
        frames(1);
    }
    static host::Vec2 centreOf(const SDL_FRect& r) { return {r.x + r.w / 2.0, r.y + r.h / 2.0}; }

    TempDir data{"ad-overlay"};
    std::unique_ptr<app::WindowFrontEnd> frontEnd;
};

TEST_F(AdOverlayScreenshotTest, BannersAreDrawnWhereTheSdkPlacesThemAndTheGameKeepsItsInput) {
    engine().find("BannerSpot")->setActive(true); // the large banner, bottom left
    const app::SurfacePtr shot = frontEnd->capture();
    ASSERT_TRUE(shot);
    // The strip: 50 dp at the bottom, the width of the view; the rectangle: 300 x 250 dp.
    EXPECT_EQ(at(shot, 1000, 720 - 37), kBannerFill) << "the banner strip";
    EXPECT_EQ(at(shot, 1000, 720 - 80), kField) << "just above the strip";
    EXPECT_EQ(at(shot, 440, 720 - 200), kBannerFill) << "the large banner";
    EXPECT_EQ(at(shot, 460, 720 - 200), kField) << "right of the large banner";
    EXPECT_EQ(at(shot, 640, 20), kField) << "nothing at the top";

    WindowFollower& kid = follower(engine(), "kid");
    click({640, 360});
    EXPECT_EQ(kid.presses, 1) << "banners take no press";

    engine().find("BannerSpot")->setActive(false);
    const app::SurfacePtr hidden = frontEnd->capture();
    EXPECT_EQ(at(hidden, 440, 720 - 200), kField);
}

TEST_F(AdOverlayScreenshotTest, AFullScreenAdvertCoversTheGameTakesEveryPressAndItsCloseButtonResumes) {
    showOwn(&ads::AdMob::ShowInterstialAd);
    ASSERT_EQ(onScreen(), AdFormat::Interstitial);
    ASSERT_TRUE(engine().paused());
    const app::SurfacePtr shot = frontEnd->capture();
    ASSERT_TRUE(shot);
    EXPECT_FALSE(near(at(shot, 200, 600), kField, 40)) << "the game is covered";
    EXPECT_EQ(at(shot, 1000, 720 - 37), at(shot, 200, 600)) << "banners too";
    EXPECT_NE(at(shot, app::AdOverlay::kCloseButton.x + 12, app::AdOverlay::kCloseButton.y + 12), kCloseFill)
        << "in its first second the close button shows faint";
    EXPECT_GT(whiteIn(shot, {640, 250}, 300, 50), 2000) << "the title marks it as a test advert";
    EXPECT_NE(at(shot, app::AdOverlay::kWatchButton.x + 10, app::AdOverlay::kWatchButton.y + 10), kWatchFill)
        << "only a rewarded video can be watched to its end";

    // Presses anywhere else reach neither the game nor the advert.
    WindowFollower& kid = follower(engine(), "kid");
    click({640, 360});
    click(centreOf(app::AdOverlay::kWatchButton));
    EXPECT_EQ(kid.presses, 0);
    EXPECT_EQ(onScreen(), AdFormat::Interstitial);

    // A double tap's second press on the close button, in the advert's first second, does nothing.
    click(centreOf(app::AdOverlay::kCloseButton));
    EXPECT_EQ(onScreen(), AdFormat::Interstitial);
    frames(60);
    EXPECT_EQ(
        at(frontEnd->capture(), app::AdOverlay::kCloseButton.x + 12, app::AdOverlay::kCloseButton.y + 12),
        kCloseFill);

    WindowFollower& corner = follower(engine(), "corner");
    click(centreOf(app::AdOverlay::kCloseButton));
    EXPECT_EQ(onScreen(), std::nullopt);
    EXPECT_FALSE(engine().paused());
    EXPECT_EQ(corner.presses, 0) << "the close press stays with the advert";
    EXPECT_EQ(engine().log().takeUnread(), Lines{"HandleInterstitialClosed event received"});
    const app::SurfacePtr after = frontEnd->capture();
    EXPECT_EQ(at(after, 200, 600), kField);
    click({640, 360});
    EXPECT_EQ(kid.presses, 1);
}

TEST_F(AdOverlayScreenshotTest, ARewardedVideoWatchedToItsEndReportsTheRewardAndClosedEarlyDoesNot) {
    showOwn(&ads::AdMob::ShowRewardAd);
    ASSERT_EQ(onScreen(), AdFormat::Rewarded);
    const app::SurfacePtr shot = frontEnd->capture();
    EXPECT_EQ(at(shot, app::AdOverlay::kWatchButton.x + 10, app::AdOverlay::kWatchButton.y + 10), kWatchFill);
    frames(60); // its first second takes no press
    click(centreOf(app::AdOverlay::kWatchButton));
    EXPECT_EQ(onScreen(), std::nullopt);
    EXPECT_EQ(engine().log().takeUnread(),
              (Lines{"Reward Granted", "HandleRewardedAdClosed event received"}));

    frames(30);
    showOwn(&ads::AdMob::ShowRewardAd);
    ASSERT_EQ(onScreen(), AdFormat::Rewarded);
    const auto escape = [] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        return e;
    }();
    ASSERT_TRUE(frontEnd->handle(escape));
    EXPECT_EQ(onScreen(), AdFormat::Rewarded) << "nor a key in its first second";
    frames(60);
    engine().log().takeUnread(); // what the app-open manager says meanwhile
    ASSERT_TRUE(frontEnd->handle(escape));
    EXPECT_EQ(onScreen(), std::nullopt);
    EXPECT_EQ(engine().log().takeUnread(), Lines{"HandleRewardedAdClosed event received"});
}

TEST_F(AdOverlayScreenshotTest, TheAppOpenAdvertComesBackWithTheWindowAndAReturnUnderItKeepsTheGamePaused) {
    frames(120); // 2.5 s after the start
    ASSERT_EQ(onScreen(), AdFormat::AppOpen);
    frames(1);
    engine().log().takeUnread();
    const app::SurfacePtr shot = frontEnd->capture();
    EXPECT_FALSE(near(at(shot, 200, 600), kField, 40));

    // Away and back while it is up: the game stays paused under it, and no show is attempted.
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(frontEnd->appPaused());
    EXPECT_TRUE(engine().paused());
    EXPECT_EQ(engine().log().takeUnread(), Lines{});

    frames(60);
    engine().log().takeUnread();
    click(centreOf(app::AdOverlay::kCloseButton));
    EXPECT_FALSE(engine().paused());
    EXPECT_EQ(engine().log().takeUnread(), (Lines{"ISShowingAd", "AppOpenAd dismissed."}));
    frames(30);

    // Back from another window: the next app-open advert covers the game.
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(engine().paused());
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(onScreen(), AdFormat::AppOpen);
    EXPECT_TRUE(engine().paused());
    const app::SurfacePtr again = frontEnd->capture();
    EXPECT_EQ(at(again, 200, 600), at(shot, 200, 600));
}

} // namespace
