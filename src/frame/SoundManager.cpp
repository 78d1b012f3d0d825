/*
 * Keeps one sound manager for the whole run in the class-wide `_instance`, filled either by
 * `awake` or by the first `instance` call that finds one. The static functions reach the sound
 * source through that slot, while the `Play...` methods use their own object's source. Switch
 * values live in the settings store; `music` and `sounds` only mirror them after `applySwitches`.
 */
#include "frame/SoundManager.h"

#include "host/Services.h"

namespace frame {

PLAYTOWN_CLASS(SoundManager) {
    PLAYTOWN_FIELD(eating);
    PLAYTOWN_FIELD(itemclick);
    PLAYTOWN_FIELD(swipe);
    PLAYTOWN_FIELD(peel);
    PLAYTOWN_FIELD(chop);
    PLAYTOWN_FIELD(play);
    PLAYTOWN_FIELD(amazing);
    PLAYTOWN_FIELD(levelup);
    PLAYTOWN_FIELD(Background);
    PLAYTOWN_FIELD(music);
    PLAYTOWN_FIELD(sounds);
    PLAYTOWN_METHOD(PlayEatSound);
    PLAYTOWN_METHOD(PlayItemClickSound);
    PLAYTOWN_METHOD(PlaySwipeSound);
    PLAYTOWN_METHOD(PlayPeelingSound);
    PLAYTOWN_METHOD(PlayChopingSound);
    PLAYTOWN_METHOD(PlayClickSound);
    PLAYTOWN_METHOD(PlayAmazingSound);
    PLAYTOWN_METHOD(PlaylevelCompleteSound);
    PLAYTOWN_CLASS_WIDE(_instance);
}

SoundManager* SoundManager::instance(host::Services& e) {
    auto& _instance = e.classWide<SoundManager>()._instance;
    if (!_instance) {
        if (auto* found = e.findScript<SoundManager>()) {
            _instance = std::static_pointer_cast<SoundManager>(found->shared_from_this());
            e.keep(found->object());
        }
    }
    return _instance.get();
}

// The created-once rule.
void SoundManager::awake() {
    auto& _instance = classWide<SoundManager>()._instance;
    if (!_instance) {
        _instance = std::static_pointer_cast<SoundManager>(shared_from_this());
        engine().keep(object());
        applySwitches();
    } else if (_instance.get() != this) {
        // Reached only by a second manager. One that `instance` stored before its `awake` ran
        // finds itself in the slot and must survive.
        engine().destroy(object());
    }
}

bool SoundManager::switchOn(host::Services& e, const char* key) {
    // A missing key counts as on without being read; a stored 0 gives off.
    return !e.store().has(key) || e.store().get(key) != 0;
}

void SoundManager::setSwitch(host::Services& e, const char* key, bool on) {
    e.store().set(key, on ? 1 : 0);
    if (SoundManager* manager = instance(e)) {
        manager->applySwitches();
    } else {
        // With no manager to hold the mirrored fields, the stored values go straight to the
        // engine; a manager created later reads the same keys in `awake`.
        e.setAudible(switchOn(e, kMusicKey), switchOn(e, kSoundsKey));
    }
}

void SoundManager::applySwitches() {
    music = switchOn(engine(), kMusicKey) ? 1 : 0;
    sounds = switchOn(engine(), kSoundsKey) ? 1 : 0;
    if (Background) {
        // The mark sets this source apart from the others, so that the music switch governs it.
        Background->music = true;
    }
    engine().setAudible(music != 0, sounds != 0);
}

void SoundManager::SetBackgroundMusicVolume(double volume) {
    Background->volume = volume;
}

void SoundManager::SetBackgroundMusicPitch(double pitch) {
    Background->pitch = pitch;
}

void SoundManager::playOnce(const host::Clip& clip) {
    object().get<host::AudioSource>().playOneShot(clip.path);
}

void SoundManager::playOneShot(host::Services& engine, const host::Clip& clip, double volume) {
    if (!clip) {
        return;
    }
    SoundManager* manager = instance(engine);
    host::Object* source = manager != nullptr ? manager->objectOrNull() : nullptr;
    // The shared pointer in `_instance` can keep the script alive after its object is gone, so the
    // object is checked separately.
    if (source != nullptr && !source->destroyed()) {
        source->get<host::AudioSource>().playOneShot(clip.path, volume);
    }
}

} // namespace frame
