#pragma once

#include "host/Components.h"
#include "host/Fault.h"
#include "host/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Behaviour;
class ScriptHost;
class World;
struct PhysicsProxy;

/// A node of the scene: name, tag, own active flag, ordered children (the last drawn on top),
/// a local placement, at most one component of each kind and any number of scripts.
///
/// A parent owns its children; the scene (or the kept set) owns root objects. Anything else
/// holds a `Ref`, which faults once the object is gone.
class Object : public std::enable_shared_from_this<Object> {
public:
    explicit Object(std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    /// The object's own flag.
    bool activeSelf() const { return active_; }
    /// It and every parent active (kept up to date as flags and parents change).
    bool activeInScene() const { return activeInScene_; }
    /// Changes the own flag; scripts whose object becomes active or inactive get their hooks.
    void setActive(bool active);

    Object* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const; ///< faults beyond the end
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    Object* findChild(std::string_view name) const;
    int siblingIndex() const;
    void setAsLastSibling();
    void setAsFirstSibling();
    /// Makes this a child of NEWPARENT (null: a root of the scene), keeping its world placement
    /// when KEEPWORLD.
    void setParent(Object* newParent, bool keepWorld = true);
    /// Slash path from the root of the scene.
    std::string path() const;

    // Drawing order. Siblings are drawn in order, the last on top, with two exceptions that
    // change no sibling index: an object of a layer above 0 is drawn, with everything under it,
    // after the whole scene of lower layers (a grown-ups' panel over whatever a child moved), and
    // takes presses first; and a thing a finger last carried or let go is drawn in front of its
    // siblings until it gets another parent (a place it lands on draws it as that place needs).
    int layer() const { return layer_; }
    void setLayer(int layer);
    /// Raised in front of its siblings by the latest drag event delivered to it (0: not raised).
    std::uint64_t frontStamp() const { return frontStamp_; }
    /// Draws it in front of its siblings, over any raised before it.
    void bringToFront();
    Object& root();

    // Placement. Local values are in the parent's units; rotation is Euler degrees (z used).
    Vec3 localPosition() const { return localPosition_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localRotation() const { return localRotation_; }
    void setLocalPosition(Vec3 p);
    void setLocalScale(Vec3 s);
    void setLocalRotation(Vec3 r);
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    Vec3 lossyScale() const;      ///< product of the scales up the parents
    double worldRotation() const; ///< z, degrees, summed up the parents
    Affine worldMatrix() const;

    // Components, one of each kind of `ComponentKinds` at most: `find` returns null, `get`
    // faults when the object lacks one, `add` makes it (or returns the one there).
    template <class C> C* find() const { return std::get<std::unique_ptr<C>>(components_).get(); }
    template <class C> C& get() const {
        if (C* c = find<C>()) {
            return *c;
        }
        throw Fault(name_ + " has no " + C::kName);
    }
    template <class C> C& add() {
        auto& slot = std::get<std::unique_ptr<C>>(components_);
        if (!slot) {
            slot = std::make_unique<C>();
            slot->owner = this;
            changedContents();
        }
        return *slot;
    }
    /// The first collider found on the object: its box, else its circle; faults when it has neither.
    Collider& collider() const;

    // Scripts.
    const std::vector<std::shared_ptr<Behaviour>>& scripts() const { return scripts_; }
    Behaviour* findScript(std::string_view className) const;
    template <class T> T* findScript() const;
    /// Adds a script before the object is live (the loader and tests); the host runs its hooks
    /// when the object enters the scene.
    void attach(std::shared_ptr<Behaviour> script);
    /// Calls METHOD by name on every script of the object whose class has it.
    void sendMessage(std::string_view method);

    bool destroyed() const { return destroyed_; }

    // Host internals.
    PhysicsProxy* physicsProxy() const { return proxy_.get(); }
    void setPhysicsProxy(std::unique_ptr<PhysicsProxy> proxy);
    void adoptChild(std::shared_ptr<Object> child); ///< builds the tree before it is live
    /// The world of the engine whose scene holds the object, or null.
    World* world() const { return world_; }
    /// The object and everything below it join WORLD (null: none).
    void setWorld(World* world);
    void markDestroyed();
    std::uint64_t placementVersion() const { return placementVersion_; }

    /// The world's lists that hold the object (bits of `World::LiveList`): the ones it belongs
    /// in, and the ones whose vector still has an entry for it.
    std::uint8_t listsWanted = 0;
    std::uint8_t listsHeld = 0;

private:
    friend class Engine;
    friend class World;
    /// What runs the scripts of the engine whose scene holds the object; faults for an object
    /// that was never placed.
    ScriptHost& scriptHost() const;
    void changeActivation(bool becameActive);
    void touchPlacement();
    /// Brings the kept active-in-scene flag of this object, and of its children where it changed,
    /// up to date with the own flags and the parent.
    void refreshActive();
    /// Its components or scripts changed: the world's lists follow.
    void changedContents();
    /// Numbers the objects of a child or root list by their place in it.
    static void renumber(const std::vector<std::shared_ptr<Object>>& list);
    /// The tree changed shape under the world: its lists take their order again.
    void changedOrder() const;

    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool activeInScene_ = true;
    bool destroyed_ = false;
    std::uint32_t index_ = 0; ///< place among its siblings (or the roots of its list)
    int layer_ = 0;
    std::uint64_t frontStamp_ = 0;
    Object* parent_ = nullptr;
    World* world_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    Vec3 localPosition_;
    Vec3 localScale_{1, 1, 1};
    Vec3 localRotation_;
    std::uint64_t placementVersion_ = 0;

    ComponentKinds::Slots components_;
    std::vector<std::shared_ptr<Behaviour>> scripts_;
    std::unique_ptr<PhysicsProxy> proxy_;
};

} // namespace host

#include "host/Behaviour.h"

template <class T> T* host::Object::findScript() const {
    for (const auto& s : scripts_) {
        if (auto* t = dynamic_cast<T*>(s.get())) {
            return t;
        }
    }
    return nullptr;
}
