#pragma once

// The ski-lift ride of the "Ski" scene. The characters that the child seated on the two lift
// chairs of a location are named in the shared slots; 5 seconds after the scene starts, the
// characters of those names in this scene jump onto the two seats of the lift (seat origin, half
// scale), stop responding to drags, and the lift plays "lift". 3 seconds later every character of
// the scene can be dragged again; the riders stay on their seats until the child takes them off.
//
// The ride only reads the slots: while they hold the names, it happens again each time the scene
// starts.

#include "host/Registry.h"

namespace characters {

class Test : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<Test>& c);
    /// Seconds from the scene start to the riders taking their seats.
    static constexpr double kBoarding = 5;
    /// Seconds from a rider taking its seat to every character being draggable again.
    static constexpr double kRelease = 3;
    /// Local scale of a rider on its seat.
    static constexpr double kRiderScale = 0.5;
    /// Characters of the ride: one per name a slot may hold.
    static constexpr int kCharacters = 18;

    /// The characters of the scene, member N standing for the N-th name of the ride table
    /// ("Boy1" to "Boy7", "girl1" to "girl7", "baby1" to "baby4"); each carries a Character.
    host::RefList character;
    /// The seat of the character named in `characterName`.
    host::Ref parent;
    /// The lift, with an animator state "lift".
    host::Ref lift;
    /// The seat of the character named in `characterName1`.
    host::Ref parent1;

    /// Every character of the ride responds to drags again.
    void GEtTrue();
    /// A ride step (`loadingfalseN` on `parent`, `loading1falseN` on `parent1`, N = MEMBER + 1):
    /// seats `character` MEMBER on SEAT, out of reach of drags, and starts the lift.
    void seat(int member, const host::Ref& seat);

private:
    /// Schedules the step of each slot's name for the boarding time.
    void start() override;
};

} // namespace characters
