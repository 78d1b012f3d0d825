/*
 * Keeps one shared sound manager in a class-wide slot that two paths can fill: awake() of a copy,
 * or instance() when it is called first. Either path also has the engine keep the object. The Play
 * methods pass their clip to playOnce(), which uses the object's own audio source, while volume
 * and pitch go to the Background reference.
 */
#include "frame/SoundManager.h"

#include "host/Engine.h"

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

SoundManager* SoundManager::instance(host::Engine& e) {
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
    } else if (_instance.get() != this) {
        // instance() may have stored this very object before its awake() ran, so only a different
        // one is destroyed.
        engine().destroy(object());
    }
}

void SoundManager::SetBackgroundMusicVolume(double volume) {
    Background->volume = volume;
}

void SoundManager::SetBackgroundMusicPitch(double pitch) {
    Background->pitch = pitch;
}

void SoundManager::playOnce(const host::Clip& clip) {
    object().audio().playOneShot(clip.path);
}

} // namespace frame
