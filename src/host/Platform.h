#pragma once

// Platform services the scripts reach through the engine. Each has a real implementation in
// the window front end (src/app) and a headless one here, driven by the scenario runner.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual void setResolution(int width, int height, bool fullScreen) = 0;
    /// Opens a web link in the user's browser (never through a shell).
    virtual void openUrl(const std::string& url) = 0;
    [[nodiscard]] virtual bool networkReachable() const = 0;
    [[nodiscard]] virtual TimeOfDay localTime() const = 0;
};

/// The platform of the headless runner: it records what the game asked for, and the network and
/// the clock are what the scenario set. The clock runs on with simulated time.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(const std::int64_t* nowMicros) : now_(nowMicros) {}
    void setResolution(int width, int height, bool fullScreen) override;
    void openUrl(const std::string& url) override { opened.push_back(url); }
    [[nodiscard]] bool networkReachable() const override { return network; }
    [[nodiscard]] TimeOfDay localTime() const override;
    void setClock(TimeOfDay t);

    bool network = true;
    std::vector<std::string> opened;
    int width = 0, height = 0;
    bool fullScreen = false;

private:
    const std::int64_t* now_;
    std::int64_t clockSetAt_ = 0;
    std::int64_t clockSeconds_ = std::int64_t{12} * 3600;
};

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

} // namespace host
