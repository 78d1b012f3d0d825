#include "frame/ParentsCorner.h"

#include "host/Services.h"

namespace frame {

PLAYTOWN_CLASS(ParentsCorner) {
    PLAYTOWN_FIELD(panel);
    PLAYTOWN_FIELD(notice);
    PLAYTOWN_METHOD(Open);
    PLAYTOWN_METHOD(Close);
}

std::string ParentsCorner::noticeText(const std::string& problem, const host::Words& words) {
    if (problem.empty()) {
        return {};
    }
    // TRANSLATORS: the line above why (a file and the system's reason, as the system words it).
    return std::string(words.tr("Settings and opened places cannot be kept on this device:")) + "\n" +
           problem;
}

void ParentsCorner::Open() {
    // The gate may be answered after the scene is gone: then there is nothing left to open.
    std::weak_ptr<host::Behaviour> self = shared_from_this();
    engine().askGrownUp([self] {
        auto s = self.lock();
        if (s && s->objectOrNull() != nullptr) {
            auto& corner = static_cast<ParentsCorner&>(*s);
            corner.engine().guarded(&corner, "Open", [&] { corner.showPanel(); });
        }
    });
}

void ParentsCorner::showPanel() {
    panel->setActive(true);
    engine().gatePassedWhile(*panel); // its store pages open without a second question
    host::Settings& store = engine().store();
    store.checkWritable();
    notice->text = noticeText(store.saveProblem(), engine().words());
}

void ParentsCorner::update() {
    if (panel && panel->activeInScene()) {
        notice->text = noticeText(engine().store().saveProblem(), engine().words());
    }
}

void ParentsCorner::Close() {
    panel->setActive(false);
}

} // namespace frame
