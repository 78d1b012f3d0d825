#pragma once

// Where sounds go, and what the engine reads of a sound file itself.

#include "host/internal/Private.h"

#include <filesystem>
#include <optional>
#include <string>

namespace host {

struct AudioSource;

/// Where sounds go. The headless device plays nothing; the window front end mixes them.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual void start(const AudioSource& source) = 0;
    virtual void stop(const AudioSource& source) = 0;
    virtual void oneShot(const AudioSource& source, const std::string& clip, double volume) = 0;
    /// Seconds a clip lasts, where the device can tell.
    [[nodiscard]] virtual std::optional<double> clipLength(const std::string& clip) const = 0;
    /// The grown-ups' switches: MUSIC for the sources marked as music (`AudioSource::music`),
    /// SOUNDS for every other source and every one-shot. What is switched off goes on playing
    /// unheard, so switching it on again is heard at once, where it has got to.
    virtual void setAudible(bool music, bool sounds) {
        (void)music;
        (void)sounds;
    }
};

class SilentAudio : public AudioDevice {
public:
    void start(const AudioSource& /*source*/) override {}
    void stop(const AudioSource& /*source*/) override {}
    void oneShot(const AudioSource& /*source*/, const std::string& /*clip*/, double /*volume*/) override {}
    [[nodiscard]] std::optional<double> clipLength(const std::string& /*clip*/) const override {
        return std::nullopt;
    }
};

/// Seconds a WAV file lasts, read from its header; nothing for other files.
std::optional<double> wavSeconds(const std::filesystem::path& file);

} // namespace host
