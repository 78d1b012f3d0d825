#pragma once

// The fruit and the juice jug "JUICER". A fruit ("banana", "apple", "blue berry") dragged and
// dropped into the jug is used up and turns the jug's content into its juice; the jug dragged
// onto one of the glasses "glass1" .. "glass4" pours its juice into that glass and is empty.
// Both tip while carried and fall onto what lies below when released.
//
// What the jug and each glass hold is nothing but which of their content objects is shown:
// every instance's arrays point at the same jug and glass objects, indexed alike ([0] banana,
// [1] apple, [2] blueberry, [3] a fourth content only the scene can fill the jug with).

#include "host/Registry.h"

namespace props {

class juicer : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<juicer>& c);
    /// Tilt of a carried fruit or jug, degrees.
    static constexpr double kCarriedTilt = -45;
    /// Members of the content arrays that the rules address.
    static constexpr int kContents = 4;

    /// The jug's contents.
    host::RefList JugJuice;
    /// The fills of glass 1 .. glass 4.
    host::RefList GlassJuice1;
    host::RefList GlassJuice2;
    host::RefList GlassJuice3;
    host::RefList GlassJuice4;
    /// Played when a fruit goes into the jug.
    host::AudioRef sound;

private:
    /// Does nothing: the fruit or jug moves with the drag moves.
    void onBeginDrag() override {}
    /// Follows the pointer, tipped, touching nothing.
    void onDrag() override;
    /// Upright and solid under gravity, so it falls onto what lies below.
    void onEndDrag() override;
    /// A fruit dropped into the jug, or the jug dropped onto a glass.
    void onCollisionEnter(host::Object& other) override;

    /// The fruit of row FRUIT of the fruit table goes into the jug: used up, its juice the only
    /// one of the jug's first three contents.
    void fillJug(int fruit);
    /// The jug onto a glass whose fills are GLASS.
    void pour(const host::RefList& glass);
};

} // namespace props
