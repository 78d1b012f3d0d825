#pragma once

// Layers drawn over the scene: the advert banners, the parental gate, the full-screen test adverts.
// An overlay that is showing takes every pointer and key, and the scene underneath gets none, so a
// child's finger on a gate or an advert never reaches the game.

#include "host/Math.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace app {

class Renderer;

/// True when view point P lies in the rectangle R (view pixels), as an overlay's buttons test it.
inline bool inside(const SDL_FRect& r, host::Vec2 p) {
    return p.x >= r.x && p.x < r.x + r.w && p.y >= r.y && p.y < r.y + r.h;
}

inline host::Vec2 centreOf(const SDL_FRect& r) {
    return {r.x + r.w / 2.0, r.y + r.h / 2.0};
}

class Overlay {
public:
    virtual ~Overlay() = default;
    /// True while it is on screen (and so takes the input).
    [[nodiscard]] virtual bool showing() const = 0;
    /// True while it has something to draw; a layer may draw without taking the input (banners).
    [[nodiscard]] virtual bool visible() const { return showing(); }
    /// Draws it over the scene, in view pixels of the 1280 x 720 view.
    virtual void draw(Renderer& renderer) = 0;
    /// A press (pointer down and up without moving past the drag threshold) at SCREEN.
    virtual void press(host::Vec2 screen) = 0;
    /// A key went down; true when the overlay used it.
    virtual bool key(SDL_Keycode key) {
        (void)key;
        return false;
    }
    /// Where a press does what KEY does, for a recording (nothing: no press does).
    [[nodiscard]] virtual std::optional<host::Vec2> pressFor(SDL_Keycode key) const {
        (void)key;
        return std::nullopt;
    }
};

/// The overlays in drawing order: the last added is drawn on top and asked first for input.
class OverlayStack {
public:
    void add(Overlay& overlay) { layers_.push_back(&overlay); }
    void remove(Overlay& overlay) { std::erase(layers_, &overlay); }
    /// The topmost overlay on screen, or null when the scene has the input.
    [[nodiscard]] Overlay* top() const {
        const auto it =
            std::find_if(layers_.rbegin(), layers_.rend(), [](Overlay* o) { return o->showing(); });
        return it == layers_.rend() ? nullptr : *it;
    }
    [[nodiscard]] const std::vector<Overlay*>& layers() const { return layers_; }

private:
    std::vector<Overlay*> layers_;
};

} // namespace app
