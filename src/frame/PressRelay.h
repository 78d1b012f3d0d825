#pragma once

// A press passed on: a press on its object's button also presses other buttons of the scene, as a
// finger on them would, so what they do (and the counters of the scripts they call) stays theirs.
// The places panel's close button and the shade around the panel press the map button, which
// closes the panel as its own second press does; the menu button that hides the character bar
// also presses the button of an open list, which closes it.
//
// Target i is pressed only while `when`[i] is shown (an empty member: always); a target that is
// hidden or whose button is off takes no press, as under a finger.

#include "host/Registry.h"

namespace frame {

class PressRelay : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<PressRelay>& c);
    /// The buttons pressed, in order.
    host::RefList targets;
    /// For each target, what must be shown for it to be pressed (may be shorter, or hold nulls).
    host::RefList when;

    /// Bound to the button: presses the targets.
    void Press();
};

} // namespace frame
