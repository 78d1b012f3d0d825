/*
 * Brings an object back to how it was at the start some time after it is switched off. `start`
 * records its parent, placement, components, children and scripts; `onDisable` schedules one
 * return; `BackOnShelf` puts the record back and switches the object on. `pending_` links the last
 * two, so one return at a time is waiting.
 */
#include "props/ComeBack.h"

#include "host/Services.h"

namespace props {

void ComeBack::start() {
    host::Object& self = object();
    auto home = std::make_unique<Home>();
    if (host::Object* parent = self.parent()) {
        // Weak, so the record does not keep the parent alive.
        home->parent = parent->weak_from_this();
        if (const host::BoxCollider* box = parent->find<host::BoxCollider>()) {
            home->parentBoxEnabled = box->enabled;
        }
    }
    home->position = self.localPosition();
    home->scale = self.localScale();
    home->rotation = self.localRotation();
    if (const host::Body* body = self.find<host::Body>()) {
        home->hasBody = true;
        home->body = *body;
    }
    if (const host::BoxCollider* box = self.find<host::BoxCollider>()) {
        home->hasBox = true;
        home->boxEnabled = box->enabled;
    }
    // Two lists in step, one entry per child in order; a child without a picture is entered as
    // false.
    for (const auto& child : self.children()) {
        home->childrenShown.push_back(child->activeSelf());
        const host::Image* picture = child->find<host::Image>();
        home->childrenPictured.push_back(picture != nullptr && picture->enabled);
    }
    for (const auto& script : self.scripts()) {
        home->scriptsOn.push_back(script->enabled());
    }
    // Stored once complete; while `home_` is empty, `onDisable` and `BackOnShelf` do nothing to
    // the object.
    home_ = std::move(home);
}

void ComeBack::onDisable() {
    const host::Object* self = objectOrNull();
    // Only its own switch going off (eaten, juiced) counts, once until it is back.
    if (self == nullptr || self->destroyed() || self->activeSelf() || !home_ || pending_) {
        return;
    }
    pending_ = true;
    invoke("BackOnShelf", delay);
}

void ComeBack::BackOnShelf() {
    // Cleared before the early return, so the next switch-off can schedule again.
    pending_ = false;
    host::Object& self = object();
    if (self.activeSelf() || !home_) {
        return; // something else brought it back already
    }
    const Home& home = *home_;
    if (auto parent = home.parent.lock(); parent && !parent->destroyed()) {
        self.setParent(parent.get(), false);
        // The parent's collider is restored only if this object is now its sole child; with
        // another one there it keeps its present state.
        if (auto* box = parent->find<host::BoxCollider>(); box != nullptr && parent->childCount() == 1) {
            box->enabled = home.parentBoxEnabled;
        }
    }
    // Local values count from the parent, so they follow the reparenting.
    self.setLocalPosition(home.position);
    self.setLocalScale(home.scale);
    self.setLocalRotation(home.rotation);
    if (home.hasBody) {
        auto& body = self.get<host::Body>();
        body.type = home.body.type;
        body.gravityScale = home.body.gravityScale;
        body.constraints = home.body.constraints;
        // Motion is zeroed, not restored, so the object comes back at rest.
        body.velocity = {};
        body.angularVelocity = 0;
    }
    if (home.hasBox) {
        self.get<host::BoxCollider>().enabled = home.boxEnabled;
    }
    const auto& children = self.children();
    // Matched by index up to the shorter list; children added beyond the recorded number are left
    // alone.
    for (std::size_t i = 0; i < children.size() && i < home.childrenShown.size(); ++i) {
        children[i]->setActive(home.childrenShown[i]);
        if (auto* picture = children[i]->find<host::Image>()) {
            picture->enabled = home.childrenPictured[i];
        }
    }
    const auto& scripts = self.scripts();
    for (std::size_t i = 0; i < scripts.size() && i < home.scriptsOn.size(); ++i) {
        // Its own switch is left as it is.
        if (scripts[i].get() != this) {
            scripts[i]->setEnabled(home.scriptsOn[i]);
        }
    }
    // Last, so the object appears with everything already restored.
    self.setActive(true);
    if (sound) {
        sound->playOneShot();
    }
}

PLAYTOWN_CLASS(ComeBack) {
    PLAYTOWN_FIELD(delay);
    PLAYTOWN_FIELD(sound);
    PLAYTOWN_METHOD(BackOnShelf);
}

} // namespace props
