/*
 * Keeps a tree of objects consistent while it is reordered, reparented, moved and switched on or
 * off. Parents own their children through shared pointers, and each child points back to its
 * parent and caches its place among its siblings. An edit changes the tree first, then repairs the
 * cached indexes and active flags, and only then tells the world. Objects without a world still
 * form a tree; the notices are skipped.
 */
#include "host/Object.h"

#include "host/Fault.h"
#include "host/Registry.h"
#include "host/internal/Physics.h"
#include "host/internal/ScriptHost.h"
#include "host/internal/World.h"

#include <algorithm>

namespace host {

Object::Object(std::string name) : name_(std::move(name)) {}

// An object that outlives its world must get here with listsHeld at zero or world_ null, because
// world_ is dereferenced otherwise.
Object::~Object() {
    if (world_ != nullptr && listsHeld != 0) {
        world_->forgetListed(*this);
    }
}

// Works from the parent's cached flag, so the parent must be up to date first; the recursion
// therefore runs from the top down. It calls no script hooks: setActive and setParent do that once
// the whole subtree is settled.
void Object::refreshActive() {
    const bool now = active_ && (parent_ == nullptr || parent_->activeInScene_);
    if (now == activeInScene_) {
        return; // nothing below depends on anything else that changed
    }
    activeInScene_ = now;
    if (world_ != nullptr) {
        world_->track(*this);
    }
    for (const auto& c : children_) {
        c->refreshActive();
    }
}

void Object::changedContents() {
    if (world_ != nullptr) {
        world_->track(*this);
    }
}

// index_ must equal the position in the list, so erasing or rotating siblings has to be followed
// by this. Appending needs only the new last index.
void Object::renumber(const std::vector<std::shared_ptr<Object>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i]->index_ = static_cast<std::uint32_t>(i);
    }
}

void Object::changedOrder() const {
    if (world_ != nullptr) {
        world_->treeChanged();
    }
}

void Object::setActive(bool active) {
    if (active == active_) {
        return;
    }
    // The object's own switch and its state in the scene can differ: switching it on under an
    // inactive parent changes active_ but leaves was and now both false, so scripts hear nothing.
    const bool was = activeInScene_;
    active_ = active;
    refreshActive();
    const bool now = activeInScene_;
    if (world_ != nullptr && was != now) {
        changeActivation(now);
    }
}

// Needs a world; both callers check for one first.
void Object::changeActivation(bool becameActive) {
    if (becameActive) {
        world_->scripts().objectActivated(*this);
    } else {
        world_->scripts().objectDeactivated(*this);
    }
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) {
        throw Fault(name_ + " has no child " + std::to_string(index));
    }
    return *children_[static_cast<std::size_t>(index)];
}

Object* Object::findChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name() == name) {
            return c.get();
        }
    }
    return nullptr;
}

// Searches the list instead of reading index_. A result of 0 can also mean that the object is in
// no list.
int Object::siblingIndex() const {
    const std::vector<std::shared_ptr<Object>>* list = nullptr;
    if (parent_ != nullptr) {
        list = &parent_->children_;
    } else if (world_ != nullptr) {
        list = world_->isKept(*this) ? &world_->kept() : &world_->roots();
    }
    if (list == nullptr) {
        return 0;
    }
    auto it = std::find_if(list->begin(), list->end(), [this](const auto& p) { return p.get() == this; });
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Object::setAsLastSibling() {
    if (parent_ == nullptr) {
        if (world_ != nullptr) {
            world_->moveRoot(*this, true);
        }
        return;
    }
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    // Moves one entry and keeps the order of the rest: B in A B C D gives A C D B. The object must
    // be in its parent's list, or it + 1 would pass the end.
    std::rotate(it, it + 1, list.end());
    renumber(list);
    changedOrder();
}

void Object::setAsFirstSibling() {
    if (parent_ == nullptr) {
        if (world_ != nullptr) {
            world_->moveRoot(*this, false);
        }
        return;
    }
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    // The mirror case: C in A B C D gives C A B D.
    std::rotate(list.begin(), it, it + 1);
    renumber(list);
    changedOrder();
}

void Object::setLayer(int layer) {
    layer_ = layer;
    changedOrder();
}

void Object::bringToFront() {
    if (world_ != nullptr) {
        frontStamp_ = world_->nextFrontStamp();
        changedOrder();
    }
}

// Both faults are raised before anything changes, so a refused move leaves the tree as it was. A
// null parent makes the object a root.
void Object::setParent(Object* newParent, bool keepWorld) {
    if (newParent == parent_) {
        return;
    }
    for (Object* p = newParent; p != nullptr; p = p->parent_) {
        if (p == this) {
            throw Fault("cannot make " + name_ + " a child of its own child " + newParent->name());
        }
    }
    if (newParent != nullptr && newParent->destroyed_) {
        throw Fault(newParent->name() + " is destroyed");
    }
    // Read before unlinking, since these values are computed through the old parent chain.
    const Vec3 worldPos = worldPosition();
    const double worldRot = worldRotation();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = activeInScene_;

    // Keeps the object alive after its list entry is erased. With neither a new parent nor a world
    // nothing takes it over, so the caller must then hold a reference.
    std::shared_ptr<Object> self;
    if (parent_ != nullptr) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
        self = *it;
        list.erase(it);
        renumber(list);
    } else if (world_ != nullptr) {
        self = world_->takeRoot(*this);
    } else {
        self = shared_from_this();
    }
    parent_ = newParent;
    frontStamp_ = 0; // among new siblings it takes the place its index gives it
    if (newParent != nullptr) {
        index_ = static_cast<std::uint32_t>(newParent->children_.size());
        newParent->children_.push_back(self);
    } else if (world_ != nullptr) {
        world_->putRoot(self);
    }
    changedOrder();
    refreshActive();

    if (keepWorld) {
        const Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        // A parent axis scaled to 0 yields 0 instead of dividing by zero; world scale 4 under
        // parent scale 2 yields 2.
        auto safeDiv = [](double a, double b) { return b == 0 ? 0 : a / b; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        localRotation_.z = worldRot - (newParent ? newParent->worldRotation() : 0);
        localPosition_ = newParent ? newParent->worldMatrix().inverse().apply(worldPos) : worldPos;
    }
    // Needed without keepWorld too: the local values stay, but the new parent moves the object in
    // the world.
    touchPlacement();
    // Scripts are told last, when links, flags and placement already agree.
    const bool nowActive = activeInScene_;
    if (world_ != nullptr && wasActive != nowActive) {
        changeActivation(nowActive);
    }
}

std::string Object::path() const {
    std::string p = name_;
    for (const Object* o = parent_; o != nullptr; o = o->parent_) {
        p.insert(0, o->name_ + "/");
    }
    return p;
}

Object& Object::root() {
    Object* o = this;
    while (o->parent_ != nullptr) {
        o = o->parent_;
    }
    return *o;
}

void Object::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touchPlacement();
}

