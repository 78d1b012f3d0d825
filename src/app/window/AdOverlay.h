#pragma once

// The adverts of the advertising SDK drawn over the game as clearly marked test adverts, in two
// layers: `AdBanners` draws the banners as strips and rectangles where the SDK places them, and
// `AdOverlay` draws a full-screen advert (interstitial, rewarded video, app-open) as a "Test
// advert" screen with a big close button. A rewarded video also has a "Watch to the end" button,
// which watches it to its end: the SDK reports the reward, then the video closes.
//
// Banners are only drawn here: the SDK places them (`AdSdk::bannerRect`) and a press on one is
// the SDK's (`AdSdk::pressAt`, through the engine's input), as in the headless runner; a parental
// gate is drawn over them. A full-screen advert is drawn over everything and, while it is up, takes every
// press and key (the back key and Escape close it through the host's back, `Input::back`, as on
// a phone).

#include "app/window/RenderOverlay.h"
#include "host/internal/AdSdk.h"

#include <SDL.h>

#include <optional>

namespace app {

class AdBanners : public Overlay {
public:
    explicit AdBanners(host::AdSdk& sdk) : sdk_(sdk) {}

    /// Never: banners take no input.
    [[nodiscard]] bool showing() const override { return false; }
    /// A banner is on screen.
    [[nodiscard]] bool visible() const override;
    void draw(Renderer& renderer) override;
    void press(host::Vec2 screen) override { (void)screen; }

    /// Where a banner sits in the view: the SDK's rectangle.
    static SDL_FRect bannerRect(const host::AdOnScreen& banner);

private:
    host::AdSdk& sdk_;
};

class AdOverlay : public Overlay {
public:
    /// The close button of a full-screen advert and the watch button of a rewarded video, where
    /// the SDK puts them (view pixels).
    static constexpr SDL_FRect kCloseButton{host::AdSdk::kCloseButton.x, host::AdSdk::kCloseButton.y,
                                            host::AdSdk::kCloseButton.w, host::AdSdk::kCloseButton.h};
    /// The watch button's words, in view pixels: their size, smaller only where a language's words
    /// would not fit inside the margin.
    static constexpr double kWatchTextSize = 44;
    static constexpr double kWatchTextMargin = 10;
    static constexpr SDL_FRect kWatchButton{host::AdSdk::kWatchButton.x, host::AdSdk::kWatchButton.y,
                                            host::AdSdk::kWatchButton.w, host::AdSdk::kWatchButton.h};

    explicit AdOverlay(host::AdSdk& sdk) : sdk_(sdk) {}

    /// A full-screen advert is on screen.
    [[nodiscard]] bool showing() const override;
    void draw(Renderer& renderer) override;
    void press(host::Vec2 screen) override;
    bool key(SDL_Keycode key) override;

    /// The title of an advert's kind ("Interstitial", "Rewarded video", "App-open advert").
    static const char* kindTitle(host::AdFormat format);

private:
    host::AdSdk& sdk_;
};

} // namespace app
