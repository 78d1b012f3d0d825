#pragma once

// The button behaviour of the plants, balloons and the fountain. A plant button plays its effect
// with a sound. A balloon button hides its own picture, pops with an effect and a sound, and shows
// the picture again 5 seconds later. The fountain button, named "Button", steps the statue and its
// water through four variants with the lights on; the fifth press switches everything off.

#include "host/Registry.h"

#include <cstdint>

namespace props {

class Particles : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<Particles>& c);
    /// Seconds a popped balloon stays hidden.
    static constexpr double kBalloonBack = 5;
    /// Variants of the statue and its water.
    static constexpr int kVariants = 4;

    /// The plant or balloon effect.
    host::ParticlesRef particle;
    /// The plant or balloon sound.
    host::AudioRef sound;
    /// The fountain's water variants; member i goes with `statue` member i.
    host::RefList water;
    /// The statue variants.
    host::RefList statue;
    /// The lights, on while a variant shows.
    host::Ref lihgts;
    /// Fountain presses since the last switch-off: 0 to 4 between presses.
    std::int32_t count = 0;

    /// Plant button: effect and sound.
    void OnBtnPlant();
    /// Balloon button: hides its own picture, effect, sound; the picture is back in 5 seconds.
    void OnBtnballoon();
    /// Shows the balloon's picture again.
    void GETTRUE();
    /// Fountain button: the next of variant 1, 2, 3, 4 and all off. Only a press of the object
    /// named "Button" counts; with no object selected nothing happens.
    void OnBtnCLick();
};

} // namespace props
