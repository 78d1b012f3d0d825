#pragma once

// Scenery that answers a press: a picture a child is likely to press that has nothing else to do
// (the kids and the snowman on the menu, a curtain, a door, a torch) turns a few degrees to and
// fro for a moment, dying away, and a soft sound plays. It comes back to rest exactly as it stood,
// and nothing it changes is read by any other script. A press during a wiggle starts it again
// from where the picture rests.

#include "host/Registry.h"

namespace frame {

class Wiggle : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<Wiggle>& c);
    host::Clip sound;
    /// Loudness of the sound, as a share of the sound manager's source (0-1).
    double volume = 0.5;

    /// How long a wiggle lasts (seconds), how far it turns at first (degrees) and how many times
    /// it swings to and fro.
    static constexpr double kSeconds = 0.5;
    static constexpr double kDegrees = 7;
    static constexpr double kSwings = 3;

    /// Bound to the object's button: wiggles and sounds.
    void Press();
    /// True while the picture is turned away from its rest.
    [[nodiscard]] bool wiggling() const { return startedAt_ >= 0; }

private:
    void update() override;
    void onDisable() override;
    void settle();

    double startedAt_ = -1; ///< engine seconds the wiggle began; below 0 while at rest
    double rest_ = 0;       ///< the z rotation it comes back to
};

} // namespace frame
