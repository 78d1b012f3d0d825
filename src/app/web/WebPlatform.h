#pragma once

// The platform services of the game in a browser: the desktop's, except that the network is
// what the browser says (navigator.onLine), the page decides the size of the game (it fills the
// screen, letterboxed), and a web link opens in a new tab (the engine puts the parental gate
// before it).

#include "app/DesktopPlatform.h"

namespace app {

class WebPlatform : public DesktopPlatform {
public:
    explicit WebPlatform(LogFn log);

    /// The canvas fills the browser's window whatever the game asks for: nothing to resize.
    void setResolution(int width, int height, bool fullScreen) override;
    bool networkReachable() const override;
};

} // namespace app
