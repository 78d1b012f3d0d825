#pragma once

// A spray can of the painting location, one of "spry1" .. "spry8". Carried, it follows the pointer,
// hisses and sprays; each time can N comes into contact with its own picture "paintN", the picture
// comes to the top and is painted one step more opaque, from invisible at the first contact to
// fully shown at the 30th. Cans, tagged "Player", pass through each other.

#include "host/Registry.h"

#include <cstdint>

namespace props {

class PaintScene : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<PaintScene>& c);
    /// Cans and pictures of the location.
    static constexpr int kCans = 8;

    /// The pictures "paint1" .. "paint8", each with an image: member N-1 is picture N.
    host::RefList paint;
    /// The spray sound, playing while the can is carried.
    host::AudioRef sound;
    /// Contacts of this can with its own picture since the scene loaded; never reset.
    std::int32_t count = 0;
    /// The body whose rotation is frozen while carried and at release.
    host::BodyRef rb;
    /// The spray effect, playing while the can is carried.
    host::ParticlesRef Spray;

private:
    /// Starts the spray sound and effect.
    void onBeginDrag() override;
    /// Follows the pointer with no bounds, weightless and drawn on top.
    void onDrag() override;
    /// Falls again; the spray sound and effect stop.
    void onEndDrag() override;
    /// Paints the can's own picture one step; another can is ignored from then on.
    void onCollisionEnter(host::Object& other) override;
};

} // namespace props
