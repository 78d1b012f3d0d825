#pragma once

// The host's advertising SDK behind the scripts' `Ads` (host/Ads.h).
//
// No real ad network is reachable, so the adverts come from a simulated network: a load answers
// after a delay (seconds of simulated time) with success or with an error whose message is text,
// as the network is set up (`AdNetworkSettings`); a setting holds for the loads that start after
// it. Like a real SDK, this one reports its events from its own worker thread. The engine hands
// the reports that are due to that thread at step 5 of each frame (after the actions queued for
// the main thread) and waits until every one has been delivered, so a run repeats exactly.
//
// A full-screen advert pauses the app while it is on screen (`ScriptHost::setPaused(true)`). When the
// user closes it, the app resumes first and the SDK then reports the closing.
//
// `deliverDue`, `closeShown` and `rewardShown` belong to the host and the user (the runner, the
// window front end): scripts never call them.

#include "host/internal/Private.h"

#include "host/Ads.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

class ScriptHost;

/// How the simulated network answers the loads that start from now on.
enum class AdAnswer { Ok, Fail, Never };
struct AdNetworkSettings {
    AdAnswer answer = AdAnswer::Ok;
    double delaySeconds = 0.5;            ///< simulated seconds from the start of a load to its answer
    std::string failMessage = "No fill."; ///< the error message of a failed load
    /// The advertiser's page that a press on a banner opens (through the platform, so behind the
    /// parental gate in the window).
    std::string advertiserUrl = "https://www.example.com/test-advertiser";
};

/// A rectangle of the 1280 x 720 view, in view pixels (origin top-left, y downward).
struct ViewRect {
    double x = 0, y = 0, w = 0, h = 0;
    /// P lies inside (left and top edges included, right and bottom excluded).
    [[nodiscard]] bool contains(double px, double py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
    /// The two rectangles share some area (touching edges do not count).
    [[nodiscard]] bool meets(const ViewRect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

/// Counts over the run for one format, with the state of the format's latest advert.
struct AdCounts {
    int created = 0;
    int destroyed = 0;
    int loads = 0;
    int shows = 0;        ///< show requests, granted or not
    int clicks = 0;       ///< banners: presses on the visible banner
    bool loaded = false;  ///< the latest advert created is loaded (false once it is destroyed)
    bool visible = false; ///< banners: the latest one is not hidden (false once it is destroyed)
};

/// An advert on screen, for the window front end to draw.
struct AdOnScreen {
    AdFormat format;
    std::string adUnitId;
    BannerSize size = BannerSize::FullWidth; ///< banners
    AdPosition position = AdPosition::Top;   ///< banners
    ViewRect rect;                           ///< banners: where it sits (`AdSdk::bannerRect`)
};
struct AdScreen {
    std::optional<AdOnScreen> fullScreen;
    std::vector<AdOnScreen> banners; ///< in the order created (the last on top)
};

class AdSdk final : public Ads {
public:
    /// SCRIPTS runs the handlers guarded, on the main thread where they must run, pauses the app under
    /// a full-screen advert and opens the advertiser's page; NOW is the engine's clock in
    /// microseconds. WORKER_THREAD false: the reports are delivered on the main thread at the same
    /// point of the frame (a build that cannot start threads), with everything else unchanged.
    AdSdk(ScriptHost& scripts, const std::int64_t* nowMicros, bool workerThread = true);
    ~AdSdk() override;
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;

    // For scripts.
    void initialize(std::function<void()> onComplete) override;
    std::shared_ptr<BannerView> createBanner(std::string adUnitId, BannerSize size,
                                             AdPosition position) override;
    std::shared_ptr<InterstitialAd> createInterstitial(std::string adUnitId) override;
    std::shared_ptr<RewardedAd> createRewarded(std::string adUnitId) override;
    void loadAppOpen(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     AppOpenLoaded completion) override;
    void runOnMainThread(std::function<void()> action) override;
    void setRequestConfiguration(RequestConfiguration configuration) override;
    [[nodiscard]] RequestConfiguration requestConfiguration() const override;
    [[nodiscard]] std::optional<double> lastFullScreenShownAt() const override;

    // The simulated network.
    void setNetwork(AdNetworkSettings settings);
    [[nodiscard]] AdNetworkSettings network() const;
    /// The latest load started so far was tagged child-directed and non-personalised (false
    /// before any load).
    [[nodiscard]] bool latestLoadChildDirected() const;

    /// View pixels per density-independent pixel: the 1280 x 720 view is a screen of 853 x 480 dp.
    static constexpr double kPixelsPerDp = 1.5;
    /// Where a banner of SIZE at POSITION sits on the 1280 x 720 view: the full-width strip is the
    /// view's width and 75 px high at its top or bottom edge (or its middle for the centre); the
    /// medium rectangle is 450 x 375 px at its corner or edge. The window draws banners there, and a
    /// press there is the banner's, in the window and in the headless runner alike.
    static ViewRect bannerRect(BannerSize size, AdPosition position);
    /// The close button of a full-screen advert, and the button that watches a rewarded video to
    /// its end, on the 1280 x 720 view.
    static constexpr ViewRect kCloseButton{1130, 30, 120, 120};
    static constexpr ViewRect kWatchButton{440, 500, 400, 110};
    /// Seconds after a full-screen advert comes up during which presses and keys on it do nothing:
    /// a child's second tap of a double tap lands on the advert, not on its buttons.
    static constexpr double kSettleSeconds = 1;
    /// A full-screen advert is on screen and has been there for `kSettleSeconds`.
    [[nodiscard]] bool fullScreenSettled() const;

    // The host: step 5 of the frame.
    /// Hands every report due by now to the worker thread and returns once all are delivered.
    /// Reports that arise while they are delivered wait for the next frame. Free-running, it only
    /// tells the worker the time and returns at once.
    void deliverDue();
    /// Free-running (ON): the worker reports at its own pace while frames run, as a real SDK's
    /// thread does; runs no longer repeat exactly. Off (the default): lock-step, as above.
    void setFreeRunning(bool on);

    // The user, through the window front end or the runner's `ads close` and `ads reward`.
    [[nodiscard]] AdScreen screen() const;
    /// The user closes the full-screen advert on screen: the app resumes, then the SDK reports the
    /// closing. False when nothing is on screen.
    bool closeShown();
    /// The user watches the rewarded video on screen to its end: the SDK reports the earned reward,
    /// then the video closes as with `closeShown`. False (and nothing happens) unless a rewarded
    /// video is on screen.
    bool rewardShown();
    /// A press at view point (X, Y): inside a visible banner it is the advert's (the topmost banner
    /// there counts a click and opens the advertiser's page through the platform) and true comes
    /// back; while a full-screen advert covers the view every press is the advert's: once it has
    /// settled, one on its close button closes it and one on a rewarded video's watch button
    /// watches it to its end. False: the press is the game's.
    bool pressAt(double x, double y);

    [[nodiscard]] AdCounts counts(AdFormat format) const;

private:
    std::shared_ptr<AdNetwork> network_;
};

} // namespace host
