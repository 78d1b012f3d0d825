#include "host/internal/AdSdk.h"

#include "host/Camera.h"
#include "host/internal/Clock.h"
#include "host/internal/ScriptHost.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>

namespace host {

namespace {

/// The SDK's worker thread: it runs the jobs it is handed, in order, and the caller waits until
/// the last one has run. Started with the first job. Where no thread can be started (a web page
/// that is not cross-origin isolated) it runs the jobs on the caller's thread instead, in the same
/// order and at the same point of the frame; while they run, `onThread` holds as on the worker.
class ReportThread {
public:
    explicit ReportThread(bool threaded) : threaded_(threaded) {}
    ReportThread(const ReportThread&) = delete;
    ReportThread& operator=(const ReportThread&) = delete;
    ~ReportThread() { stop(); }

    bool onThread() const {
        std::lock_guard lock(mutex_);
        if (!threaded_) {
            return delivering_;
        }
        return thread_.joinable() && std::this_thread::get_id() == thread_.get_id();
    }

    /// Runs JOBS on the thread and returns once all have run. A job that hands more work over
    /// from the thread itself runs it at once.
    void runAll(std::vector<std::function<void()>> jobs) {
        if (jobs.empty()) {
            return;
        }
        if (onThread()) {
            for (auto& job : jobs) {
                job();
            }
            return;
        }
        if (!threaded_) {
            runHere(std::move(jobs));
            return;
        }
        std::unique_lock lock(mutex_);
        startLocked();
        for (auto& job : jobs) {
            queue_.push_back(std::move(job));
        }
        handed_ += jobs.size();
        const std::uint64_t last = handed_;
        wake_.notify_all();
        done_.wait(lock, [&] { return finished_ >= last; });
    }

    /// Hands JOBS over to run in order and returns at once (the free-running mode).
    void post(std::vector<std::function<void()>> jobs) {
        if (jobs.empty()) {
            return;
        }
        if (!threaded_) {
            runHere(std::move(jobs)); // nothing else can run them
            return;
        }
        std::lock_guard lock(mutex_);
        startLocked();
        for (auto& job : jobs) {
            queue_.push_back(std::move(job));
        }
        handed_ += jobs.size();
        wake_.notify_all();
    }

    /// Free-running: once woken by `tick`, the thread fetches its own work from SOURCE (the
    /// reports due by then) and runs it at its own pace, while the main thread goes on.
    void setSource(std::function<std::vector<std::function<void()>>()> source) {
        std::lock_guard lock(mutex_);
        source_ = std::move(source);
    }
    void tick() {
        if (!threaded_) {
            std::function<std::vector<std::function<void()>>()> source;
            {
                std::lock_guard lock(mutex_);
                source = source_;
            }
            if (source) {
                runHere(source());
            }
            return;
        }
        std::lock_guard lock(mutex_);
        startLocked();
        ticked_ = true;
        wake_.notify_all();
    }

    void stop() {
        std::thread thread;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            thread = std::move(thread_);
        }
        wake_.notify_all();
        if (thread.joinable()) {
            thread.join();
        }
    }

private:
    void runHere(std::vector<std::function<void()>> jobs) {
        setDelivering(true);
        for (auto& job : jobs) {
            job();
            job = nullptr;
        }
        setDelivering(false);
    }
    void setDelivering(bool on) {
        std::lock_guard lock(mutex_);
        delivering_ = on;
    }

    void startLocked() {
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { loop(); });
        }
    }

    void loop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty() || (ticked_ && source_); });
            if (queue_.empty() && stopping_) {
                return;
            }
            if (queue_.empty()) {
                ticked_ = false;
                auto source = source_;
                lock.unlock();
                for (auto& job : source()) {
                    job();
                }
                lock.lock();
                continue;
            }
            auto job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job();
            job = nullptr; // whatever it captured goes on this side of the hand-back
            lock.lock();
            ++finished_;
            done_.notify_all();
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::function<void()>> queue_;
    std::uint64_t handed_ = 0;
    std::uint64_t finished_ = 0;
    bool stopping_ = false;
    bool ticked_ = false;
    std::function<std::vector<std::function<void()>>()> source_;
    const bool threaded_;
    bool delivering_ = false; ///< without a thread: the jobs are running on the caller's
    std::thread thread_;
};

