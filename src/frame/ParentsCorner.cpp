#include "frame/ParentsCorner.h"

#include "host/Engine.h"

namespace frame {

PLAYTOWN_CLASS(ParentsCorner) {
    PLAYTOWN_FIELD(panel);
    PLAYTOWN_METHOD(Open);
    PLAYTOWN_METHOD(Close);
}

void ParentsCorner::Open() {
    // The gate may be answered after the menu is gone: then there is nothing left to open.
    std::weak_ptr<host::Behaviour> self = shared_from_this();
    engine().askGrownUp([self] {
        auto s = self.lock();
        if (s && s->objectOrNull() != nullptr) {
            auto& corner = static_cast<ParentsCorner&>(*s);
            corner.engine().guarded(&corner, "Open", [&] { corner.panel->setActive(true); });
        }
    });
}

void ParentsCorner::Close() {
    panel->setActive(false);
}

} // namespace frame
