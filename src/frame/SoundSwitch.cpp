/*
 * Turns the setting's text into one of the sound manager's own keys, flips the value stored under
 * it, and draws the mark from that stored value, so no copy of the state is kept here.
 */
#include "frame/SoundSwitch.h"

#include "frame/SoundManager.h"
#include "host/Fault.h"
#include "host/Services.h"

namespace frame {

PLAYTOWN_CLASS(SoundSwitch) {
    PLAYTOWN_FIELD(setting);
    PLAYTOWN_FIELD(mark);
    PLAYTOWN_METHOD(Toggle);
}

const char* SoundSwitch::key() const {
    for (const char* k : {SoundManager::kMusicKey, SoundManager::kSoundsKey}) {
        if (setting == k) {
            return k;
        }
    }
    throw host::Fault("setting \"" + setting + R"(" is neither "music" nor "sounds")");
}

void SoundSwitch::onEnable() {
    showMark();
}

void SoundSwitch::showMark() {
    mark->setActive(SoundManager::switchOn(engine(), key()));
}

void SoundSwitch::Toggle() {
    // Looked up first, so a bad setting faults before anything is written.
    const char* k = key();
    SoundManager::setSwitch(engine(), k, !SoundManager::switchOn(engine(), k));
    showMark();
}

} // namespace frame
