#pragma once

// The dress-up screen: one handler bound to every button of the screen. A category button shows
// its category object (expressions, shirts, pants, shoes, glasses, hats) and hides the other five;
// an item button puts on one expression, shirt, glasses or hat by showing exactly that member of
// its group and hiding the rest. A shirt is switched in both shirt sets, standing and sitting.
//
// The group sizes are fixed here, not taken from the arrays: members past them keep whatever flag
// the scene gave them, and an array shorter than its group faults when the press reaches the end.
// What the child picks lives only in the active flags of the wired objects.

#include "host/Registry.h"

namespace characters {

class CharacterSelection : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<CharacterSelection>& c);
    // Members of each group that the item buttons switch.
    static constexpr int kShirts = 18;
    static constexpr int kExpressions = 5;
    static constexpr int kGlasses = 10;
    static constexpr int kHats = 11;

    // The six category objects.
    host::Ref ExpressionIcon;
    host::Ref ShirtIcon;
    host::Ref PantIcon;
    host::Ref ShoesIcon;
    host::Ref GlassesIcon;
    host::Ref HatIcon;
    /// The shirts worn by the figure: member N-1 is shirt N.
    host::RefList shirt;
    /// The faces "normal", "smile", "shock", "angry", "sad", in that order.
    host::RefList expression;
    /// Member N-1 is glasses N.
    host::RefList glasses;
    /// Member N-1 is hat N.
    host::RefList hat;
    /// The same shirts for the sitting pose, switched together with `shirt`.
    host::RefList shirtsitting;

    /// Press handler of every dress-up button: applies the row named like the selected object.
    /// With no object selected it faults before changing anything.
    void OnBtnCLick();
};

} // namespace characters
