#include "frame/SoundManager.h"

#include "host/Engine.h"

namespace frame {


PLAYTOWN_CLASS(SoundManager) {
    c.field("eating", &SoundManager::eating);
    c.field("itemclick", &SoundManager::itemclick);
    c.field("swipe", &SoundManager::swipe);
    c.field("peel", &SoundManager::peel);
    c.field("chop", &SoundManager::chop);
    c.field("play", &SoundManager::play);
    c.field("amazing", &SoundManager::amazing);
    c.field("levelup", &SoundManager::levelup);
    c.field("Background", &SoundManager::Background);
    c.method("PlayEatSound", &SoundManager::PlayEatSound);
    c.method("PlayItemClickSound", &SoundManager::PlayItemClickSound);
    c.method("PlaySwipeSound", &SoundManager::PlaySwipeSound);
    c.method("PlayPeelingSound", &SoundManager::PlayPeelingSound);
    c.method("PlayChopingSound", &SoundManager::PlayChopingSound);
    c.method("PlayClickSound", &SoundManager::PlayClickSound);
    c.method("PlayAmazingSound", &SoundManager::PlayAmazingSound);
    c.method("PlaylevelCompleteSound", &SoundManager::PlaylevelCompleteSound);
    c.classWide("_instance", &SoundManager::ClassWide::_instance);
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
        engine().destroy(object());
    }
}

void SoundManager::SetBackgroundMusicVolume(double volume) { Background->volume = volume; }

void SoundManager::SetBackgroundMusicPitch(double pitch) { Background->pitch = pitch; }

void SoundManager::playOnce(const host::Clip& clip) { object().audio().playOneShot(clip.path); }

} // namespace frame
