#include "props/Particles.h"

#include "host/Engine.h"

namespace props {

void Particles::OnBtnPlant() {
    particle->play();
    sound->play();
}

void Particles::OnBtnballoon() {
    object().image().enabled = false;
    particle->play();
    invoke("GETTRUE", kBalloonBack);
    sound->play();
}

void Particles::GETTRUE() {
    object().image().enabled = true;
}

void Particles::OnBtnCLick() {
    const host::Object* selected = engine().input().selected();
    if (selected == nullptr || selected->name() != "Button") {
        return;
    }
    ++count;
    // Presses 1 to 4 show variant COUNT with the lights; the fifth shows none and starts over.
    if (count < 1 || count > kVariants + 1) {
        return;
    }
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
    c.field("particle", &Particles::particle);
    c.field("sound", &Particles::sound);
    c.field("water", &Particles::water);
    c.field("statue", &Particles::statue);
    c.field("lihgts", &Particles::lihgts);
    c.field("count", &Particles::count);
    c.method("OnBtnPlant", &Particles::OnBtnPlant);
    c.method("OnBtnballoon", &Particles::OnBtnballoon);
    c.method("GETTRUE", &Particles::GETTRUE);
    c.method("OnBtnCLick", &Particles::OnBtnCLick);
}

} // namespace props
