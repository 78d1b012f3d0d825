#pragma once

// The platform services of the game in a browser: the desktop's, except that the network is
// what the browser says (navigator.onLine), the page decides the size of the game (it fills the
// screen, letterboxed), and a web link opens in a new tab (the engine puts the parental gate
// before it).

#include "app/window/DesktopPlatform.h"

#include <filesystem>

namespace app {

class WebPlatform : public DesktopPlatform {
public:
    /// SESSION is the file the window records the session to, handed over as a download.
    WebPlatform(LogFn log, std::filesystem::path session);

    /// The canvas fills the browser's window whatever the game asks for: nothing to resize.
    void setResolution(int width, int height, bool fullScreen) override;
    bool networkReachable() const override;
    [[nodiscard]] bool canSaveSession() const override { return true; }
    /// The browser downloads the session as playtown-session.txt.
    void saveSession() override;

private:
    std::filesystem::path session_;
};

} // namespace app
