/*
 * Dragging moves the ball and switches off its collider and gravity; release puts both back, so a
 * carried ball has no collider to make contacts with. The contact handler then decides between
 * sound and pass-through.
 */
#include "props/football.h"

#include "host/Services.h"

#include <array>

namespace props {

namespace {
/// Tags of what a ball named "ball" passes through: characters, chairs and props.
constexpr std::array<const char*, 3> kPassedThrough = {"Player", "chair", "item"};
} // namespace

void football::onDrag() {
    host::Object& self = object();
    self.setWorldPosition(engine().dragFollowPoint());
    self.setAsLastSibling();
    self.get<host::BoxCollider>().enabled = false;
    self.get<host::Body>().gravityScale = 0;
}

void football::onEndDrag() {
    host::Object& self = object();
    self.get<host::BoxCollider>().enabled = true;
    self.get<host::Body>().gravityScale = 1;
}

void football::onCollisionEnter(host::Object& other) {
    host::Object& self = object();
    if (self.tag() == "ball" && other.name() == "col") {
        bounce->playOneShot(bouncefx.path);
    }
    for (const char* tag : kPassedThrough) {
        // This test goes by the ball's name, the sound by its tag, so a ball needs both set to
        // "ball" to do both.
        if (self.name() == "ball" && other.tag() == tag) {
            engine().ignoreContacts(other.collider(), self.collider());
        }
    }
}

PLAYTOWN_CLASS(football) {
    PLAYTOWN_FIELD(bounce);
    PLAYTOWN_FIELD(bouncefx);
    c.draggable();
}

} // namespace props
