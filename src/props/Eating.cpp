/*
 * Turns contacts into eating, filling or animation by comparing the object's own name and tag with
 * the name of what it touched. The box collider goes off during a drag and on again at the
 * release, so the contacts follow the drop. The rules are separate tests, and one contact may
 * match more than one of them. Filling goes through fillAt, and the cake animation ends in a timed
 * call by name.
 */
#include "props/Eating.h"

#include "host/Services.h"

namespace props {

namespace {
/// The object that eats and drinks what touches it.
constexpr const char* kEater = "Button";
} // namespace

void Eating::onDrag() {
    object().get<host::BoxCollider>().enabled = false;
}

void Eating::onEndDrag() {
    object().get<host::BoxCollider>().enabled = true;
}

void Eating::onCollisionEnter(host::Object& other) {
    host::Object& self = object();
    const bool glass = self.name() == "glass";
    const bool player = self.tag() == "Player";
    const bool fish = self.name() == "fish";
    const std::string& touched = other.name();

    // Switches off all three juices without asking which one is shown, so an empty glass takes the
    // same path and plays the sound too.
    if (glass && touched == kEater) {
        for (const host::Ref* juice : {&mango, &grapes, &apple}) {
            (*juice)->setActive(false);
        }
        sound->play();
    }
    if (glass && touched == "mango") {
        fillAt(other, particle3, mango);
    }
    if (glass && touched == "grapes") {
        fillAt(other, particle2, grapes);
    }
    if (glass && touched == "apple") {
        fillAt(other, particle1, apple);
    }
    if (player && touched == kEater) {
        self.setActive(false);
        sound->play();
    }
    if (fish && touched == kEater) {
        self.setActive(false);
        sound->play();
    }
    if (player && touched == "cake wrap") {
        self.get<host::Animator>().enabled = true;
        // The string has to match the method name registered below; that method switches the
        // animator off again.
        invoke("AnimationFalse", kCakeAnimation);
    }
}

void Eating::fillAt(host::Object& tap, const host::ParticlesRef& effect, const host::Ref& juice) {
    object().setParent(&tap, true);
    effect->play();
    // Compares addresses, so JUICE must be the member itself and not a copy: the grapes tap passes
    // grapes, which goes on while mango and apple go off.
    for (const host::Ref* shown : {&mango, &grapes, &apple}) {
        (*shown)->setActive(shown == &juice);
    }
    juicer->play();
}

void Eating::AnimationFalse() {
    object().get<host::Animator>().enabled = false;
}

void Eating::GetTrue() {
    object().get<host::Image>().enabled = true;
}

PLAYTOWN_CLASS(Eating) {
    PLAYTOWN_FIELD(sound);
    PLAYTOWN_FIELD(juicer);
    PLAYTOWN_FIELD(apple);
    PLAYTOWN_FIELD(grapes);
    PLAYTOWN_FIELD(mango);
    PLAYTOWN_FIELD(particle1);
    PLAYTOWN_FIELD(particle2);
    PLAYTOWN_FIELD(particle3);
    PLAYTOWN_METHOD(AnimationFalse);
    PLAYTOWN_METHOD(GetTrue);
    c.draggable();
}

} // namespace props
