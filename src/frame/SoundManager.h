#pragma once

// The game's one long-lived sound object: the background music source and the short interface
// and activity sounds. The first sound manager created becomes the only one and is kept across
// scene loads; copies that later scenes bring along destroy their own objects.

#include "host/Registry.h"

#include <memory>

namespace frame {

class SoundManager : public host::Behaviour {
public:
    /// Its fields and methods, for the class registry.
    static void describe(host::ClassBuilder<SoundManager>& c);
    host::Clip eating;
    host::Clip itemclick;
    host::Clip swipe;
    host::Clip peel;
    host::Clip chop;
    host::Clip play;
    host::Clip amazing;
    host::Clip levelup;
    host::AudioRef Background; ///< the background music

    /// The one live sound manager: if none is stored yet, the first live one of the loaded
    /// scenes, whose object is then kept across scene loads. Null when there is none.
    static SoundManager* instance(host::Engine& engine);
    struct ClassWide {
        std::shared_ptr<SoundManager> _instance; ///< the one sound manager of the run
    };

    void SetBackgroundMusicVolume(double volume);
    void SetBackgroundMusicPitch(double pitch);
    void PlayEatSound() { playOnce(eating); }
    void PlayItemClickSound() { playOnce(itemclick); }
    void PlaySwipeSound() { playOnce(swipe); }
    void PlayPeelingSound() { playOnce(peel); }
    void PlayChopingSound() { playOnce(chop); }
    void PlayClickSound() { playOnce(play); }
    void PlayAmazingSound() { playOnce(amazing); }
    void PlaylevelCompleteSound() { playOnce(levelup); }

private:
    void awake() override;
    /// Plays CLIP once on the source of the sound manager's own object, over what it plays.
    void playOnce(const host::Clip& clip);
};

} // namespace frame
