#pragma once

// The grown-ups' corner of the menu: a door button that opens a panel of settings for parents,
// behind the parental gate (a question a grown-up answers at once and a small child cannot). The panel holds
// the grown-ups' switches and buttons, and a button that closes it.

#include "host/Ref.h"
#include "host/Registry.h"

namespace frame {

class ParentsCorner : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<ParentsCorner>& c);
    /// The grown-ups' panel: hidden until the gate is passed.
    host::Ref panel;

    /// Asks for a grown-up; the panel opens once the gate is passed.
    void Open();
    /// Hides the panel.
    void Close();
};

} // namespace frame