void Object::setLocalScale(Vec3 s) {
    localScale_ = s;
    touchPlacement();
}

void Object::setLocalRotation(Vec3 r) {
    localRotation_ = r;
    touchPlacement();
}

// Recomputed up the whole chain on each call; only the z rotation counts.
Affine Object::worldMatrix() const {
    const Affine local = Affine::compose(localPosition_, localRotation_.z, localScale_);
    return parent_ ? parent_->worldMatrix().then(local) : local;
}

Vec3 Object::worldPosition() const {
    return parent_ ? parent_->worldMatrix().apply(localPosition_) : localPosition_;
}

void Object::setWorldPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->worldMatrix().inverse().apply(p) : p;
    touchPlacement();
}

// Multiplies axis by axis and ignores rotation, so it is only approximate under a rotated parent
// with unequal scales.
Vec3 Object::lossyScale() const {
    Vec3 s = localScale_;
    for (const Object* o = parent_; o != nullptr; o = o->parent_) {
        s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
    }
    return s;
}

// The sum is not wrapped: 350 under 20 gives 370.
double Object::worldRotation() const {
    double r = localRotation_.z;
    for (const Object* o = parent_; o != nullptr; o = o->parent_) {
        r += o->localRotation_.z;
    }
    return r;
}

// Only this object's version rises, although its descendants move with it.
void Object::touchPlacement() {
    ++placementVersion_;
    // A destroyed object is no longer in its world's physics, and may outlive that world (a
    // script elsewhere holds it): it tells nobody.
    if (world_ != nullptr && !destroyed()) {
        world_->placementChanged();
    }
}

// The box wins when an object carries both kinds.
Collider& Object::collider() const {
    if (auto* b = find<BoxCollider>()) {
        return *b;
    }
    if (auto* c = find<CircleCollider>()) {
        return *c;
    }
    throw Fault(name_ + " has no collider");
}

Behaviour* Object::findScript(std::string_view className) const {
    for (const auto& s : scripts_) {
        if (s->className() == className) {
            return s.get();
        }
    }
    return nullptr;
}

void Object::attach(std::shared_ptr<Behaviour> script) {
    // A weak link back, because the object owns the script and a shared one would keep both alive
    // forever.
    script->object_ = weak_from_this();
    if (world_ != nullptr) {
        script->engine_ = world_->lifetime();
    }
    scripts_.push_back(std::move(script));
    changedContents();
}

void Object::sendMessage(std::string_view method) {
    // Iterates over a copy, since a called method may attach scripts and so reallocate scripts_.
    auto scripts = scripts_;
    for (const auto& s : scripts) {
        if (s->info().method(method) != nullptr) {
            scriptHost().callMethod(*s, method);
        }
    }
}

ScriptHost& Object::scriptHost() const {
    if (world_ == nullptr) {
        throw Fault(name_ + " is not in a scene");
    }
    return world_->scripts();
}

void Object::setPhysicsProxy(std::unique_ptr<PhysicsProxy> proxy) {
    proxy_ = std::move(proxy);
}

void Object::adoptChild(std::shared_ptr<Object> child) {
    // Taken before the move below empties child. The child must not still be in another parent's
    // list, which is not touched here.
    Object& adopted = *child;
    adopted.parent_ = this;
    adopted.index_ = static_cast<std::uint32_t>(children_.size());
    children_.push_back(std::move(child));
    adopted.refreshActive();
    changedOrder();
}

void Object::setWorld(World* world) {
    // Must run while world_ still names the old world, whose lists hold the object.
    if (world_ != nullptr && world_ != world && listsHeld != 0) {
        world_->forgetListed(*this);
    }
    if (world_ != nullptr) {
        world_->placementChanged();
    }
    world_ = world;
    if (world != nullptr) {
        world->placementChanged();
    }
    for (const auto& s : scripts_) {
        s->engine_ = world != nullptr ? world->lifetime() : std::weak_ptr<ScriptHost*>{};
    }
    if (world != nullptr) {
        world->track(*this);
    }
    for (const auto& c : children_) {
        c->setWorld(world);
    }
}

// Only sets the flag; the memory lasts as long as someone shares the object.
void Object::markDestroyed() {
    destroyed_ = true;
}

} // namespace host
