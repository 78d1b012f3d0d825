#include "frame/NextScene.h"

#include "ads/AdMob.h"
#include "ads/AppOpenAdManager.h"
#include "frame/StaticVariable.h"
#include "host/Camera.h"
#include "host/Services.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace frame {

namespace {

/// The town's locations, the map first: each is the scene its buttons load, and whether the way
/// in asks for an interstitial. A new location is one row here (the README's recipe says the rest).
constexpr auto kLocations = std::to_array<Location>({
    {"Selection", true},
    {"cave", false},
    {"house", false},
    {"iglo", false},
    {"hospital", false},
    {"PlayArea", true},
    {"Sauna", true},
    {"Shop", true},
    {"Skating", false},
    {"Ski", true},
    {"Cafe", true},
    {"Camp", true},
    {"Selection 1", false},
});

// Works byte by byte, so a multi-byte character becomes several escapes; "a b" gives "a%20b". The
// unsigned char matters: std::isalnum is undefined for negative values.
std::string queryEncode(const std::string& text) {
    std::string out;
    for (const unsigned char ch : text) {
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            // Holds "%", two hex digits and the terminating null.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", ch);
            out += hex;
        }
    }
    return out;
}

} // namespace

PLAYTOWN_CLASS(NextScene) {
    PLAYTOWN_FIELD(storeAddress);
    PLAYTOWN_FIELD(packageId);
    PLAYTOWN_FIELD(developerId);
    PLAYTOWN_METHOD(OnBtnClick);
}

void NextScene::start() {
    engine().platform().setResolution(host::Camera::kViewWidth, host::Camera::kViewHeight, true);
}

std::span<const Location> NextScene::locations() {
    return kLocations;
}

std::string NextScene::storePage(const std::string& path, const std::string& id) const {
    return storeAddress + path + "?id=" + queryEncode(id);
}

void NextScene::OnBtnClick() {
    host::Object* selected = engine().selected();
    if (selected == nullptr) {
        throw host::Fault("no object is selected");
    }
    const std::string name = selected->name();
    if (name == "Play") {
        engine().requestScene("Selection");
    }
    if (name == "rate") {
        engine().openLink(storePage("/store/apps/details", packageId));
    }
    if (name == "more") {
        engine().openLink(storePage("/store/apps/dev", developerId));
    }
    for (const Location& row : kLocations) {
        if (name != row.scene) {
            continue;
        }
        engine().requestScene(row.scene);
        classWide<StaticVariable>().characterName.reset();
        classWide<StaticVariable>().characterName1.reset();
        if (const auto& service = classWide<ads::AdMob>().instance; row.interstitial && service) {
            // The interstitial sends the app to the background; coming back from it must not
            // bring up an app-open advert as well.
            classWide<ads::AppOpenAdManager>().isInterstialAdPresent = true;
            service->ShowInterstialAd();
        }
    }
}

} // namespace frame
