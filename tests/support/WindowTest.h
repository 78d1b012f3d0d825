#pragma once

// The kit's window part, for the tests of the SDL window front end: a front end on the offscreen
// video driver over the fixture scenes, pixels of screenshots, SDL events as a window would send
// them, and a drag script that follows its pointer and counts presses. Its folders are the kit's
// (support/Files.h); finding objects and scripts, the kit's `at` and `script` (support/SceneTest.h).

#include "app/window/WindowFrontEnd.h"
#include "host/Behaviour.h"
#include "host/internal/Engine.h"
#include "support/Files.h"
#include "support/SceneTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace testkit {

/// Offscreen video and dummy audio unless the caller chose drivers already.
inline void headlessDrivers() {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
}

/// A hidden, silent front end over the fixture scenes and pictures, with links recorded in OPENED.
inline app::WindowSetup setupFor(const std::filesystem::path& dataDir,
                                 std::vector<std::string>* opened = nullptr, int width = 1280,
                                 int height = 720) {
    headlessDrivers();
    app::WindowSetup s;
    s.options.scenesDir = fixtures() / "scenes";
    s.options.assetsDir = fixtures() / "assets";
    s.options.dataDir = dataDir;
    s.visible = false;
    s.sound = false;
    s.width = width;
    s.height = height;
    s.gateSeed = 7;
    s.openUrl = [opened](const std::string& url) {
        if (opened != nullptr) {
            opened->push_back(url);
        }
    };
    return s;
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
        return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

inline Rgb pixel(const SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * 4, 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(value, s->format, &r, &g, &b, &a);
    return {r, g, b};
}

inline bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline constexpr Rgb kBackground{app::Renderer::kBackground.r, app::Renderer::kBackground.g,
                                 app::Renderer::kBackground.b};

/// Where a canvas position (1/135 world unit, origin at the view's centre) lands on screen.
inline host::Vec2 canvasToScreen(double x, double y) {
    return host::Camera{}.worldToScreen({x / 135, y / 135, 0});
}

/// A pointer event as the window sends it: in window coordinates, through SDL's queue, so the
/// renderer maps it into the view as it does for the real mouse and fingers.
inline void pushMouse(SDL_Window* w, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(w);
        e.motion.which = 0;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.windowID = SDL_GetWindowID(w);
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

/// A finger event at window point (X, Y); fingers report fractions of the window.
inline void pushFinger(SDL_Window* w, Uint32 type, SDL_FingerID finger, double x, double y) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = static_cast<float>(x / ww);
    e.tfinger.y = static_cast<float>(y / wh);
    e.tfinger.pressure = 1;
    e.tfinger.windowID = SDL_GetWindowID(w);
    SDL_PushEvent(&e);
}

inline SDL_Event windowEvent(SDL_Window* w, Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = which;
    return e;
}

/// A draggable script for the fixture scenes: a drag moves its object to the pointer, as a
/// character's does; a press of its button counts.
class WindowFollower : public host::Behaviour {
public:
    std::int32_t presses = 0;
    int begins = 0;
    int ends = 0;
    void Pressed() { ++presses; }

private:
    void onBeginDrag() override { ++begins; }
    void onDrag() override { object().setWorldPosition(engine().dragFollowPoint()); }
    void onEndDrag() override { ++ends; }
};

/// The follower script at PATH; throws when there is none, failing the test.
inline WindowFollower& follower(const host::Engine& engine, const std::string& path) {
    return script<WindowFollower>(engine, path);
}

inline host::Vec2 screenOf(const host::Object& o) {
    return host::Camera{}.worldToScreen(o.worldPosition());
}

} // namespace testkit
