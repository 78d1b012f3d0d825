/*
 * Ties a script to its object and its engine through weak references, so either may go first: they
 * are locked anew at each use, and object() and runningIn() throw a Fault once theirs is gone.
 * Timed calls, sequences and enable notices are passed on to the ScriptHost.
 */
#include "host/Behaviour.h"

#include "host/Fault.h"
#include "host/Object.h"
#include "host/Registry.h"
#include "host/internal/ScriptHost.h"

namespace host {

const std::string& Behaviour::className() const {
    static const std::string unnamed = "Behaviour";
    return info_ ? info_->name : unnamed;
}

Object* Behaviour::objectOrNull() const {
    auto* o = object_.lock().get();
    // An object marked destroyed may still be held in memory, so a live pointer alone is not
    // enough.
    return o && !o->destroyed() ? o : nullptr;
}

Object& Behaviour::object() const {
    if (auto* o = objectOrNull()) {
        return *o;
    }
    throw Fault("the object of " + className() + " is gone");
}

bool Behaviour::isActiveAndEnabled() const {
    const Object* o = objectOrNull();
    return enabled_ && o != nullptr && o->activeInScene();
}

void Behaviour::setEnabled(bool on) {
    if (on == enabled_) {
        return;
    }
    Object* o = objectOrNull();
    // Without an engine, an active object and a past awakening, only the flag changes and no
    // notice goes out.
    const bool live = o != nullptr && !engine_.expired() && o->activeInScene() && awoken_;
    // Set before the notice, so code it runs already sees the new state.
    enabled_ = on;
    if (live) {
        if (on) {
            runningIn().scriptEnabled(*this);
        } else {
            runningIn().scriptDisabled(*this);
        }
    }
}

void Behaviour::invoke(std::string_view method, double seconds) {
    runningIn().invoke(*this, method, seconds);
}

void Behaviour::startSequence(std::string_view name, Sequence sequence) {
    runningIn().startSequence(*this, name, std::move(sequence));
}

Services& Behaviour::engine() const {
    return runningIn();
}

ScriptHost& Behaviour::runningIn() const {
    if (auto e = engine_.lock()) {
        return **e;
    }
    throw Fault(className() + " runs in no engine");
}

} // namespace host