constexpr int index(AdFormat f) {
    return static_cast<int>(f);
}

} // namespace

/// The simulated ad network behind the SDK: the state of every advert, the reports waiting for
/// their time and the worker thread that delivers them. One lock guards it all; it is never held
/// while a handler runs or while the main thread waits for the worker.
class AdNetwork : public std::enable_shared_from_this<AdNetwork> {
public:
    AdNetwork(ScriptHost& scripts, const std::int64_t* nowMicros, bool workerThread)
        : scripts_(scripts), now_(nowMicros), worker_(workerThread) {}

    /// A report waiting for its time. AD is the advert it concerns (null for none).
    struct Pending {
        std::int64_t due;
        std::uint64_t order;
        std::shared_ptr<Advert> ad;
        std::function<void()> deliver;
    };

    ScriptHost& scripts_;
    const std::int64_t* now_; ///< the engine's clock, in microseconds
    mutable std::mutex mutex_;
    AdNetworkSettings settings_;
    std::vector<Pending> pending_;
    std::uint64_t order_ = 0;
    std::uint64_t tickets_ = 0;
    std::array<AdCounts, kAdFormats> counts_{};
    std::array<std::weak_ptr<Advert>, kAdFormats> latest_;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::shared_ptr<FullScreenAd> shown_;
    std::int64_t shownAt_ = 0;                ///< engine time at which shown_ came up
    std::optional<std::int64_t> lastShownAt_; ///< engine time at which the latest full-screen advert came up
    RequestConfiguration configuration_;
    bool latestChildDirected_ = false;
    ReportThread worker_;

    /// Free-running: the worker delivers reports at its own pace while frames run, reading the
    /// time the main thread last published, as a real SDK reads its own clock. Otherwise the main
    /// thread waits for every report of the frame (lock-step), so a run repeats exactly.
    std::atomic<bool> freeRunning_{false};
    std::atomic<std::int64_t> published_{0};

    /// The time now, as the thread that asks may read it.
    std::int64_t clock() const { return freeRunning_ && worker_.onThread() ? published_.load() : *now_; }

    /// Hands JOBS to the worker: waits for them in lock-step, not when free-running.
    void hand(std::vector<std::function<void()>> jobs) {
        if (freeRunning_) {
            worker_.post(std::move(jobs));
        } else {
            worker_.runAll(std::move(jobs));
        }
    }

    /// Switching back to lock-step waits until the worker has finished what it was doing.
    void setFreeRunning(bool on) {
        published_ = *now_;
        freeRunning_ = on;
        worker_.setSource(
            on ? std::function<std::vector<std::function<void()>>()>([this] { return takeDue(nullptr); })
               : nullptr);
        if (!on) {
            worker_.runAll({[] {}});
        }
    }

    /// Step 5 of the frame.
    void deliverDue() {
        if (freeRunning_) {
            published_ = *now_;
            worker_.tick();
        } else {
            worker_.runAll(takeDue(nullptr));
        }
    }

    /// A load starts: it carries the request configuration of this moment (lock held).
    void tagLoad(AdFormat format) {
        ++counts_[index(format)].loads;
        latestChildDirected_ = configuration_.childDirected && configuration_.nonPersonalized;
    }

    /// Queues DELIVER to be reported after SECONDS (lock held).
    void queue(double seconds, std::shared_ptr<Advert> ad, std::function<void()> deliver) {
        pending_.push_back({clock() + toMicros(seconds), order_++, std::move(ad), std::move(deliver)});
    }

    /// FN guarded, so that nothing thrown on the worker thread ends the program.
    std::function<void()> guardedJob(std::function<void()> fn) {
        return [this, fn = std::move(fn)] { scripts_.guarded(nullptr, "advert event", fn); };
    }

    /// Runs every handler of EVENT, each guarded so that nothing thrown ends the program or keeps
    /// the next handler from running.
    template <class... Args, class... Given> void raise(const AdEvent<Args...>& event, Given&&... args) {
        for (const auto& handler : event.handlers()) {
            scripts_.guarded(nullptr, "advert event", [&] { handler(args...); });
        }
    }

    /// FN's result, with the lock held.
    template <class F> auto locked(F fn) const {
        std::lock_guard lock(mutex_);
        return fn();
    }

