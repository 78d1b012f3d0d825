#pragma once

// The engine as the host's own parts see it when they run scripts: the objects' tree, physics,
// input and the advertising SDK hand it the moments a script's hooks are due (an object coming to
// life or going, a script switched, a first contact, a press, the app paused) and the calls by
// name, and it runs them guarded. The engine implements it; each part is given it when the engine
// makes the part, so none of them reaches up into the engine itself.

#include "host/Sequence.h"
#include "host/Services.h"
#include "host/internal/Private.h"

#include <string_view>

namespace host {

class Behaviour;
class Object;

class ScriptHost : public Services {
public:
    /// ROOT became active in the scene: every object below it that is active now plays what
    /// plays on awake, and its scripts awake and get their enable hook.
    virtual void objectActivated(Object& root) = 0;
    /// ROOT stopped being active: what was active below it stops, its scripts get their disable
    /// hook and their sequences end.
    virtual void objectDeactivated(Object& root) = 0;
    /// SCRIPT, awoken on an active object, was switched on / off.
    virtual void scriptEnabled(Behaviour& script) = 0;
    virtual void scriptDisabled(Behaviour& script) = 0;
    /// Calls METHOD of SCRIPT by name after SECONDS of simulated time.
    virtual void invoke(Behaviour& script, std::string_view method, double seconds) = 0;
    /// Starts SEQUENCE of SCRIPT: it runs now up to its first wait.
    virtual void startSequence(Behaviour& script, std::string_view name, Sequence sequence) = 0;
    /// Calls METHOD of SCRIPT by name, guarded; false if the class has no such method.
    virtual bool callMethod(Behaviour& script, std::string_view method) = 0;
    /// First contact: every script of SELF (on or off) gets OTHER, unless either is gone or
    /// inactive by now.
    virtual void deliverFirstContact(Object& self, Object& other) = 0;
    /// The app goes to the background (true) or comes back (false).
    virtual void setPaused(bool paused) = 0;
};

} // namespace host
