// The advertising SDK over its simulated network: loads answer as the network was set when they
// started, reports come from the worker thread and are handed over within the frame, full-screen
// adverts pause the app and resume it before their closing is reported.

#include "host/internal/AdSdk.h"
#include "host/Registry.h"
#include "host/internal/Engine.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

/// What happened, in order: app pause and resume, and advert events. Written by the worker thread
/// only while the main thread waits for it.
std::vector<std::string> trail;

// Writes the engine's pauses and resumes into the same trail as the advert events, so that a test
// can compare their order.
class AdPauseProbe : public host::Behaviour {
    void onApplicationPause(bool paused) override { trail.emplace_back(paused ? "pause" : "resume"); }
};
// Makes the probe known to the registry, where the tests look it up by name to create it.
PLAYTOWN_LOCAL_CLASS(AdPauseProbe) {}

class AdSdkTest : public ::testing::Test {
protected:
    // The trail is shared by the whole file, so it is emptied before each test. The probe sits on
    // a root object of the engine, where the app's pauses reach it.
    void SetUp() override {
        trail.clear();
        auto probe = std::make_shared<host::Object>("Probe");
        probe->attach(host::Registry::instance().find("AdPauseProbe")->create());
        engine.addRoot(probe);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.runFrame();
        }
    }
    // Changes the answer and the delay and keeps the other settings, such as the advertiser's
    // address. Loads already under way keep the answer they started with.
    void network(host::AdAnswer answer, double delay = 0.5) {
        host::AdNetworkSettings s = sdk.network();
        s.answer = answer;
        s.delaySeconds = delay;
        sdk.setNetwork(s);
    }
    /// Records the load outcome of AD in `trail` as "NAME loaded" or "NAME failed: MESSAGE", and
    /// that it came from another thread than the test's.
    void watchLoad(host::Advert& ad, const std::string& name) {
        // The thread is checked for a successful load only; a failure is recorded without it. The
        // id is copied into the handler, so the handler does not depend on the fixture.
        ad.onLoaded.subscribe([name, main = mainThread] {
            trail.push_back(name + " loaded" +
                            (std::this_thread::get_id() == main ? " on the main thread" : ""));
        });
        ad.onFailedToLoad.subscribe(
            [name](const host::AdError& e) { trail.push_back(name + " failed: " + e.message); });
    }
    // The entries do not name the advert, and events from before the call are not recorded. Tests
    // with several adverts therefore choose when to watch which.
    void watchScreen(host::FullScreenAd& ad) {
        ad.onPresented.subscribe([] { trail.emplace_back("presented"); });
        ad.onImpression.subscribe([] { trail.emplace_back("impression"); });
        ad.onFailedToShow.subscribe(
            [](const host::AdError& e) { trail.push_back("not shown: " + e.message); });
        ad.onClosed.subscribe([] { trail.emplace_back("closed"); });
    }
    // Relies on the network's first settings, a successful answer after 0.5 s, which is 30 frames.
    // Call it before a test changes the network.
    std::shared_ptr<host::InterstitialAd> loadedInterstitial() {
        auto ad = sdk.createInterstitial("unit");
        ad->load({});
        frames(30);
        EXPECT_TRUE(ad->isLoaded());
        return ad;
    }

    // The engine stands before the reference to its SDK because members are initialised in the
    // order of their declaration.
    host::Engine engine{{testkit::fixtures() / "scenes", testkit::fixtures() / "assets", {}}};
    host::AdSdk& sdk = engine.ads();
    const std::thread::id mainThread = std::this_thread::get_id();
};

using Trail = std::vector<std::string>;

