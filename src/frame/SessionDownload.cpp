/*
 * `Save` asks nothing before calling the platform: it relies on `start` having hidden the object
 * where saving is unsupported.
 */
#include "frame/SessionDownload.h"

#include "host/Object.h"
#include "host/Services.h"

namespace frame {

PLAYTOWN_CLASS(SessionDownload) {
    PLAYTOWN_METHOD(Save);
}

void SessionDownload::start() {
    if (!engine().platform().canSaveSession()) {
        object().setActive(false);
    }
}

void SessionDownload::Save() {
    engine().platform().saveSession();
}

} // namespace frame
