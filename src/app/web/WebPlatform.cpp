#include "app/web/WebPlatform.h"

#include <emscripten.h>

namespace app {

namespace {

// "noopener": the advertiser's or store's page gets no handle back on the game's page.
void openInNewTab(const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
}

} // namespace

WebPlatform::WebPlatform(LogFn log, std::filesystem::path session)
    : DesktopPlatform(std::move(log), openInNewTab), session_(std::move(session)) {}

void WebPlatform::saveSession() {
    // The file lives in the page's memory; the browser saves a copy where the grown-up chooses.
    // The JavaScript below is not C++: clang-format would split it.
    // clang-format off
    EM_ASM(
        {
            const data = FS.readFile(UTF8ToString($0));
            const url = URL.createObjectURL(new Blob([data], {type: 'text/plain'}));
            const a = document.createElement('a');
            a.href = url;
            a.download = 'playtown-session.txt';
            document.body.appendChild(a);
            a.click();
            a.remove();
            setTimeout(function() { URL.revokeObjectURL(url); }, 10000);
        },
        session_.c_str());
    // clang-format on
}

void WebPlatform::setResolution(int, int, bool) {}

bool WebPlatform::networkReachable() const {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}

} // namespace app
