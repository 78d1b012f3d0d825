#pragma once

#include "host/Sequence.h"

#include <memory>
#include <string>
#include <string_view>

namespace host {

class Engine;
class Object;
class ScriptHost;
class Services;
class World;
struct ClassInfo;

/// A behaviour script: a component with hooks that the host calls. Scripts override the
/// private hooks they need; the host alone calls them, so the lifecycle order lives in
/// Engine. Every call is guarded: a Fault thrown inside is logged and the next event goes on.
class Behaviour : public std::enable_shared_from_this<Behaviour> {
public:
    Behaviour() = default;
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    const ClassInfo& info() const { return *info_; }
    const std::string& className() const;

    /// The object carrying the script; faults once that object is gone.
    Object& object() const;
    Object* objectOrNull() const;
    /// The script's own switch (the enabled flag of the scene).
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// On, and its object active in the scene.
    bool isActiveAndEnabled() const;

    /// Calls METHOD of this script by name after SECONDS of simulated time; it runs even if the
    /// script is then off or its object inactive, and is dropped when its object is destroyed.
    void invoke(std::string_view method, double seconds);
    /// Starts a timed sequence: it runs now up to its first wait.
    void startSequence(std::string_view name, Sequence sequence);
    /// What the script asks of the engine whose scene holds its object (host/Services.h); faults
    /// for a script that was never placed in a scene or that outlived its engine.
    Services& engine() const;
    /// The class-wide state of script class T in this script's engine run (host/Services.h).
    template <class T> typename T::ClassWide& classWide() const;

private:
    friend class Engine;
    friend class Input;
    friend class Object;
    friend class World;
    friend struct ClassInfo;

    /// What runs the script in its engine, for the host's own calls; faults once that engine is gone.
    ScriptHost& runningIn() const;

    /// Once, when its object is first active in the scene (on or off).
    virtual void awake() {}
    /// Each time it becomes on while its object is active in the scene.
    virtual void onEnable() {}
    /// Once, before the first frame after it was awoken and on; for a loaded scene, after every
    /// awake and onEnable of that scene.
    virtual void start() {}
    /// Each frame while on and its object active.
    virtual void update() {}
    /// Each time it stops being on and active, and before its object is destroyed.
    virtual void onDisable() {}
    /// Drag events, while on and its object active (only for classes that declare `draggable`).
    virtual void onBeginDrag() {}
    virtual void onDrag() {}
    virtual void onEndDrag() {}
    /// First contact of one of its object's colliders with OTHER's, on or off.
    virtual void onCollisionEnter(Object& other) { (void)other; }
    /// The app went to the background (true) or came back (false).
    virtual void onApplicationPause(bool paused) { (void)paused; }

    const ClassInfo* info_ = nullptr;
    std::weak_ptr<Object> object_;
    std::weak_ptr<ScriptHost*> engine_; ///< set when its object joins an engine's scene
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

} // namespace host
