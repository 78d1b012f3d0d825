#pragma once

// The platform services of the desktop game: the real local time, network reachability from
// the machine's interfaces, the screen resolution the game asks for (applied to the window),
// and web links opened in the user's browser (the engine puts the parental gate before them:
// `host::Engine::openLink`).

#include "host/Platform.h"

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>

namespace app {

class DesktopPlatform : public host::Platform {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
    };
    using Opener = std::function<void(const std::string&)>;
    using LogFn = std::function<void(std::string)>;

    /// Links go to OPEN (by default the system's browser through SDL_OpenURL, which starts it
    /// directly, never through a shell).
    explicit DesktopPlatform(LogFn log, Opener open = {});

    /// The window that resolution requests size (null: none).
    void attachWindow(SDL_Window* window) { window_ = window; }

    /// Records the request; a size different from the last request resizes the window. The
    /// window is not forced full screen: on a desktop that stays the user's choice (F11).
    void setResolution(int width, int height, bool fullScreen) override;
    /// Only http and https links are opened.
    void openUrl(const std::string& url) override;
    /// A network interface other than loopback is up and has an address.
    [[nodiscard]] bool networkReachable() const override;
    [[nodiscard]] host::TimeOfDay localTime() const override;

    [[nodiscard]] std::optional<Resolution> requested() const { return requested_; }

private:
    LogFn log_;
    Opener open_;
    SDL_Window* window_ = nullptr;
    std::optional<Resolution> requested_;
};

} // namespace app
