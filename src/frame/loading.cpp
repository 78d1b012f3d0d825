/*
 * Hides the banner at scene start while a timed sequence waits to drop the panel and show it
 * again.
 */
#include "frame/loading.h"

#include "ads/AdMob.h"
#include "host/Object.h"
#include "host/Services.h"

namespace frame {

PLAYTOWN_CLASS(loading) {
    PLAYTOWN_FIELD(loadingPanel);
}

void loading::start() {
    startSequence("loadScene", loadScene());
    if (const auto& service = classWide<ads::AdMob>().instance) {
        service->bannerHide();
    }
}

host::Sequence loading::loadScene() {
    co_await host::wait(kPanelSeconds);
    loadingPanel->setActive(false);
    // Looked up again, since the service may have changed during the wait.
    if (const auto& service = classWide<ads::AdMob>().instance) {
        service->bannerShow();
    }
}

} // namespace frame
