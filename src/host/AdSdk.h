#pragma once

// The advertising SDK that the ad scripts use: banners, interstitials, rewarded videos and
// app-open adverts, empty ad requests and actions run on the main thread.
//
// No real ad network is reachable, so the adverts come from a simulated network: a load answers
// after a delay (seconds of simulated time) with success or with an error whose message is text,
// as the network is set up (`AdNetworkSettings`); a setting holds for the loads that start after
// it. Like a real SDK, this one reports its events from its own worker thread. The engine hands
// the reports that are due to that thread at step 5 of each frame (after the actions queued for
// the main thread) and waits until every one has been delivered, so a run repeats exactly.
//
// A full-screen advert pauses the app while it is on screen (`Engine::setPaused(true)`). When the
// user closes it, the app resumes first and the SDK then reports the closing.
//
// Threads: every operation may be called from the main thread or from an event handler (the
// worker thread). A show asked for on the worker thread is carried out on the main thread at the
// next frame, because showing pauses the app. Handlers run with no SDK lock held, so they may call
// the SDK again. `deliverDue`, `closeShown` and `rewardShown` belong to the host and the user (the
// runner, the window front end): scripts never call them.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

class Engine;
class AdNetwork;

/// Why a load or a show failed, in the ad network's words.
struct AdError {
    std::string message;
};

/// What the user earned by watching a rewarded video to its end.
struct AdReward {
    std::string type;
    double amount = 0;
};

/// An ad request. The game builds empty ones only: no keywords, no extras.
struct AdRequest {};

/// The kinds of advert, as the SDK counts them. A banner of the medium-rectangle size counts as
/// its own format.
enum class AdFormat { Banner, MediumRectangle, Interstitial, Rewarded, AppOpen };
constexpr int kAdFormats = 5;
/// "banner", "mediumRectangle", "interstitial", "rewarded", "appOpen".
const char* adFormatName(AdFormat format);

/// Banner sizes: as wide as the screen (height chosen by the SDK, 50 density-independent pixels),
/// or the medium rectangle of 300 x 250 density-independent pixels.
enum class BannerSize { FullWidth, MediumRectangle };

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

/// Where a banner sits on screen, by the SDK's codes; other codes sit at the top.
enum class AdPosition : std::int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6,
};

/// The host's screen orientation codes, passed with an app-open load.
enum class ScreenOrientation : std::int32_t {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

/// An event of an advert. Handlers run in the order subscribed, on the SDK's worker thread; one
/// that throws is logged as a fault and the next one runs.
template <class... Args> class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    /// Adds FN to the handlers (subscribing twice runs it twice).
    void subscribe(Handler fn) {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(fn));
    }

private:
    friend class AdNetwork;
    /// The handlers as they are now: a handler may subscribe or destroy while the event runs.
    std::vector<Handler> handlers() const {
        std::lock_guard lock(mutex_);
        return handlers_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        handlers_.clear();
    }
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

/// What every advert has: its ad unit, its load state and its end.
class Advert : public std::enable_shared_from_this<Advert> {
public:
    virtual ~Advert() = default;
    Advert(const Advert&) = delete;
    Advert& operator=(const Advert&) = delete;

    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    /// A banner: its last load succeeded. A full-screen advert: ready to show (a shown one is not).
    bool isLoaded() const;
    /// Frees the advert: a load under way is dropped and no event of it is reported any more.
    void destroy();
    bool destroyed() const;

    AdEvent<> onLoaded;
    AdEvent<const AdError&> onFailedToLoad;

protected:
    Advert(std::weak_ptr<AdNetwork> network, AdFormat format, std::string adUnitId);
    /// Starts a load; returns at once, the outcome comes later as onLoaded or onFailedToLoad. A
    /// load under way is dropped.
    void startLoad(const AdRequest& request);
    /// The network, or null once the SDK is gone.
    std::shared_ptr<AdNetwork> network() const { return network_.lock(); }

private:
    friend class AdNetwork;
    enum class State { Idle, Loading, Loaded, Failed, Shown };

    std::weak_ptr<AdNetwork> network_;
    AdFormat format_;
    std::string adUnitId_;
    // Guarded by the network's lock.
    State state_ = State::Idle;
    bool destroyed_ = false;
    std::uint64_t ticket_ = 0; ///< the load under way; a report of an older one is dropped
};

