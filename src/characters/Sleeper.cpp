/*
 * Landing in a bed places the sleeping face and shows it; from then on the per-frame check
 * compares the character's parent with its two bed places and hides the face once neither matches.
 */
#include "characters/Sleeper.h"

#include "characters/Character.h"
#include "host/Services.h"

namespace characters {

void Sleeper::update() {
    if (!asleep->activeSelf()) {
        return;
    }
    host::Object& self = object();
    const auto* character = self.findScript<Character>();
    host::Object* bed = self.parent();
    if (character == nullptr || bed == nullptr || !(character->bedch1 == bed || character->bedch2 == bed)) {
        asleep->setActive(false);
    }
}

void Sleeper::onCollisionEnter(host::Object& other) {
    host::Object& self = object();
    const auto* character = self.findScript<Character>();
    // The placement rules ran first (they come before this script): in bed, the character is the
    // bed place's child now.
    if (character == nullptr || self.parent() != &other) {
        return;
    }
    const host::Ref* blanket = nullptr;
    if (character->bedch1 == &other) {
        blanket = &character->blanket1;
    } else if (character->bedch2 == &other) {
        blanket = &character->blanket2;
    }
    // Seated on a place that is not a bed, such as a chair: no face to show.
    if (blanket == nullptr) {
        return;
    }
    host::Object& cover = **blanket;
    const host::Vec3 centre = cover.worldPosition();
    const host::Vec3 scale = cover.lossyScale();
    const host::Vec2 size = cover.get<host::Image>().size;
    // The shares scale with the blanket: at centre x 10, width 200 and scale 0.5, the face lands
    // at 10 - 0.32 * 200 * 0.5 = -22. Its own z is kept.
    asleep->setWorldPosition({centre.x + kPillowX * size.x * scale.x, centre.y + kPillowY * size.y * scale.y,
                              asleep->worldPosition().z});
    asleep->setActive(true);
}

PLAYTOWN_CLASS(Sleeper) {
    PLAYTOWN_FIELD(asleep);
}

} // namespace characters