    void created(const std::shared_ptr<Advert>& ad) {
        std::lock_guard lock(mutex_);
        ++counts_[index(ad->format())].created;
        latest_[index(ad->format())] = ad;
        if (auto banner = std::dynamic_pointer_cast<BannerView>(ad)) {
            std::erase_if(banners_, [](const auto& w) { return w.expired(); });
            banners_.push_back(banner);
        }
    }

    void initialize(std::function<void()> onComplete) {
        std::lock_guard lock(mutex_);
        queue(0, nullptr, [fn = std::move(onComplete)] {
            if (fn) {
                fn();
            }
        });
    }

    void loadAppOpen(std::string adUnitId, ScreenOrientation orientation, AdSdk::AppOpenLoaded completion) {
        std::lock_guard lock(mutex_);
        tagLoad(AdFormat::AppOpen);
        if (settings_.answer == AdAnswer::Never) {
            return;
        }
        const bool ok = settings_.answer == AdAnswer::Ok;
        queue(settings_.delaySeconds, nullptr,
              [this, id = std::move(adUnitId), orientation, ok, message = settings_.failMessage,
               done = std::move(completion)] {
                  if (!ok) {
                      done(nullptr, AdError{message});
                      return;
                  }
                  auto ad = std::make_shared<AppOpenAd>(weak_from_this(), id, orientation);
                  ad->state_ = Advert::State::Loaded; // not shared yet: no lock needed
                  created(ad);
                  done(ad, std::nullopt);
              });
    }

    void setVisible(BannerView& banner, bool visible) {
        std::lock_guard lock(mutex_);
        if (banner.destroyed_) {
            return;
        }
        if (visible) {
            ++counts_[index(banner.format())].shows;
        }
        banner.visible_ = visible;
    }

    AdScreen screen() const {
        std::lock_guard lock(mutex_);
        AdScreen s;
        if (shown_) {
            s.fullScreen = AdOnScreen{shown_->format(), shown_->adUnitId(), BannerSize::FullWidth,
                                      AdPosition::Top, ViewRect{}};
        }
        for (const auto& weak : banners_) {
            auto b = weak.lock();
            if (b && !b->destroyed_ && b->visible_ && b->state_ == Advert::State::Loaded) {
                s.banners.push_back({b->format(), b->adUnitId(), b->size(), b->position(),
                                     AdSdk::bannerRect(b->size(), b->position())});
            }
        }
        return s;
    }

    AdCounts counts(AdFormat format) const {
        std::lock_guard lock(mutex_);
        AdCounts c = counts_[index(format)];
        if (auto ad = latest_[index(format)].lock(); ad && !ad->destroyed_) {
            c.loaded = ad->state_ == Advert::State::Loaded;
            if (auto* b = dynamic_cast<BannerView*>(ad.get())) {
                c.visible = b->visible_;
            }
        }
        return c;
    }

    /// The SDK goes: the worker stops first so that no report is under way. Adverts kept in
    /// class-wide slots outlive it; their calls then find no network and do nothing.
    void shutDown() {
        worker_.stop();
        std::vector<Pending> dropped;
        std::shared_ptr<FullScreenAd> shown;
        {
            std::lock_guard lock(mutex_);
            dropped.swap(pending_);
            shown.swap(shown_);
        }
    }

    void startLoad(Advert& ad) {
        auto self = ad.shared_from_this();
        std::lock_guard lock(mutex_);
        if (ad.destroyed_) {
            return;
        }
        tagLoad(ad.format());
        dropPending(ad);
        ad.state_ = Advert::State::Loading;
        const std::uint64_t ticket = ad.ticket_ = ++tickets_;
        if (settings_.answer == AdAnswer::Never) {
            return;
        }
        const bool ok = settings_.answer == AdAnswer::Ok;
        const std::string message = settings_.failMessage;
        queue(settings_.delaySeconds, self, [this, self, ticket, ok, message] {
            {
                std::lock_guard lock(mutex_);
                if (self->destroyed_ || self->ticket_ != ticket) {
                    return;
                }
                self->state_ = ok ? Advert::State::Loaded : Advert::State::Failed;
            }
            if (ok) {
                raise(self->onLoaded);
            } else {
                raise(self->onFailedToLoad, AdError{message});
            }
        });
    }

