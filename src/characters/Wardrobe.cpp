/*
 * Turns the pressed button into a position in `choices` by comparing object identity, then uses
 * that position to switch the pieces of `worn`.
 */
#include "characters/Wardrobe.h"

#include "host/Services.h"

namespace characters {

void Wardrobe::PutOn() {
    const host::Object* selected = engine().selected();
    int chosen = -1;
    for (int i = 0; i < choices.size(); ++i) {
        if (choices.items()[i].get() == selected && selected != nullptr) {
            chosen = i;
        }
    }
    if (chosen < 0) {
        return;
    }
    // Pairing is by position alone, so both lists must keep the same order.
    for (int i = 0; i < worn.size(); ++i) {
        worn[i]->setActive(i == chosen);
    }
}

PLAYTOWN_CLASS(Wardrobe) {
    PLAYTOWN_FIELD(choices);
    PLAYTOWN_FIELD(worn);
    PLAYTOWN_METHOD(PutOn);
}

} // namespace characters
