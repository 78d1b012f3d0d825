#include "host/Components.h"

#include "host/Object.h"
#include "host/internal/Audio.h"
#include "host/internal/World.h"

#include <atomic>

namespace host {

std::uint64_t Collider::nextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void Animator::play(const std::string& name) {
    live = true;
    state = name;
    time = 0;
    ++plays;
}

namespace {
AudioDevice* deviceOf(const Component& c) {
    if (c.owner == nullptr) {
        return nullptr;
    }
    const World* w = c.owner->world();
    return w ? &w->audio() : nullptr;
}
} // namespace

namespace {
/// A source or effect that is off, or whose object is inactive, cannot play (a request still counts).
bool canPlay(const Component& c) {
    return c.enabled && (c.owner == nullptr || c.owner->activeInScene());
}
} // namespace

void AudioSource::play() {
    ++plays;
    if (!canPlay(*this)) {
        return;
    }
    playing = true;
    playedFor = 0;
    if (auto* d = deviceOf(*this)) {
        d->start(*this);
    }
}

// Silences the source's clip and its one-shots, as the usual engines do, playing or not.
void AudioSource::stop() {
    if (auto* d = deviceOf(*this)) {
        d->stop(*this);
    }
    playing = false;
}

void AudioSource::playOneShot(const std::string& clipPath, double volumeScale) {
    ++oneShots;
    if (auto* d = deviceOf(*this); d && !clipPath.empty() && canPlay(*this)) {
        d->oneShot(*this, clipPath, volume * volumeScale);
    }
}

void Particles::play() {
    ++plays;
    playedFor = 0;
    playing = canPlay(*this);
}

void Particles::stop() {
    playing = false;
}

} // namespace host
