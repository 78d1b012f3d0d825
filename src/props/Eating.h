#pragma once

// Food, drink glasses and the fried fish. Dropped on the object named "Button", which eats and
// drinks what touches it, food and the fish disappear with a sound and a "glass" empties; a
// glass put at a fruit tap ("mango", "grapes", "apple") stays there and fills with that juice;
// food dropped on the "cake wrap" plays its own animation for two seconds.
//
// The script does not move its object: another drag behaviour on the same object carries it.
// It only keeps the object from touching anything while it is carried. What a glass holds is
// nothing but which of its three juice objects is shown.

#include "host/Registry.h"

namespace props {

class Eating : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<Eating>& c);
    /// How long the food's animation plays after it touched the cake wrap, in seconds.
    static constexpr double kCakeAnimation = 2;

    /// Played when something is eaten or drunk.
    host::AudioRef sound;
    /// Played when a glass is filled at a fruit tap.
    host::AudioRef juicer;
    // The juices shown in the glass.
    host::Ref apple;
    host::Ref grapes;
    host::Ref mango;
    // The pouring effects of the apple, grape and mango taps.
    host::ParticlesRef particle1;
    host::ParticlesRef particle2;
    host::ParticlesRef particle3;

    // Reached by name.
    /// Stops the animation of its own object (the end of the cake wrap's two seconds).
    void AnimationFalse();
    /// Shows the picture of its own object; the scene may bind it.
    void GetTrue();

private:
    /// Carried: its object touches nothing.
    void onDrag() override;
    /// Released: its object touches things again.
    void onEndDrag() override;
    /// What it was dropped on: every matching rule, in order.
    void onCollisionEnter(host::Object& other) override;

    /// The glass stays at the tap TAP, pours with EFFECT and shows JUICE only.
    void fillAt(host::Object& tap, const host::ParticlesRef& effect, const host::Ref& juice);
};

} // namespace props
