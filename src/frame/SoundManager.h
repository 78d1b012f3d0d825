#pragma once

// The game's one long-lived sound object: the background music source and the short interface
// and activity sounds. The first sound manager created becomes the only one and is kept across
// scene loads; copies that later scenes bring along destroy their own objects.
//
// It also carries the grown-ups' two sound switches, kept in the settings store under "music"
// and "sounds" (1 on, 0 off; on while never set). The one sound manager applies them when it is
// created and whenever a switch changes: the music is its `Background` source, and the sounds are
// every other source and every one-shot of the game.

#include "host/Registry.h"

#include <cstdint>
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
    /// The switches as last applied: 1 heard, 0 silent.
    std::int32_t music = 1;
    std::int32_t sounds = 1;

    /// The settings store keys of the switches.
    static constexpr const char* kMusicKey = "music";
    static constexpr const char* kSoundsKey = "sounds";
    /// The switch KEY of the store: on unless it was stored as 0.
    static bool switchOn(host::Services& engine, const char* key);
    /// Stores switch KEY as ON and applies both switches at once, through the one sound manager
    /// when there is one (and to the game's sounds in any case).
    static void setSwitch(host::Services& engine, const char* key, bool on);

    /// The one live sound manager: if none is stored yet, the first live one of the loaded
    /// scenes, whose object is then kept across scene loads. Null when there is none.
    static SoundManager* instance(host::Services& engine);
    /// Plays CLIP once at VOLUME on the one sound manager's source, which is kept across scene
    /// loads, so a sound started as the scene changes plays to its end. Nothing without a sound
    /// manager or a clip.
    static void playOneShot(host::Services& engine, const host::Clip& clip, double volume);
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
    /// Reads both switches from the store, marks `Background` as the music and applies them.
    void applySwitches();
    /// Plays CLIP once on the source of the sound manager's own object, over what it plays.
    void playOnce(const host::Clip& clip);
};

} // namespace frame
