#pragma once

// A group of clothes on the dress-up figure that the dress-up screen's own choices leave out (the
// trousers and the shoes): each choice button puts on the piece of its place. A press on choice
// i shows member i of `worn` and hides every other member, so the figure wears exactly one piece
// of the group; a press on anything that is not one of its choices changes nothing.

#include "host/Ref.h"
#include "host/Registry.h"

namespace characters {

class Wardrobe : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<Wardrobe>& c);
    /// The choice buttons, in order.
    host::RefList choices;
    /// The pieces on the figure: member i goes with choice i.
    host::RefList worn;

    /// Bound to every choice: puts on the piece of the pressed one.
    void PutOn();
};

} // namespace characters