/// A banner: it sits on screen while it is loaded and not hidden. A new banner is not hidden.
class BannerView : public Advert {
public:
    BannerView(std::weak_ptr<AdNetwork> network, AdFormat format, std::string adUnitId, BannerSize size,
               AdPosition position);
    void load(const AdRequest& request) { startLoad(request); }
    void show();
    void hide();
    /// Not hidden (it is on screen once it is loaded as well).
    bool visible() const;
    BannerSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    friend class AdNetwork;
    BannerSize size_;
    AdPosition position_;
    bool visible_ = true; ///< guarded by the network's lock
};

/// An advert that covers the screen until the user closes it.
class FullScreenAd : public Advert {
public:
    /// Puts the advert on screen and pauses the app, then reports onPresented and onImpression. An
    /// advert not ready to show, or a show while another full-screen advert is on screen, reports
    /// onFailedToShow instead.
    void show();

    AdEvent<> onPresented;
    AdEvent<> onImpression;
    AdEvent<const AdError&> onFailedToShow;
    /// The user closed it; the app has resumed already.
    AdEvent<> onClosed;

protected:
    using Advert::Advert;
};

class InterstitialAd : public FullScreenAd {
public:
    InterstitialAd(std::weak_ptr<AdNetwork> network, std::string adUnitId)
        : FullScreenAd(std::move(network), AdFormat::Interstitial, std::move(adUnitId)) {}
    void load(const AdRequest& request) { startLoad(request); }
};

class RewardedAd : public FullScreenAd {
public:
    RewardedAd(std::weak_ptr<AdNetwork> network, std::string adUnitId)
        : FullScreenAd(std::move(network), AdFormat::Rewarded, std::move(adUnitId)) {}
    void load(const AdRequest& request) { startLoad(request); }
    /// The user watched the video to its end; reported before onClosed.
    AdEvent<const AdReward&> onEarnedReward;
};

/// An app-open advert: it exists once its load succeeded (`AdSdk::loadAppOpen`).
class AppOpenAd : public FullScreenAd {
public:
    AppOpenAd(std::weak_ptr<AdNetwork> network, std::string adUnitId, ScreenOrientation orientation);
    ScreenOrientation orientation() const { return orientation_; }

private:
    ScreenOrientation orientation_;
};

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

/// How the SDK tags every ad request from now on, whatever the request holds: for a child-directed
/// app, and asking for non-personalised adverts only.
struct RequestConfiguration {
    bool childDirected = false;
    bool nonPersonalized = false;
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

class AdSdk {
public:
    /// WORKER_THREAD false: the reports are delivered on the main thread at the same point of the
    /// frame (a build that cannot start threads), with everything else unchanged.
    explicit AdSdk(Engine& engine, bool workerThread = true);
    ~AdSdk();
    AdSdk(const AdSdk&) = delete;
    AdSdk& operator=(const AdSdk&) = delete;

    // For scripts.
    /// Starts the SDK; ON_COMPLETE is reported from the worker thread. Requests may follow at once.
    void initialize(std::function<void()> onComplete);
    std::shared_ptr<BannerView> createBanner(std::string adUnitId, BannerSize size, AdPosition position);
    std::shared_ptr<InterstitialAd> createInterstitial(std::string adUnitId);
    std::shared_ptr<RewardedAd> createRewarded(std::string adUnitId);
    /// Called from the worker thread with the new advert, or with nothing and the error.
    using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;
    /// Loads an app-open advert; the outcome comes later through COMPLETION.
    void loadAppOpen(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     AppOpenLoaded completion);
    /// Runs ACTION on the main thread at step 5 of the next frame; safe from any thread.
    void runOnMainThread(std::function<void()> action);

    /// Tags the loads that start from now on (a real SDK's global request configuration).
    void setRequestConfiguration(RequestConfiguration configuration);
    [[nodiscard]] RequestConfiguration requestConfiguration() const;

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
    /// Engine seconds at which the latest full-screen advert of the run came on screen (nothing
    /// before the first).
    [[nodiscard]] std::optional<double> lastFullScreenShownAt() const;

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