    /// Drops the reports still waiting for AD (lock held).
    void dropPending(const Advert& ad) {
        std::erase_if(pending_, [&](const Pending& p) { return p.ad.get() == &ad; });
    }

    void destroy(Advert& ad) {
        std::shared_ptr<Advert> keep = ad.shared_from_this();
        {
            std::lock_guard lock(mutex_);
            if (ad.destroyed_) {
                return;
            }
            ad.destroyed_ = true;
            ++counts_[index(ad.format())].destroyed;
            dropPending(ad);
        }
        // No event of a destroyed advert is reported: its handlers go, and with them whatever
        // they hold. A destroyed advert that is on screen stays there until the user closes it.
        ad.onLoaded.clear();
        ad.onFailedToLoad.clear();
        if (auto* f = dynamic_cast<FullScreenAd*>(&ad)) {
            f->onPresented.clear();
            f->onImpression.clear();
            f->onFailedToShow.clear();
            f->onClosed.clear();
        }
        if (auto* r = dynamic_cast<RewardedAd*>(&ad)) {
            r->onEarnedReward.clear();
        }
    }

    void show(FullScreenAd& ad) {
        auto self = std::static_pointer_cast<FullScreenAd>(ad.shared_from_this());
        if (worker_.onThread()) {
            // Showing pauses the app, which is the main thread's to do.
            scripts_.runOnMainThread([self] { self->show(); });
            return;
        }
        {
            std::lock_guard lock(mutex_);
            if (ad.destroyed_) {
                return;
            }
            ++counts_[index(ad.format())].shows;
            std::optional<std::string> refused;
            if (ad.state_ != Advert::State::Loaded) {
                refused = ad.state_ == Advert::State::Shown ? "The ad has already been shown."
                                                            : "The ad is not ready.";
            } else if (shown_) {
                refused = "Another full-screen ad is already showing.";
            }
            if (refused) {
                queue(0, self,
                      [this, self, error = AdError{*refused}] { raise(self->onFailedToShow, error); });
                return;
            }
            ad.state_ = Advert::State::Shown;
            shown_ = self;
            shownAt_ = *now_;
            lastShownAt_ = shownAt_;
            queue(0, self, [this, self] { raise(self->onPresented); });
            queue(0, self, [this, self] { raise(self->onImpression); });
        }
        scripts_.setPaused(true);
    }

    /// Takes the reports due by now, in due-time order (for AD only, when it is given).
    std::vector<std::function<void()>> takeDue(const Advert* ad) {
        std::lock_guard lock(mutex_);
        const std::int64_t now = clock();
        std::vector<Pending> due;
        auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) {
            return p.due > now || (ad != nullptr && p.ad.get() != ad);
        });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
        pending_.erase(split, pending_.end());
        std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
            return std::tie(a.due, a.order) < std::tie(b.due, b.order);
        });
        std::vector<std::function<void()>> jobs;
        jobs.reserve(due.size());
        for (auto& p : due) {
            jobs.push_back(guardedJob(std::move(p.deliver)));
        }
        return jobs;
    }

    /// What a press on a full-screen advert does.
    enum class FullScreenPress { Nothing, Close, Watch };

    /// Lock held.
    bool settled() const { return shown_ && *now_ - shownAt_ >= toMicros(AdSdk::kSettleSeconds); }

    /// The press at (X, Y) is an advert's: a click on the topmost visible banner there (its page
    /// to open comes back), or any press under a full-screen advert (ACTION: what it does there).
    std::optional<std::string> press(double x, double y, bool& taken, FullScreenPress& action) {
        std::lock_guard lock(mutex_);
        taken = shown_ != nullptr;
        action = FullScreenPress::Nothing;
        if (taken) {
            if (!settled()) {
                return std::nullopt;
            }
            if (AdSdk::kCloseButton.contains(x, y)) {
                action = FullScreenPress::Close;
            } else if (shown_->format() == AdFormat::Rewarded && AdSdk::kWatchButton.contains(x, y)) {
                action = FullScreenPress::Watch;
            }
            return std::nullopt;
        }
        // The topmost banner is the one created last.
        const auto hit =
            std::find_if(banners_.rbegin(), banners_.rend(), [&](const std::weak_ptr<BannerView>& w) {
                const auto b = w.lock();
                return b && !b->destroyed_ && b->visible_ && b->state_ == Advert::State::Loaded &&
                       AdSdk::bannerRect(b->size(), b->position()).contains(x, y);
            });
        if (hit == banners_.rend()) {
            return std::nullopt;
        }
        taken = true;
        ++counts_[index(hit->lock()->format())].clicks;
        return settings_.advertiserUrl;
    }

    bool close(bool rewarded) {
        std::shared_ptr<FullScreenAd> ad;
        {
            std::lock_guard lock(mutex_);
            ad = shown_;
        }
        if (!ad) {
            return false;
        }
        auto* video = dynamic_cast<RewardedAd*>(ad.get());
        if (rewarded && video == nullptr) {
            return false;
        }
        // What the advert had still to report (its presentation) comes before its end.
        hand(takeDue(ad.get()));
        if (rewarded) {
            hand({guardedJob([this, video] { raise(video->onEarnedReward, AdReward{"Reward", 10}); })});
        }
        {
            std::lock_guard lock(mutex_);
            shown_.reset();
        }
        scripts_.setPaused(false);
        hand({guardedJob([this, ad] { raise(ad->onClosed); })});
        return true;
    }
};

