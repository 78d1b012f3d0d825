#pragma once

// A loose ball the child drags around and lets fall. While carried it follows the pointer with no
// bounds, drawn on top, its collider off and without gravity; released, it falls. Each new contact
// with an object named "col" plays the bounce sound, if the ball is tagged "ball". A ball named
// "ball" passes through characters, chairs and props: its first contact with one of them tells the
// physics to ignore that pair from then on. How far it springs back is the colliders' business.

#include "host/Registry.h"

namespace props {

class football : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<football>& c);

    /// Plays the bounce sound.
    host::AudioRef bounce;
    /// The bounce sound.
    host::Clip bouncefx;

private:
    void onBeginDrag() override {}
    /// Follows the pointer, drawn on top, touching nothing and weightless.
    void onDrag() override;
    /// Solid again under gravity, so the ball falls.
    void onEndDrag() override;
    /// Bounces with a sound on "col"; ignores characters, chairs and props from then on.
    void onCollisionEnter(host::Object& other) override;
};

} // namespace props