TEST_F(AdSdkTest, LoadsAnswerAsTheNetworkWasSetWhenTheyStartedFromTheWorkerThreadWithinTheFrame) {
    struct Case {
        const char* name;
        host::AdAnswer answer;
        double delay;
        int framesBefore; ///< frames that pass with no answer
        Trail answered;   ///< the trail one frame later
    };
    // At 60 frames a second 0.5 s is 30 frames: 29 without an answer, then the one that brings it.
    // Likewise 0.25 s gives 14 and one, and no delay gives none and one. The load that gets no
    // answer is watched for ten seconds.
    const Case cases[] = {
        {"ok", host::AdAnswer::Ok, 0.5, 29, {"ok loaded"}},
        {"fail", host::AdAnswer::Fail, 0.25, 14, {"fail failed: No fill."}},
        {"quick", host::AdAnswer::Ok, 0, 0, {"quick loaded"}},
        {"never", host::AdAnswer::Never, 0.5, 600, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trail.clear();
        network(c.answer, c.delay);
        auto ad = sdk.createInterstitial(c.name);
        watchLoad(*ad, c.name);
        ad->load({});
        // Turns the network to another answer with no delay while the load is under way. A load
        // that read the settings late would answer at once or with the wrong outcome.
        network(c.answer == host::AdAnswer::Ok ? host::AdAnswer::Fail : host::AdAnswer::Ok,
                0); // for later loads
        frames(c.framesBefore);
        EXPECT_EQ(trail, Trail{});
        frames(1);
        EXPECT_EQ(trail, c.answered);
        EXPECT_EQ(ad->isLoaded(), c.answer == host::AdAnswer::Ok);
    }
    // A load counts when it starts, so the failed and the unanswered one are included.
    EXPECT_EQ(sdk.counts(host::AdFormat::Interstitial).loads, 4);
}

TEST_F(AdSdkTest, DestroyAndReloadDropTheLoadUnderWay) {
    auto gone = sdk.createInterstitial("gone");
    auto again = sdk.createInterstitial("again");
    watchLoad(*gone, "gone");
    watchLoad(*again, "again");
    gone->load({});
    again->load({});
    gone->destroy();
    frames(10);
    again->load({}); // starts over: answers 0.5 s from now
    // The first load of "again" would have answered 20 frames into this wait. The silence shows
    // that the reload replaced it.
    frames(29);
    EXPECT_EQ(trail, Trail{});
    frames(1);
    EXPECT_EQ(trail, Trail{"again loaded"});
    // A further second, in which a late report of either dropped load would show up.
    frames(60);
    EXPECT_EQ(trail, Trail{"again loaded"});
    EXPECT_FALSE(gone->isLoaded());
    const host::AdCounts c = sdk.counts(host::AdFormat::Interstitial);
    EXPECT_EQ(c.created, 2);
    EXPECT_EQ(c.destroyed, 1);
    // One load of "gone" and two of "again"; the dropped ones count too.
    EXPECT_EQ(c.loads, 3);
    EXPECT_TRUE(c.loaded); // the latest one
}

TEST_F(AdSdkTest, FullScreenAdvertPausesTheAppAndTheAppResumesBeforeTheCloseIsReported) {
    auto ad = loadedInterstitial();
    watchScreen(*ad);
    // The app is paused within this call, while the advert's own events wait for a frame or for
    // the closing.
    ad->show();
    EXPECT_TRUE(engine.paused());
    EXPECT_EQ(sdk.screen().fullScreen->format, host::AdFormat::Interstitial);
    EXPECT_FALSE(ad->isLoaded());    // shown once, never again
    EXPECT_FALSE(sdk.rewardShown()); // no video to watch: nothing happens
    EXPECT_TRUE(engine.paused());
    // Closed before any frame ran: what the advert had still to report comes first.
    EXPECT_TRUE(sdk.closeShown());
    EXPECT_EQ(trail, (Trail{"pause", "presented", "impression", "resume", "closed"}));
    EXPECT_FALSE(engine.paused());
    EXPECT_FALSE(sdk.screen().fullScreen);
    // With nothing on screen a second close answers false, and the trail stays at its five
    // entries.
    EXPECT_FALSE(sdk.closeShown());
    EXPECT_EQ(trail.size(), 5U);
}

TEST_F(AdSdkTest, WatchedVideoReportsTheRewardThenClosesLikeTheUserWould) {
    auto video = sdk.createRewarded("video");
    video->load({});
    frames(30);
    watchScreen(*video);
    // The amount is cut to a whole number so that the entry reads "10" without decimals.
    video->onEarnedReward.subscribe([](const host::AdReward& r) {
        trail.push_back("reward " + r.type + " " + std::to_string(int(r.amount)));
    });
    video->show();
    frames(1);
    EXPECT_EQ(trail, (Trail{"pause", "presented", "impression"}));
    // One call grants the reward and closes the video, with no frame in between. The reward is
    // reported while the app is still paused, the closing after it has resumed.
    EXPECT_TRUE(sdk.rewardShown());
    EXPECT_EQ(trail, (Trail{"pause", "presented", "impression", "reward Reward 10", "resume", "closed"}));
    EXPECT_FALSE(engine.paused());
    EXPECT_EQ(sdk.counts(host::AdFormat::Rewarded).shows, 1);
}

TEST_F(AdSdkTest, AFullScreenAdvertTakesNoPressInItsFirstSecondThenItsButtonsWork) {
    const auto centre = [](const host::ViewRect& r) { return std::pair{r.x + r.w / 2, r.y + r.h / 2}; };
    const auto [closeX, closeY] = centre(host::AdSdk::kCloseButton);
    const auto [watchX, watchY] = centre(host::AdSdk::kWatchButton);

    auto ad = loadedInterstitial();
    ad->show();
    // The advert settles at frame 60, one second after it is shown.
    frames(59); // just short of a second
    EXPECT_FALSE(sdk.fullScreenSettled());
    // The result says that the advert took the press, not that the press did something, so the
    // screen is checked separately.
    EXPECT_TRUE(sdk.pressAt(closeX, closeY)) << "the press is the advert's";
    EXPECT_TRUE(sdk.screen().fullScreen) << "but it does nothing yet";
    frames(1);
    EXPECT_TRUE(sdk.fullScreenSettled());
    EXPECT_TRUE(sdk.pressAt(watchX, watchY)); // an interstitial has no watch button
    EXPECT_TRUE(sdk.pressAt(640, 360));
    // Both presses were taken without effect: neither the place of the watch button nor the middle
    // of the view closes an interstitial.
    ASSERT_TRUE(sdk.screen().fullScreen);
    EXPECT_TRUE(sdk.pressAt(closeX, closeY));
    EXPECT_FALSE(sdk.screen().fullScreen);
    EXPECT_FALSE(sdk.fullScreenSettled());

    auto video = sdk.createRewarded("video");
    video->load({});
    frames(30);
    bool rewarded = false;
    video->onEarnedReward.subscribe([&](const host::AdReward&) { rewarded = true; });
    video->show();
    // The first second counts anew for each advert, so this early press earns nothing although the
    // interstitial had settled before.
    sdk.pressAt(watchX, watchY);
    EXPECT_FALSE(rewarded);
    frames(60);
    sdk.pressAt(watchX, watchY);
    EXPECT_TRUE(rewarded);
    EXPECT_FALSE(sdk.screen().fullScreen);
}

TEST_F(AdSdkTest, ShowIsRefusedWhenNotReadyAlreadyShownOrWhileAnotherAdvertIsUp) {
    auto first = loadedInterstitial();
    auto second = loadedInterstitial();
    auto loading = sdk.createRewarded("loading");
    loading->load({});
    watchScreen(*loading);
    // The advert is still loading. The refusal is reported at the next frame, and the app is not
    // paused for it.
    loading->show();
    frames(1);
    EXPECT_EQ(trail, Trail{"not shown: The ad is not ready."});
    EXPECT_FALSE(engine.paused());

    trail.clear();
    first->show();
    // The first advert is not watched yet, so its presentation leaves no entry and the trail holds
    // just the pause and the refusal of the second.
    watchScreen(*second);
    second->show();
    frames(1);
    EXPECT_EQ(trail, (Trail{"pause", "not shown: Another full-screen ad is already showing."}));
    EXPECT_TRUE(second->isLoaded()); // still ready for later
    sdk.closeShown();
    watchScreen(*first);
    first->show();
    frames(1);
    // Closing the first advert added "resume" to the trail, so only the last entry is compared
    // here.
    EXPECT_EQ(trail.back(), "not shown: The ad has already been shown.");
    EXPECT_FALSE(sdk.screen().fullScreen);
}

TEST_F(AdSdkTest, AppOpenLoadHandsOverAnAdvertOrAnErrorAndItsEventsCanDeferWorkToTheMainThread) {
    std::shared_ptr<host::AppOpenAd> ad;
    std::vector<std::string> errors;
    // Gets either an advert or an error, and reads the error only when there is no advert. It can
    // write to the test's variables without a lock because the main thread waits for the worker.
    auto completion = [&](std::shared_ptr<host::AppOpenAd> got, std::optional<host::AdError> error) {
        if (got) {
            ad = std::move(got);
        } else {
            errors.push_back(error->message);
        }
    };
    sdk.loadAppOpen("open", host::ScreenOrientation::LandscapeLeft, {}, completion);
    // The first load has already started and keeps its good answer; the second starts after the
    // change and fails. Both take 0.5 s and so answer in the same frame.
    network(host::AdAnswer::Fail);
    sdk.loadAppOpen("open", host::ScreenOrientation::Portrait, {}, completion);
    frames(29);
    EXPECT_FALSE(ad);
    frames(1);
    ASSERT_TRUE(ad);
    EXPECT_EQ(errors, std::vector<std::string>{"No fill."});
    EXPECT_TRUE(ad->isLoaded());
    EXPECT_EQ(ad->orientation(), host::ScreenOrientation::LandscapeLeft);
    // Only the load that handed over an advert counts as created, though both count as loads.
    EXPECT_EQ(sdk.counts(host::AdFormat::AppOpen).created, 1);
    EXPECT_EQ(sdk.counts(host::AdFormat::AppOpen).loads, 2);

    // The manager's way: note the presentation at once, do the rest on the main thread next frame.
    bool showing = false;
    ad->onPresented.subscribe([&] {
        showing = true;
        // The event is delivered in one frame and the deferred work runs in the next, which is why
        // "main" is missing from the trail after the first frame.
        sdk.runOnMainThread(
            [&] { trail.push_back(std::this_thread::get_id() == mainThread ? "main" : "elsewhere"); });
    });
    ad->show();
    EXPECT_FALSE(showing);
    frames(1);
    EXPECT_TRUE(showing);
    EXPECT_EQ(trail, Trail{"pause"});
    frames(1);
    EXPECT_EQ(trail, (Trail{"pause", "main"}));
    EXPECT_EQ(sdk.screen().fullScreen->format, host::AdFormat::AppOpen);
}

TEST_F(AdSdkTest, ShowAskedOnTheWorkerThreadHappensOnTheMainThreadAtTheNextFrame) {
    auto ad = sdk.createInterstitial("eager");
    // This handler runs on the worker in frame 30. The show it asks for is left to the main
    // thread, which carries it out in frame 31.
    ad->onLoaded.subscribe([&] { ad->show(); });
    ad->load({});
    frames(30);
    EXPECT_FALSE(engine.paused());
    EXPECT_FALSE(sdk.screen().fullScreen);
    frames(1);
    EXPECT_TRUE(engine.paused());
    EXPECT_EQ(trail, Trail{"pause"});
}

TEST_F(AdSdkTest, HandlersMayCallTheSdkAgainAndAFaultInOneIsLoggedWhileTheRestGoOn) {
    auto ad = loadedInterstitial();
    std::shared_ptr<host::InterstitialAd> next;
    // Subscribed first, so that the second handler runs only if the fault of this one is caught
    // and the remaining handlers still get their turn.
    ad->onClosed.subscribe([&] { throw std::runtime_error("handler broke"); });
    ad->onClosed.subscribe([&] {
        ad->destroy(); // the advert whose event this is
        next = sdk.createInterstitial("next");
        watchLoad(*next, "next");
        next->load({});
    });
    ad->show();
    sdk.closeShown();
    ASSERT_TRUE(next);
    EXPECT_EQ(engine.log().takeUnread(),
              std::vector<std::string>{"Fault in host.advert event: handler broke"});
    frames(30);
    EXPECT_EQ(trail.back(), "next loaded");
}

TEST_F(AdSdkTest, BannerIsOnScreenWhileLoadedAndNotHiddenAndMediumRectanglesCountApart) {
    auto strip = sdk.createBanner("strip", host::BannerSize::FullWidth, host::AdPosition::Bottom);
    auto box = sdk.createBanner("box", host::BannerSize::MediumRectangle, host::AdPosition::BottomLeft);
    strip->load({});
    box->load({});
    // Hidden while still loading: the load goes on, but the banner stays off the screen until
    // show() is called.
    box->hide();
    EXPECT_TRUE(sdk.screen().banners.empty());
    frames(30);
    auto onScreen = [&] {
        std::vector<std::string> ids;
        for (const auto& b : sdk.screen().banners) {
            ids.push_back(b.adUnitId);
        }
        return ids;
    };
    EXPECT_EQ(onScreen(), std::vector<std::string>{"strip"});
    EXPECT_EQ(sdk.screen().banners[0].position, host::AdPosition::Bottom);
    box->show();
    EXPECT_EQ(onScreen(), (std::vector<std::string>{"strip", "box"}));
    strip->destroy();
    EXPECT_EQ(onScreen(), std::vector<std::string>{"box"});

    const host::AdCounts s = sdk.counts(host::AdFormat::Banner);
    const host::AdCounts b = sdk.counts(host::AdFormat::MediumRectangle);
    // The strip came on screen by itself once loaded, which is not counted as a show. The box has
    // one because show() was called on it.
    EXPECT_EQ((std::vector{s.created, s.destroyed, s.loads, s.shows}), (std::vector{1, 1, 1, 0}));
    EXPECT_FALSE(s.loaded); // its latest banner is destroyed
    EXPECT_EQ((std::vector{b.created, b.destroyed, b.loads, b.shows}), (std::vector{1, 0, 1, 1}));
    EXPECT_TRUE(b.loaded && b.visible);
}

TEST_F(AdSdkTest, AdvertsKeptAfterTheirEngineIsGoneDoNothing) {
    std::shared_ptr<host::InterstitialAd> kept;
    {
        host::Engine other{{testkit::fixtures() / "scenes", testkit::fixtures() / "assets", {}}};
        kept = other.ads().createInterstitial("kept");
        kept->load({});
        for (int i = 0; i < 30; ++i) {
            other.runFrame();
        }
        kept->onClosed.subscribe([] { trail.emplace_back("closed"); });
        // The other engine is destroyed with this advert on screen and its closing unreported. The
        // shared pointer keeps the advert alive beyond its engine.
        kept->show();
    }
    engine.runFrame(); // the engine of this test runs the game again
    EXPECT_FALSE(kept->isLoaded());
    kept->load({});
    kept->show();
    kept->destroy();
    frames(30);
    // Neither the end of the other engine nor the later calls may report a closing or pause the
    // engine of this test.
    EXPECT_EQ(trail, Trail{});
    EXPECT_FALSE(engine.paused());
    EXPECT_FALSE(sdk.screen().fullScreen);
}

// A page that cannot start threads: the same reports at the same moments, from the main loop.
TEST(AdSdkWithoutThreadTest, ReportsComeFromTheMainLoopAtTheSamePointsOfTheFrame) {
    trail.clear();
    host::EngineOptions options{testkit::fixtures() / "scenes", testkit::fixtures() / "assets", {}};
    options.adWorkerThread = false;
    host::Engine engine(options);
    auto probe = std::make_shared<host::Object>("Probe");
    probe->attach(host::Registry::instance().find("AdPauseProbe")->create());
    engine.addRoot(probe);
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            engine.runFrame();
        }
    };
    const auto main = std::this_thread::get_id();
    host::AdSdk& sdk = engine.ads();

    auto ad = sdk.createInterstitial("eager");
    std::shared_ptr<host::RewardedAd> next;
    ad->onLoaded.subscribe([&] {
        trail.emplace_back(std::this_thread::get_id() == main ? "loaded on the main thread"
                                                              : "loaded elsewhere");
        // Asked for in frame 30 and carried out in frame 31, even though the handler is already on
        // the main thread.
        ad->show(); // as from the worker: carried out at the next frame
    });
    ad->onPresented.subscribe([&] {
        trail.emplace_back("presented");
        // Starts a load from inside a handler, while the SDK is delivering reports. It must
        // neither block nor get lost; the last check sees it loaded 30 frames later.
        next = sdk.createRewarded("next"); // a handler may call the SDK again
        next->load({});
    });
    ad->onClosed.subscribe([] { trail.emplace_back("closed"); });
    ad->load({});
    frames(29);
    EXPECT_EQ(trail, Trail{});
    frames(1);
    EXPECT_EQ(trail, Trail{"loaded on the main thread"});
    EXPECT_FALSE(engine.paused());
    frames(1);
    EXPECT_TRUE(engine.paused());
    EXPECT_EQ(trail, (Trail{"loaded on the main thread", "pause", "presented"}));
    EXPECT_TRUE(sdk.closeShown());
    EXPECT_EQ(trail, (Trail{"loaded on the main thread", "pause", "presented", "resume", "closed"}));
    frames(30);
    EXPECT_TRUE(next->isLoaded());
}

} // namespace

