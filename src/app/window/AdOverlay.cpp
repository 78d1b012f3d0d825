/*
 * Draws what the advertising SDK reports as on screen, marked as test adverts, and hands
 * full-screen presses back to it. Both layers ask sdk_.screen() again on each call and keep no
 * advert state of their own, so a banner or advert disappears from the picture once the SDK drops
 * it. The full-screen picture is built from the backdrop up, because later calls paint over
 * earlier ones. What a press does is left to the SDK, while keys are swallowed as long as an
 * advert is up.
 */
#include "app/window/AdOverlay.h"

#include "app/window/Renderer.h"
#include "host/Camera.h"

#include <string>

namespace app {

namespace {

constexpr float kViewW = host::Camera::kViewWidth;
constexpr float kViewH = host::Camera::kViewHeight;

constexpr SDL_Color kInk{30, 30, 40, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kMarker{255, 214, 0, 255}; ///< the test-advert yellow
constexpr SDL_Color kBannerFill{255, 246, 204, 255};
constexpr SDL_Color kCloseFill{245, 245, 245, 255};
constexpr SDL_Color kCloseFaint{160, 160, 170, 255};
constexpr SDL_Color kWatchFill{40, 170, 90, 255};

// Interstitials take the default colour, as does any format without a case here, so there is a
// backdrop for every value.
SDL_Color backdropOf(host::AdFormat format) {
    switch (format) {
    case host::AdFormat::Rewarded:
        return {18, 110, 100, 255};
    case host::AdFormat::AppOpen:
        return {190, 95, 30, 255};
    default:
        return {80, 55, 150, 255};
    }
}

} // namespace

bool AdBanners::visible() const {
    return !sdk_.screen().banners.empty();
}

bool AdOverlay::showing() const {
    return sdk_.screen().fullScreen.has_value();
}

const char* AdOverlay::kindTitle(host::AdFormat format) {
    switch (format) {
    case host::AdFormat::Interstitial:
        return "Interstitial";
    case host::AdFormat::Rewarded:
        return "Rewarded video";
    case host::AdFormat::AppOpen:
        return "App-open advert";
    case host::AdFormat::Banner:
        return "Banner";
    case host::AdFormat::MediumRectangle:
        return "Medium rectangle";
    }
    // Reached only by a value that matches no case above; callers still get a printable string,
    // not null.
    return "Advert";
}

SDL_FRect AdBanners::bannerRect(const host::AdOnScreen& banner) {
    const host::ViewRect& r = banner.rect; // where the SDK placed it
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
            static_cast<float>(r.h)};
}

void AdBanners::draw(Renderer& renderer) {
    for (const auto& banner : sdk_.screen().banners) {
        const SDL_FRect r = bannerRect(banner);
        renderer.fillRect(r, kBannerFill);
        renderer.outlineRect(r, kMarker, 6);
        const host::Vec2 c = centreOf(r);
        if (banner.size == host::BannerSize::MediumRectangle) {
            renderer.drawText("Test advert", 44, {c.x, c.y - 30}, kInk);
            renderer.drawText(AdOverlay::kindTitle(banner.format), 26, {c.x, c.y + 30}, kInk);
        } else {
            // The text grows with the strip: one 100 view pixels high gets size 45.
            renderer.drawText("Test advert \u00b7 Banner", r.h * 0.45, c, kInk);
        }
    }
}

void AdOverlay::draw(Renderer& renderer) {
    // auto makes a copy, so the reference taken below stays valid for the whole draw.
    const auto shown = sdk_.screen().fullScreen;
    if (!shown) {
        return;
    }
    const host::AdOnScreen& advert = *shown;
    renderer.fillRect({0, 0, kViewW, kViewH}, backdropOf(advert.format));
    renderer.outlineRect({0, 0, kViewW, kViewH}, kMarker, 14);
    renderer.fillRect({40, 40, 300, 64}, kMarker);
    renderer.drawText("TEST ADVERT", 34, centreOf({40, 40, 300, 64}), kInk);

    renderer.drawText("Test advert", 110, {kViewW / 2, 250}, kWhite);
    renderer.drawText(kindTitle(advert.format), 52, {kViewW / 2, 360}, kWhite);
    renderer.drawText(advert.adUnitId, 24, {kViewW / 2, 420}, kMarker);

    // In its first second the advert takes no press: its close button shows faint until then.
    const bool settled = sdk_.fullScreenSettled();
    // Until the advert settles, the light colour moves from the button's face to its cross and
    // outline, so the button looks disabled but keeps its place.
    renderer.fillRect(kCloseButton, settled ? kCloseFill : kCloseFaint);
    renderer.outlineRect(kCloseButton, settled ? kInk : kCloseFill, 6);
    renderer.drawText("\u00d7", 110, centreOf(kCloseButton), settled ? kInk : kCloseFill);

    if (advert.format == host::AdFormat::Rewarded) {
        renderer.fillRect(kWatchButton, kWatchFill);
        renderer.outlineRect(kWatchButton, kWhite, 5);
        const std::string_view watch = renderer.tr("Watch to the end");
        // The words are measured after translation, since their length depends on the language.
        // They may fill the button's width less 10 view pixels on each side.
        renderer.drawText(watch,
                          renderer.sizeWithin(watch, kWatchTextSize, kWatchButton.w - 2 * kWatchTextMargin),
                          centreOf(kWatchButton), kWhite);
        renderer.drawText(renderer.tr("The place is open already: close this whenever you like"), 26,
                          {kViewW / 2, 650}, kWhite);
    }
}

void AdOverlay::press(host::Vec2 screen) {
    // The SDK decides, as for a tap of the headless runner: nothing in the advert's first second.
    sdk_.pressAt(screen.x, screen.y);
}

bool AdOverlay::key(SDL_Keycode key) {
    // With no advert up the key is reported as unused, so it isn't lost to the rest of the
    // program.
    if (!showing()) {
        return false;
    }
    (void)key;   // back (Escape) reaches the advert through the host's `Input::back`
    return true; // the game underneath gets no keys while an advert covers it
}

} // namespace app
