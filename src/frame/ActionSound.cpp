#include "frame/ActionSound.h"

#include "frame/SoundManager.h"
#include "host/Services.h"

#include <algorithm>

namespace frame {

namespace {
/// The layer a character falls onto is not a place: landing there is only lying down again.
constexpr std::string_view kLayerName = "layer";
} // namespace

bool ActionSound::dragTaken() const {
    const auto& scripts = object().scripts();
    return std::any_of(scripts.begin(), scripts.end(), [this](const auto& script) {
        return script.get() != this && script->info().draggable && script->enabled();
    });
}

void ActionSound::onBeginDrag() {
    if (dragTaken()) {
        play(pickUp);
    }
}

void ActionSound::onEndDrag() {
    if (dragTaken()) {
        play(letGo);
    }
}

void ActionSound::onCollisionEnter(host::Object& other) {
    // The placement rules ran first (they come before this script on the object): a seated
    // character is now the child of what it touched.
    if (object().parent() == &other && other.name() != kLayerName) {
        play(land);
    }
}

void ActionSound::play(const host::Clip& clip) {
    SoundManager::playOneShot(engine(), clip, volume);
}

PLAYTOWN_CLASS(ActionSound) {
    PLAYTOWN_FIELD(pickUp);
    PLAYTOWN_FIELD(letGo);
    PLAYTOWN_FIELD(land);
    PLAYTOWN_FIELD(opened);
    PLAYTOWN_FIELD(closed);
    PLAYTOWN_FIELD(chosen);
    PLAYTOWN_FIELD(pressed);
    PLAYTOWN_FIELD(volume);
    PLAYTOWN_METHOD(ListOpened);
    PLAYTOWN_METHOD(ListClosed);
    PLAYTOWN_METHOD(Chosen);
    PLAYTOWN_METHOD(Pressed);
    c.draggable();
}

} // namespace frame