namespace {

TEST(AdSdkRectTest, TheSdkPlacesTheStripAndTheMediumRectangleOnTheView) {
    struct Row {
        host::BannerSize size;
        host::AdPosition position;
        host::ViewRect rect;
    };
    using S = host::BannerSize;
    using P = host::AdPosition;
    // The view is 1280 by 720. A strip 75 high at the bottom starts at 720 - 75 = 645; a 450 by
    // 375 rectangle starts at 1280 - 450 = 830 on the right and at (720 - 375) / 2 = 172.5 in the
    // centre. A position outside the enum puts the strip at the top.
    const Row rows[] = {
        {S::FullWidth, P::Top, {0, 0, 1280, 75}},
        {S::FullWidth, P::TopRight, {0, 0, 1280, 75}}, // a strip spans the view whatever its corner
        {S::FullWidth, P::Bottom, {0, 645, 1280, 75}},
        {S::FullWidth, static_cast<P>(42), {0, 0, 1280, 75}},
        {S::MediumRectangle, P::BottomLeft, {0, 345, 450, 375}},
        {S::MediumRectangle, P::TopRight, {830, 0, 450, 375}},
        {S::MediumRectangle, P::Center, {415, 172.5, 450, 375}},
    };
    for (const Row& row : rows) {
        const host::ViewRect r = host::AdSdk::bannerRect(row.size, row.position);
        EXPECT_EQ((std::vector{r.x, r.y, r.w, r.h}),
                  (std::vector{row.rect.x, row.rect.y, row.rect.w, row.rect.h}))
            << static_cast<int>(row.position);
    }
}

} // namespace

