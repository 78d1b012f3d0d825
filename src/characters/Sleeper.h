#pragma once

// Everyone sleeps as themselves: a character laid in a bed shows its own sleeping face on the
// pillow at the head end of that bed's blanket, above the blanket, instead of vanishing under it.
// The scenes put each bed place after its blanket, so a sleeper is drawn over the blanket (and a
// finger on it picks it up out of bed, not the blanket).
// The placement rules of the character's own `Character` script do the laying down (its standing
// picture goes, the blanket comes); this only shows the face once they have, and hides it again
// as soon as the character has left the bed.

#include "host/Registry.h"

namespace characters {

class Sleeper : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<Sleeper>& c);
    /// Where the head lies on a blanket, as shares of the blanket picture's width and height from
    /// its centre (the pillow at its left end).
    static constexpr double kPillowX = -0.32;
    static constexpr double kPillowY = -0.05;

    /// The sleeping face: a picture child of the character, hidden while it is awake.
    host::Ref asleep;

private:
    /// Out of bed (dragged off, carried away by a rule): the face goes.
    void update() override;
    void onCollisionEnter(host::Object& other) override;
};

} // namespace characters
