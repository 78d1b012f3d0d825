#include "app/runner/Print.h"

#include "ads/AppOpenAdManager.h"
#include "frame/ScoreText.h"
#include "frame/StaticVariable.h"
#include "host/internal/AdSdk.h"

#include <cmath>

namespace app {

namespace {

/// The parental gate: whether it shows, its question and what is typed, the seconds it stays
/// shut after a wrong answer, whether it shows itself locked, and the wrong answers in a row.
Json dumpGate(const host::ParentalGate& gate) {
    std::string typed;
    for (int d : gate.entered()) {
        typed += static_cast<char>('0' + d);
    }
    return {{"showing", gate.showing()},
            {"question", gate.showing() && !gate.showingLocked() ? Json(gate.question()) : Json(nullptr)},
            {"entered", typed},
            {"lockedFor", std::round(gate.lockedFor() * 1000) / 1000},
            {"locked", gate.showingLocked()},
            {"wrongInARow", gate.wrongInARow()}};
}

/// The last frame: its number, whether it changed what is drawn, and how many frames did since the
/// screen was first watched. A run that does not ask pays nothing for watching: the first ask starts
/// it (and tells the frame before it as drawn).
Json dumpFrame(host::Engine& engine) {
    engine.watchScreen();
    return {{"frame", engine.frame()}, {"drew", engine.frameDrew()}, {"drawn", engine.framesDrawn()}};
}

/// The advertising SDK's counts per slot, the app-open manager's two flags and the advert on screen.
Json dumpAds(host::Engine& engine) {
    const host::AdSdk& ads = engine.ads();
    auto slot = [&](host::AdFormat format, bool banner) {
        const host::AdCounts c = ads.counts(format);
        Json j = {{"created", c.created},
                  {"destroyed", c.destroyed},
                  {"loads", c.loads},
                  {"shows", c.shows},
                  {"loaded", c.loaded}};
        if (banner) {
            j["visible"] = c.visible;
            j["clicks"] = c.clicks;
        }
        return j;
    };
    const auto shown = ads.screen().fullScreen;
    const Json flags = dumpClassWide<ads::AppOpenAdManager>(engine);
    return {{"banner", slot(host::AdFormat::Banner, true)},
            {"interstitial", slot(host::AdFormat::Interstitial, false)},
            {"rewarded", slot(host::AdFormat::Rewarded, false)},
            {"bigBanner", slot(host::AdFormat::MediumRectangle, true)},
            {"appOpen", slot(host::AdFormat::AppOpen, false)},
            {"isInterstialAdPresent", flags.value("isInterstialAdPresent", false)},
            {"isShowingAd", flags.value("isShowingAd", false)},
            {"onScreen", shown ? Json(host::adFormatName(shown->format)) : Json(nullptr)},
            {"childDirected", ads.latestLoadChildDirected()}};
}

/// The grown-ups' words: the language in use, the system's, and whether a parent chose one.
Json dumpWords(const host::Words& words) {
    return {{"language", words.current().code},
            {"system", words.system().code},
            {"chosen", !words.followsSystem()}};
}

/// The run's own states, by the word that names them, in the order the runner's usage lists them;
/// any other word is an object's path.
struct State {
    std::string_view word;
    Json (*dump)(host::Engine& engine);
};
constexpr State kStates[] = {
    {"slots", [](host::Engine& e) { return dumpClassWide<frame::StaticVariable>(e); }},
    {"score", [](host::Engine& e) { return dumpClassWide<frame::ScoreText>(e); }},
    {"ads", dumpAds},
    {"store", [](host::Engine& e) { return dumpStore(e.store()); }},
    {"gate", [](host::Engine& e) { return dumpGate(e.gate()); }},
    {"frame", dumpFrame},
    {"words", [](host::Engine& e) { return dumpWords(e.words()); }},
};

} // namespace

std::string printUsage() {
    std::string usage = "print PATH";
    for (const State& state : kStates) {
        usage += "|" + std::string(state.word);
    }
    return usage;
}

Json print(host::Engine& engine, std::string_view what) {
    for (const State& state : kStates) {
        if (state.word == what) {
            return state.dump(engine);
        }
    }
    if (const host::Object* o = engine.find(what)) {
        return dumpObject(*o);
    }
    return Json{{"missing", what}};
}

std::string jsonLine(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace app
