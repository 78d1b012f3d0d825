#include "frame/loading.h"

#include "ads/AdMob.h"
#include "host/Object.h"

namespace frame {

PLAYTOWN_CLASS(loading) { c.field("loadingPanel", &loading::loadingPanel); }

void loading::start() {
    startSequence("loadScene", loadScene());
    if (ads::AdMob::instance) {
        ads::AdMob::instance->bannerHide();
    }
}

host::Sequence loading::loadScene() {
    co_await host::wait(kPanelSeconds);
    loadingPanel->setActive(false);
    if (ads::AdMob::instance) {
        ads::AdMob::instance->bannerShow();
    }
}

} // namespace frame