// ---- adverts ----

const char* adFormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "banner";
    case AdFormat::MediumRectangle:
        return "mediumRectangle";
    case AdFormat::Interstitial:
        return "interstitial";
    case AdFormat::Rewarded:
        return "rewarded";
    case AdFormat::AppOpen:
        return "appOpen";
    }
    return "?";
}

Advert::Advert(std::weak_ptr<AdNetwork> network, AdFormat format, std::string adUnitId)
    : network_(std::move(network)), format_(format), adUnitId_(std::move(adUnitId)) {}

bool Advert::isLoaded() const {
    auto net = network();
    return net ? net->locked([&] { return !destroyed_ && state_ == State::Loaded; }) : false;
}

bool Advert::destroyed() const {
    auto net = network();
    return net ? net->locked([&] { return destroyed_; }) : destroyed_;
}

void Advert::destroy() {
    if (auto net = network()) {
        net->destroy(*this);
    }
}

void Advert::startLoad(const AdRequest& request) {
    (void)request; // an empty request asks for nothing in particular
    if (auto net = network()) {
        net->startLoad(*this);
    }
}

BannerView::BannerView(std::weak_ptr<AdNetwork> network, AdFormat format, std::string adUnitId,
                       BannerSize size, AdPosition position)
    : Advert(std::move(network), format, std::move(adUnitId)), size_(size), position_(position) {}

void BannerView::show() {
    if (auto net = network()) {
        net->setVisible(*this, true);
    }
}

void BannerView::hide() {
    if (auto net = network()) {
        net->setVisible(*this, false);
    }
}

bool BannerView::visible() const {
    auto net = network();
    return net ? net->locked([&] { return visible_; }) : false;
}

void FullScreenAd::show() {
    if (auto net = network()) {
        net->show(*this);
    }
}

AppOpenAd::AppOpenAd(std::weak_ptr<AdNetwork> network, std::string adUnitId, ScreenOrientation orientation)
    : FullScreenAd(std::move(network), AdFormat::AppOpen, std::move(adUnitId)), orientation_(orientation) {}

// ---- the SDK ----

AdSdk::AdSdk(ScriptHost& scripts, const std::int64_t* nowMicros, bool workerThread)
    : network_(std::make_shared<AdNetwork>(scripts, nowMicros, workerThread)) {}

AdSdk::~AdSdk() {
    network_->shutDown();
}

void AdSdk::initialize(std::function<void()> onComplete) {
    network_->initialize(std::move(onComplete));
}

std::shared_ptr<BannerView> AdSdk::createBanner(std::string adUnitId, BannerSize size, AdPosition position) {
    const AdFormat format =
        size == BannerSize::MediumRectangle ? AdFormat::MediumRectangle : AdFormat::Banner;
    auto ad = std::make_shared<BannerView>(network_, format, std::move(adUnitId), size, position);
    network_->created(ad);
    return ad;
}

std::shared_ptr<InterstitialAd> AdSdk::createInterstitial(std::string adUnitId) {
    auto ad = std::make_shared<InterstitialAd>(network_, std::move(adUnitId));
    network_->created(ad);
    return ad;
}