TEST_F(AdSdkTest, APressOnAVisibleBannerIsItsClickAndOpensTheAdvertisersPage) {
    auto strip = sdk.createBanner("strip", host::BannerSize::FullWidth, host::AdPosition::Top);
    auto box = sdk.createBanner("box", host::BannerSize::MediumRectangle, host::AdPosition::TopLeft);
    strip->load({});
    box->load({});
    EXPECT_FALSE(sdk.pressAt(20, 20)) << "a banner still loading is not on screen";
    frames(30);
    EXPECT_EQ(sdk.screen().banners[1].rect.h, 375);

    // Where the two overlap the one created last lies on top and takes the click.
    EXPECT_TRUE(sdk.pressAt(20, 20));
    // Right of the box, which is 450 wide, and just inside the strip's lower edge, so the strip
    // takes this click.
    EXPECT_TRUE(sdk.pressAt(1000, 74));
    EXPECT_FALSE(sdk.pressAt(1000, 75)) << "the strip ends 75 px down";
    box->hide();
    EXPECT_TRUE(sdk.pressAt(20, 20));
    // Inside the box's 375 px but below the strip: a hidden banner takes no press.
    EXPECT_FALSE(sdk.pressAt(20, 300));
    // The strip has the clicks at (1000, 74) and, with the box hidden, at (20, 20). The box has
    // the first one at (20, 20).
    EXPECT_EQ(sdk.counts(host::AdFormat::Banner).clicks, 2);
    EXPECT_EQ(sdk.counts(host::AdFormat::MediumRectangle).clicks, 1);
    // The advertiser's page waits behind the parental gate.
    EXPECT_TRUE(engine.gate().showing());
    EXPECT_TRUE(engine.headlessPlatform()->opened.empty());
    for (int action : engine.gate().answer()) {
        engine.gate().act(action);
    }
    // Three clicks were counted, yet answering the gate once opens the page a single time.
    EXPECT_EQ(engine.headlessPlatform()->opened, std::vector<std::string>{sdk.network().advertiserUrl});

    // Under a full-screen advert every press is the advert's, and no banner counts it.
    auto ad = loadedInterstitial();
    ad->show();
    EXPECT_TRUE(sdk.pressAt(640, 400));
    EXPECT_TRUE(sdk.pressAt(20, 20));
    EXPECT_EQ(sdk.counts(host::AdFormat::Banner).clicks, 2);
    sdk.closeShown();
    EXPECT_FALSE(sdk.pressAt(640, 400));
}

