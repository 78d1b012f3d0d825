#pragma once

// The advertising SDK as the ad scripts see it: banners, interstitials, rewarded videos and
// app-open adverts, empty ad requests and actions run on the main thread. The host's SDK behind it
// (host/internal/AdSdk.h) serves them from a simulated network, reporting from its own worker
// thread as a real SDK does.
//
// Threads: every operation may be called from the main thread or from an event handler (the
// worker thread). A show asked for on the worker thread is carried out on the main thread at the
// next frame, because showing pauses the app. Handlers run with no SDK lock held, so they may call
// the SDK again.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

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

/// An app-open advert: it exists once its load succeeded (`Ads::loadAppOpen`).
class AppOpenAd : public FullScreenAd {
public:
    AppOpenAd(std::weak_ptr<AdNetwork> network, std::string adUnitId, ScreenOrientation orientation);
    ScreenOrientation orientation() const { return orientation_; }

private:
    ScreenOrientation orientation_;
};

/// How the SDK tags every ad request from now on, whatever the request holds: for a child-directed
/// app, and asking for non-personalised adverts only.
struct RequestConfiguration {
    bool childDirected = false;
    bool nonPersonalized = false;
};

/// What the ad scripts ask of the SDK.
class Ads {
public:
    virtual ~Ads() = default;
    /// Starts the SDK; ON_COMPLETE is reported from the worker thread. Requests may follow at once.
    virtual void initialize(std::function<void()> onComplete) = 0;
    virtual std::shared_ptr<BannerView> createBanner(std::string adUnitId, BannerSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(std::string adUnitId) = 0;
    virtual std::shared_ptr<RewardedAd> createRewarded(std::string adUnitId) = 0;
    /// Called from the worker thread with the new advert, or with nothing and the error.
    using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;
    /// Loads an app-open advert; the outcome comes later through COMPLETION.
    virtual void loadAppOpen(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                             AppOpenLoaded completion) = 0;
    /// Runs ACTION on the main thread at step 5 of the next frame; safe from any thread.
    virtual void runOnMainThread(std::function<void()> action) = 0;
    /// Tags the loads that start from now on (a real SDK's global request configuration).
    virtual void setRequestConfiguration(RequestConfiguration configuration) = 0;
    [[nodiscard]] virtual RequestConfiguration requestConfiguration() const = 0;
    /// Engine seconds at which the latest full-screen advert of the run came on screen (nothing
    /// before the first).
    [[nodiscard]] virtual std::optional<double> lastFullScreenShownAt() const = 0;
};

} // namespace host