std::shared_ptr<RewardedAd> AdSdk::createRewarded(std::string adUnitId) {
    auto ad = std::make_shared<RewardedAd>(network_, std::move(adUnitId));
    network_->created(ad);
    return ad;
}

void AdSdk::loadAppOpen(std::string adUnitId, ScreenOrientation orientation, const AdRequest& request,
                        AppOpenLoaded completion) {
    (void)request;
    network_->loadAppOpen(std::move(adUnitId), orientation, std::move(completion));
}

void AdSdk::runOnMainThread(std::function<void()> action) {
    network_->scripts_.runOnMainThread(std::move(action));
}

void AdSdk::setNetwork(AdNetworkSettings settings) {
    network_->locked([&] {
        network_->settings_ = std::move(settings);
        return 0;
    });
}

AdNetworkSettings AdSdk::network() const {
    return network_->locked([&] { return network_->settings_; });
}

void AdSdk::deliverDue() {
    network_->deliverDue();
}

void AdSdk::setFreeRunning(bool on) {
    network_->setFreeRunning(on);
}

void AdSdk::setRequestConfiguration(RequestConfiguration configuration) {
    network_->locked([&] {
        network_->configuration_ = configuration;
        return 0;
    });
}

RequestConfiguration AdSdk::requestConfiguration() const {
    return network_->locked([&] { return network_->configuration_; });
}

bool AdSdk::latestLoadChildDirected() const {
    return network_->locked([&] { return network_->latestChildDirected_; });
}

ViewRect AdSdk::bannerRect(BannerSize size, AdPosition position) {
    constexpr double kViewW = Camera::kViewWidth;
    constexpr double kViewH = Camera::kViewHeight;
    constexpr double kStripHeightDp = 50;
    constexpr double kRectangleWidthDp = 300;
    constexpr double kRectangleHeightDp = 250;
    const bool rectangle = size == BannerSize::MediumRectangle;
    // A full-width banner spans the view whatever its corner; only its top or bottom counts.
    const double w = rectangle ? kRectangleWidthDp * kPixelsPerDp : kViewW;
    const double h = (rectangle ? kRectangleHeightDp : kStripHeightDp) * kPixelsPerDp;
    double x = (kViewW - w) / 2;
    double y = 0;
    switch (position) {
    case AdPosition::Bottom:
        y = kViewH - h;
        break;
    case AdPosition::TopLeft:
        x = 0;
        break;
    case AdPosition::TopRight:
        x = kViewW - w;
        break;
    case AdPosition::BottomLeft:
        x = 0;
        y = kViewH - h;
        break;
    case AdPosition::BottomRight:
        x = kViewW - w;
        y = kViewH - h;
        break;
    case AdPosition::Center:
        y = (kViewH - h) / 2;
        break;
    default: // top, and codes the SDK does not know
        break;
    }
    return {x, y, w, h};
}

std::optional<double> AdSdk::lastFullScreenShownAt() const {
    return network_->locked([&]() -> std::optional<double> {
        if (!network_->lastShownAt_) {
            return std::nullopt;
        }
        return static_cast<double>(*network_->lastShownAt_) / kMicrosPerSecond;
    });
}

bool AdSdk::fullScreenSettled() const {
    return network_->locked([&] { return network_->settled(); });
}

bool AdSdk::pressAt(double x, double y) {
    bool taken = false;
    AdNetwork::FullScreenPress action = AdNetwork::FullScreenPress::Nothing;
    const auto page = network_->press(x, y, taken, action);
    if (action == AdNetwork::FullScreenPress::Close) {
        closeShown();
    } else if (action == AdNetwork::FullScreenPress::Watch) {
        rewardShown();
    }
    if (page) {
        // Outside the lock: the parental gate comes up before any page opens.
        network_->scripts_.openLink(*page);
    }
    return taken;
}

AdScreen AdSdk::screen() const {
    return network_->screen();
}

bool AdSdk::closeShown() {
    return network_->close(false);
}

bool AdSdk::rewardShown() {
    return network_->close(true);
}

AdCounts AdSdk::counts(AdFormat format) const {
    return network_->counts(format);
}

} // namespace host
