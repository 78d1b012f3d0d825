#pragma once

// What a script asks of the engine it runs in: the scene flow, objects kept or destroyed, the
// press and drag under the finger, contacts to ignore, the platform, the settings, the
// advertising SDK, the grown-ups' switches and gate, guarded calls, the main thread and its
// class's state over the run. `Behaviour::engine()` hands it out; the engine itself (its frame,
// its loader, its devices) is the host's own and out of a script's reach.

#include "host/Ads.h"
#include "host/Behaviour.h"
#include "host/Log.h"
#include "host/Math.h"
#include "host/Platform.h"
#include "host/Registry.h"
#include "host/Settings.h"
#include "host/Words.h"

#include <functional>
#include <limits>
#include <string>
#include <string_view>

namespace host {

class Object;
struct Collider;

/// The world rectangle a dragged thing stays inside; unbounded by default.
struct DragBounds {
    double minX = -std::numeric_limits<double>::infinity();
    double maxX = std::numeric_limits<double>::infinity();
    double minY = -std::numeric_limits<double>::infinity();
    double maxY = std::numeric_limits<double>::infinity();
};

class Services {
public:
    virtual ~Services() = default;
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    virtual Log& log() = 0;
    /// Simulated seconds since the engine started.
    [[nodiscard]] virtual double now() const = 0;
    /// Asks for scene NAME; it is loaded at the end of the frame.
    virtual void requestScene(std::string name) = 0;
    /// Keeps OBJECT's root across scene loads.
    virtual void keep(Object& object) = 0;
    /// Destroys OBJECT and its children now: disable hooks, then its timers and sequences dropped.
    virtual void destroy(Object& object) = 0;

    /// A live script of class CLASS_NAME (on, on an active object; the first in drawing order).
    [[nodiscard]] virtual Behaviour* findScript(std::string_view className) const = 0;
    template <class T> [[nodiscard]] T* findScript() const {
        return dynamic_cast<T*>(findScript(className<T>()));
    }

    /// The object the last press selected (null for none, or once it is gone).
    [[nodiscard]] virtual Object* selected() const = 0;
    /// Presses TARGET as a finger would: it becomes the selected object and its button's
    /// bindings run.
    virtual void press(Object& target) = 0;
    /// Where a dragged thing follows the pointer driving its drag, 100 units in front of the
    /// camera, kept inside BOUNDS (world units).
    [[nodiscard]] virtual Vec3 dragFollowPoint(const DragBounds& bounds) const = 0;
    [[nodiscard]] Vec3 dragFollowPoint() const { return dragFollowPoint(DragBounds{}); }
    /// From now on colliders A and B pass through each other.
    virtual void ignoreContacts(const Collider& a, const Collider& b) = 0;

    virtual Platform& platform() = 0;
    virtual Settings& store() = 0;
    /// The words a grown-up reads, in the language in use (the parent's choice, else the system's).
    [[nodiscard]] virtual const Words& words() const = 0;
    /// The advertising SDK.
    virtual Ads& ads() = 0;
    /// The grown-ups' switches: music for the sources marked as music, sounds for the rest.
    virtual void setAudible(bool music, bool sounds) = 0;
    /// Opens URL once a grown-up has passed the parental gate.
    virtual void openLink(const std::string& url) = 0;
    /// Runs PASS once a grown-up has passed the parental gate: the way into a grown-ups' setting.
    virtual void askGrownUp(std::function<void()> pass) = 0;
    /// The gate counts as passed while OPENED is active in its scene (what a grown-up opened
    /// through it): one gate a visit.
    virtual void gatePassedWhile(const Object& opened) = 0;

    /// Runs FN as the entry ENTRY of SCRIPT; a fault is logged as `Fault in CLASS.ENTRY: what`.
    /// Returns false when it faulted.
    virtual bool guarded(const Behaviour* script, std::string_view entry,
                         const std::function<void()>& fn) = 0;
    /// Runs FN on the main thread at step 5 of the next frame; safe from any thread.
    virtual void runOnMainThread(std::function<void()> fn) = 0;

    /// The class-wide state of script class T in this run.
    template <class T> [[nodiscard]] typename T::ClassWide& classWide() const {
        return *static_cast<typename T::ClassWide*>(classWideState(*ClassOf<T>::info));
    }
    /// The class-wide state of the class INFO in this run (null for a class without one); made for
    /// every registered class when the engine is made, so reading it from the advertising SDK's
    /// thread looks up, never adds.
    [[nodiscard]] virtual void* classWideState(const ClassInfo& info) const = 0;
};

template <class T> typename T::ClassWide& Behaviour::classWide() const {
    return engine().classWide<T>();
}

} // namespace host
