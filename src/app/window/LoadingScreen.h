#pragma once

// The screen a door shows while the scene behind it waits for its files: a page fetches the
// files its first scene does not need while the child plays, and a child quicker than the network
// sees the sky and "Loading..." until they are in. It covers the view and takes every press and
// key, so nothing in the scene left behind moves meanwhile.

#include "app/window/RenderOverlay.h"
#include "host/internal/Engine.h"

namespace app {

class LoadingScreen : public Overlay {
public:
    explicit LoadingScreen(const host::Engine& engine) : engine_(engine) {}

    [[nodiscard]] bool showing() const override { return engine_.sceneWaiting() != nullptr; }
    void draw(Renderer& renderer) override;
    void press(host::Vec2 screen) override { (void)screen; }
    bool key(SDL_Keycode key) override {
        (void)key;
        return true;
    }

    /// The page's loading screen's sky, and the colour of the Menu's own "Loading...".
    static constexpr SDL_Color kSky{143, 211, 255, 255};
    static constexpr SDL_Color kInk{46, 125, 224, 255};

private:
    const host::Engine& engine_;
};

} // namespace app
