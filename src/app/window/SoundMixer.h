#pragma once

// The sound of the window front end, through SDL_mixer. Each playing audio source has a
// channel of its own (looping clips loop there); one-shots are layered on free channels, and
// when every channel is busy the oldest one-shot gives its channel up. A source whose object
// is destroyed or becomes inactive falls silent; one on a kept object (the background music)
// plays on across scene loads. Pitch is played by resampling the clip once per pitch.
//
// Without an audio device the mixer stays silent and the game runs as usual.

#include "host/Components.h"
#include "host/internal/Audio.h"

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace app {

class SoundMixer : public host::AudioDevice {
public:
    static constexpr int kChannels = 32;

    /// Opens the audio device (SDL's audio subsystem must be up). LOG takes the log lines
    /// (a device that cannot open, a clip that is missing or unreadable), each written once.
    SoundMixer(std::filesystem::path assetsDir, std::function<void(std::string)> log);
    ~SoundMixer() override;
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    /// True when an audio device is open.
    [[nodiscard]] bool open() const { return open_; }

    void start(const host::AudioSource& source) override;
    void stop(const host::AudioSource& source) override;
    /// The game's files that were still arriving are all in: sounds not found before are looked
    /// for again.
    void filesArrived() { missing_.clear(); }
    void oneShot(const host::AudioSource& source, const std::string& clip, double volume) override;
    [[nodiscard]] std::optional<double> clipLength(const std::string& clip) const override;
    /// Switched-off sources keep their channels at volume 0; one-shots are not started while the
    /// sounds are off.
    void setAudible(bool music, bool sounds) override;

    /// Once a frame: silences sources whose object is gone, inactive or whose source is off,
    /// follows volume changes, and forgets channels that finished.
    void update();
    /// Why the game falls silent: the app went to the background, or a full-screen advert came up.
    enum class Quiet : std::uint8_t { Background, Advert };
    /// The game falls silent (PAUSED) for WHY, or is heard again. What a press started in the frame
    /// an advert came up plays to its end, so the press that brought the advert is heard; every
    /// other sound waits, and what starts while the game is silent starts waiting.
    void setPaused(bool paused, Quiet why = Quiet::Background);

    /// Channels playing now, and how many of them are one-shots.
    [[nodiscard]] int playingChannels() const;
    [[nodiscard]] int playingOneShots() const;
    /// True while SOURCE's own (non one-shot) channel plays.
    [[nodiscard]] bool sourcePlaying(const host::AudioSource& source) const;

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    struct Voice {
        std::weak_ptr<const host::Object> object;  ///< whose source plays here
        const host::AudioSource* source = nullptr; ///< valid while OBJECT lives
        bool oneShot = false;
        double volume = 1; ///< one-shot's own volume
        std::uint64_t order = 0;
    };

    /// The clip at PITCH (1 for as recorded), loaded on first use; null when it cannot be.
    Mix_Chunk* chunk(const std::string& clip, double pitch);
    /// A channel for a new sound: a free one, else the oldest one-shot's.
    int channelFor();
    int play(Mix_Chunk* chunk, int loops, const Voice& voice, double volume);
    void halt(int channel);
    void logOnce(const std::string& line);
    /// The volume VOICE is heard at now, after the grown-ups' switches.
    [[nodiscard]] double heardVolume(const Voice& voice) const;

    std::filesystem::path assetsDir_;
    std::function<void(std::string)> log_;
    bool open_ = false;
    int frequency_ = 0;
    Uint16 format_ = 0;
    int deviceChannels_ = 0;
    std::map<std::pair<std::string, int>, ChunkPtr> chunks_; ///< by clip and pitch in percent
    std::set<std::string> missing_;
    std::set<std::string> logged_;
    std::vector<std::optional<Voice>> voices_;
    std::uint64_t order_ = 0;
    std::uint64_t frameStart_ = 0; ///< the order of the last sound started before this frame
    bool paused_ = false;
    bool musicOn_ = true;
    bool soundsOn_ = true;
};

} // namespace app
