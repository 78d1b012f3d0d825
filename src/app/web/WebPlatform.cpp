#include "app/web/WebPlatform.h"

#include <emscripten.h>

namespace app {

namespace {

// "noopener": the advertiser's or store's page gets no handle back on the game's page.
void openInNewTab(const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
}

} // namespace

WebPlatform::WebPlatform(LogFn log) : DesktopPlatform(std::move(log), openInNewTab) {}

void WebPlatform::setResolution(int, int, bool) {}

bool WebPlatform::networkReachable() const {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

} // namespace app