TEST_F(AdSdkTest, EachLoadCarriesTheRequestConfigurationOfItsStart) {
    EXPECT_FALSE(sdk.latestLoadChildDirected());
    sdk.setRequestConfiguration({true, true});
    auto ad = sdk.createInterstitial("unit");
    ad->load({});
    EXPECT_TRUE(sdk.latestLoadChildDirected());
    sdk.setRequestConfiguration({true, false}); // child-directed alone is not enough
    // No frame has to run: the configuration is noted when the load starts, so the outcome can be
    // ignored.
    sdk.loadAppOpen("open", host::ScreenOrientation::Portrait, {}, [](auto, auto) {});
    EXPECT_FALSE(sdk.latestLoadChildDirected());
    sdk.setRequestConfiguration({});
    EXPECT_FALSE(sdk.requestConfiguration().childDirected);
}

namespace {

TEST_F(AdSdkTest, FreeRunningTheWorkerReportsAtItsOwnPaceInOrderAndLockStepWaitsForItAgain) {
    sdk.setFreeRunning(true);
    // Here the main thread does not wait for the worker, so the handlers share this list under a
    // lock instead of writing to the file's trail.
    std::mutex mutex;
    Trail seen; // the free worker writes it while frames run
    auto ad = sdk.createInterstitial("free");
    ad->onLoaded.subscribe([&, main = mainThread] {
        const std::lock_guard lock(mutex);
        seen.push_back(std::this_thread::get_id() == main ? "loaded on the main thread" : "loaded");
    });
    ad->onPresented.subscribe([&] {
        const std::lock_guard lock(mutex);
        seen.emplace_back("presented");
    });
    ad->onClosed.subscribe([&] {
        const std::lock_guard lock(mutex);
        seen.emplace_back("closed");
    });
    ad->load({});
    // Frames go on without waiting; the answer comes some time after its half second.
    for (int i = 0; i < 100'000 && !ad->isLoaded(); ++i) {
        // The number of rounds is limited, so an answer that does not come fails the test instead
        // of hanging it.
        engine.runFrame();
        std::this_thread::yield();
    }
    ASSERT_TRUE(ad->isLoaded());
    ad->show();
    // Pausing and resuming still happen within the calls on the main thread; only the advert's
    // reports come at the worker's pace.
    EXPECT_TRUE(engine.paused());
    EXPECT_TRUE(sdk.closeShown());
    EXPECT_FALSE(engine.paused());
    sdk.setFreeRunning(false); // returns once the worker has delivered what it was handed
    const std::lock_guard lock(mutex);
    EXPECT_EQ(seen, (Trail{"loaded", "presented", "closed"}));
}

} // namespace
