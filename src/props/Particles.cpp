/*
 * Serves three kinds of button, each through its own registered press method. Plant and balloon
 * presses use the same effect and sound fields, and the balloon's picture returns through a timed
 * call to GETTRUE. Only the fountain press uses count, which picks one index for both the statue
 * and water lists.
 */
#include "props/Particles.h"

#include "host/Services.h"

namespace props {

void Particles::OnBtnPlant() {
    particle->play();
    sound->play();
}

void Particles::OnBtnballoon() {
    object().get<host::Image>().enabled = false;
    particle->play();
    invoke("GETTRUE", kBalloonBack);
    sound->play();
}

void Particles::GETTRUE() {
    object().get<host::Image>().enabled = true;
}

void Particles::OnBtnCLick() {
    const host::Object* selected = engine().selected();
    // Tested before counting, so a press with another object selected leaves the count alone.
    if (selected == nullptr || selected->name() != "Button") {
        return;
    }
    ++count;
    // Presses 1 to 4 show variant COUNT with the lights; the fifth shows none and starts over.
    if (count < 1 || count > kVariants + 1) {
        return;
    }
    // Count 3 shows index 2 in both lists and hides the rest; count 5 hides all four, and the
    // count goes back to 0.
    const bool allOff = count == kVariants + 1;
    for (const host::RefList* group : {&statue, &water}) {
        for (int i = 0; i < kVariants; ++i) {
            (*group)[i]->setActive(!allOff && i == count - 1);
        }
    }
    lihgts->setActive(!allOff);
    if (allOff) {
        count = 0;
    }
}

PLAYTOWN_CLASS(Particles) {
    PLAYTOWN_FIELD(particle);
    PLAYTOWN_FIELD(sound);
    PLAYTOWN_FIELD(water);
    PLAYTOWN_FIELD(statue);
    PLAYTOWN_FIELD(lihgts);
    PLAYTOWN_FIELD(count);
    PLAYTOWN_METHOD(OnBtnPlant);
    PLAYTOWN_METHOD(OnBtnballoon);
    PLAYTOWN_METHOD(GETTRUE);
    PLAYTOWN_METHOD(OnBtnCLick);
}

} // namespace props
