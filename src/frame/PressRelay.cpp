#include "frame/PressRelay.h"

#include "host/Services.h"

namespace frame {

void PressRelay::Press() {
    // Decided before any press: a press may show or hide what the next test looks at.
    std::vector<host::Object*> pressed;
    for (int i = 0; i < targets.size(); ++i) {
        const host::Ref* condition = i < when.size() ? &when[i] : nullptr;
        if (condition != nullptr && condition->get() != nullptr && !(*condition)->activeInScene()) {
            continue;
        }
        pressed.push_back(&*targets[i]);
    }
    for (host::Object* target : pressed) {
        engine().press(*target);
    }
}

PLAYTOWN_CLASS(PressRelay) {
    PLAYTOWN_FIELD(targets);
    PLAYTOWN_FIELD(when);
    PLAYTOWN_METHOD(Press);
}

} // namespace frame
