/*
 * Plays audio sources and one-shots on a fixed set of mixer channels, with one optional voice
 * record per channel that says whose sound is there. Starting a sound takes its samples from a
 * cache keyed by clip and pitch, then a channel, then fills the voice record. The update call made
 * each frame compares those records with the live objects and halts or re-levels their channels.
 * It also marks where the frame begins in the running order of sounds, which pausing for an advert
 * later relies on. If the device did not open, requests to play return early.
 */
#include "app/window/SoundMixer.h"

#include "app/window/WindowAssets.h"
#include "host/Object.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace app {

namespace {

constexpr int kFrequency = 44100;
// At 44100 Hz, 1024 frames last about 23 ms; a larger buffer would make sounds answer later.
constexpr int kChunkFrames = 1024;

// Out-of-range volumes are clamped, so 0.5 gives 64 of 128 and 1.7 gives 128.
int mixVolume(double v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
}

int pitchPercent(double pitch) {
    return static_cast<int>(std::lround(std::clamp(pitch, 0.1, 3.0) * 100));
}

} // namespace

SoundMixer::SoundMixer(std::filesystem::path assetsDir, std::function<void(std::string)> log)
    : assetsDir_(std::move(assetsDir)), log_(std::move(log)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logOnce(std::string("No audio device, playing silently: ") + SDL_GetError());
        return;
    }
    // Only the frequency and the channel count may differ from what is asked: the samples stay
    // 16-bit, which the pitch resampling relies on.
    if (Mix_OpenAudioDevice(kFrequency, AUDIO_S16SYS, 2, kChunkFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) != 0) {
        logOnce(std::string("No audio device, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // The device may have opened with another frequency or channel count than asked, so lengths
    // and resampling use the values read back here.
    Mix_QuerySpec(&frequency_, &format_, &deviceChannels_);
    Mix_AllocateChannels(kChannels);
    voices_.resize(kChannels);
}

SoundMixer::~SoundMixer() {
    if (!open_) {
        return;
    }
    // The order matters: channels stop before their samples are freed, and the chunks are freed
    // while the mixer is still open. Left to the member destructors, they would be freed after it
    // had closed.
    Mix_HaltChannel(-1);
    voices_.clear();
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundMixer::logOnce(const std::string& line) {
    if (log_ && logged_.insert(line).second) {
        log_(line);
    }
}

// The returned chunk belongs to the cache and stays valid until the mixer is destroyed, so callers
// must not free it. A clip that failed once is remembered as missing and the disk is not tried
// again until that set is cleared.
Mix_Chunk* SoundMixer::chunk(const std::string& clip, double pitch) {
    if (!open_ || clip.empty() || missing_.contains(clip)) {
        return nullptr;
    }
    const int percent = pitchPercent(pitch);
    if (auto it = chunks_.find({clip, percent}); it != chunks_.end()) {
        return it->second.get();
    }
    // Every pitch is made from the clip at 100 percent, which is loaded and cached first even when
    // only another pitch was asked for.
    Mix_Chunk* base = nullptr;
    if (auto it = chunks_.find({clip, 100}); it != chunks_.end()) {
        base = it->second.get();
    } else {
        const auto file = findAsset(assetsDir_, clip);
        if (!file) {
            missing_.insert(clip);
            logOnce("Missing sound: " + clip);
            return nullptr;
        }
        ChunkPtr loaded(Mix_LoadWAV(file->string().c_str()));
        if (!loaded) {
            missing_.insert(clip);
            logOnce("Cannot read sound " + clip + ": " + Mix_GetError());
            return nullptr;
        }
        base = loaded.get();
        chunks_.emplace(std::make_pair(clip, 100), std::move(loaded));
    }
    if (percent == 100) {
        return base;
    }
    // Another pitch plays the clip faster or slower: resample it once, linearly.
    const int nch = std::max(1, deviceChannels_);
    // A frame is one 16-bit sample per channel: 176400 bytes in stereo are 44100 frames. At 150
    // percent the step is 1.5 and 29400 frames come out.
    const std::size_t frames = base->alen / (sizeof(Sint16) * nch);
    const double step = percent / 100.0;
    const auto outFrames =
        std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(frames) / step));
    const std::size_t bytes = outFrames * nch * sizeof(Sint16);
    auto* out = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    auto* samples = static_cast<Sint16*>(SDL_malloc(bytes));
    // Without memory or input frames the clip plays at its recorded pitch. Nothing is cached for
    // this pitch, so the next request tries again.
    if (out == nullptr || samples == nullptr || frames == 0) {
        SDL_free(out);
        SDL_free(samples);
        return base;
    }
    std::vector<Sint16> in(frames * nch);
    std::memcpy(in.data(), base->abuf, in.size() * sizeof(Sint16));
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * step;
        // Output frame 3 at step 1.5 reads position 4.5, halfway between input frames 4 and 5. At
        // slow pitches the last positions lie beyond the final input frame, so the neighbour is
        // clamped to it.
        const std::size_t j = std::min(static_cast<std::size_t>(pos), frames - 1);
        const std::size_t k = std::min(j + 1, frames - 1);
        const double f = pos - static_cast<double>(j);
        for (int c = 0; c < nch; ++c) {
            const double a = in[j * nch + c];
            const double b = in[k * nch + c];
            samples[i * nch + c] = static_cast<Sint16>(std::lround(a + (b - a) * f));
        }
    }
    out->allocated = 1; // Mix_FreeChunk frees the samples with SDL_free
    out->abuf = reinterpret_cast<Uint8*>(samples);
    out->alen = static_cast<Uint32>(bytes);
    out->volume = MIX_MAX_VOLUME;
    return chunks_.emplace(std::make_pair(clip, percent), ChunkPtr(out)).first->second.get();
}

// The length is that of the clip at its recorded pitch. Asking may load the clip into the cache,
// hence the cast; without a device there is no answer.
std::optional<double> SoundMixer::clipLength(const std::string& clip) const {
    Mix_Chunk* c = const_cast<SoundMixer*>(this)->chunk(clip, 1);
    if (c == nullptr || frequency_ <= 0) {
        return std::nullopt;
    }
    const double frames =
        static_cast<double>(c->alen) / static_cast<double>(sizeof(Sint16) * std::max(1, deviceChannels_));
    return frames / frequency_;
}

int SoundMixer::channelFor() {
    for (int ch = 0; ch < kChannels; ++ch) {
        // A paused channel still counts as playing, so waiting sounds keep their channels.
        if (Mix_Playing(ch) == 0) {
            voices_[ch].reset();
            return ch;
        }
    }
    int oldest = -1;
    for (int ch = 0; ch < kChannels; ++ch) {
        // A lower order means an earlier start. Sources' own channels are never taken, so the
        // result is -1 when they fill all of them.
        if (voices_[ch] && voices_[ch]->oneShot &&
            (oldest < 0 || voices_[ch]->order < voices_[oldest]->order)) {
            oldest = ch;
        }
    }
    if (oldest >= 0) {
        halt(oldest);
    } else {
        logOnce("Every sound channel is taken by a playing source");
    }
    return oldest;
}

int SoundMixer::play(Mix_Chunk* c, int loops, const Voice& voice, double volume) {
    const int ch = channelFor();
    if (ch < 0) {
        return -1;
    }
    // The volume is set before playback, so the first samples are not heard at the level of the
    // channel's previous sound.
    Mix_Volume(ch, mixVolume(volume));
    if (Mix_PlayChannel(ch, c, loops) < 0) {
        logOnce(std::string("Cannot play a sound: ") + Mix_GetError());
        return -1;
    }
    voices_[ch] = voice;
    voices_[ch]->order = ++order_;
    // Playing a chunk starts its channel unpaused, so the pause has to follow it.
    if (paused_) {
        Mix_Pause(ch);
    }
    return ch;
}

void SoundMixer::halt(int channel) {
    Mix_HaltChannel(channel);
    voices_[channel].reset();
}

namespace {
/// A source that is off, or on an inactive object, plays nothing (as in the usual engines).
bool canPlay(const host::AudioSource& source) {
    return source.enabled && source.owner != nullptr && !source.owner->destroyed() &&
           source.owner->activeInScene();
}
} // namespace

void SoundMixer::start(const host::AudioSource& source) {
    if (!open_ || !canPlay(source)) {
        return;
    }
    for (int ch = 0; ch < kChannels; ++ch) {
        if (voices_[ch] && !voices_[ch]->oneShot && voices_[ch]->source == &source) {
            halt(ch); // playing again starts the clip over
        }
    }
    Mix_Chunk* c = chunk(source.clip, source.pitch);
    if (c == nullptr) {
        return;
    }
    Voice v;
    v.object = source.owner->weak_from_this();
    v.source = &source;
    // A source starts even while its switch is off, at volume 0, so it can be heard once switched
    // on. A loop count of -1 repeats forever and 0 plays once.
    play(c, source.loop ? -1 : 0, v, heardVolume(v));
}

void SoundMixer::stop(const host::AudioSource& source) {
    if (!open_) {
        return;
    }
    for (int ch = 0; ch < kChannels; ++ch) {
        if (voices_[ch] && voices_[ch]->source == &source) {
            halt(ch); // the one-shots it started stop with it, as in the usual engines
        }
    }
}

void SoundMixer::oneShot(const host::AudioSource& source, const std::string& clip, double volume) {
    if (!open_ || !canPlay(source) || !soundsOn_) {
        return;
    }
    Mix_Chunk* c = chunk(clip, source.pitch);
    if (c == nullptr) {
        return;
    }
    Voice v;
    v.object = source.owner->weak_from_this();
    v.source = &source;
    v.oneShot = true;
    v.volume = volume;
    play(c, 0, v, volume);
}

void SoundMixer::update() {
    // Sounds started from now until the next update get a higher order than this mark.
    frameStart_ = order_;
    if (!open_) {
        return;
    }
    for (int ch = 0; ch < kChannels; ++ch) {
        auto& v = voices_[ch];
        if (!v) {
            continue;
        }
        if (Mix_Playing(ch) == 0) {
            v.reset();
            continue;
        }
        const auto object = v->object.lock();
        // The source pointer is valid only while its object lives, so the lock and its test come
        // before the source is read.
        if (!object || object->destroyed() || !object->activeInScene() || !v->source->enabled) {
            halt(ch);
            continue;
        }
        Mix_Volume(ch, mixVolume(heardVolume(*v)));
    }
}

// For a voice that is not a one-shot this reads the source, so the caller must first know that its
// object lives. One-shots follow the sounds switch even when their source is marked as music.
double SoundMixer::heardVolume(const Voice& voice) const {
    if (voice.oneShot) {
        return soundsOn_ ? voice.volume : 0;
    }
    return (voice.source->music ? musicOn_ : soundsOn_) ? voice.source->volume : 0;
}

void SoundMixer::setAudible(bool music, bool sounds) {
    musicOn_ = music;
    soundsOn_ = sounds;
    if (!open_) {
        return;
    }
    for (int ch = 0; ch < kChannels; ++ch) {
        const auto& v = voices_[ch];
        // This can run between updates, when an object may already be gone but its voice not yet
        // cleared.
        if (v && !v->object.expired()) {
            Mix_Volume(ch, mixVolume(heardVolume(*v)));
        }
    }
}

void SoundMixer::setPaused(bool paused, Quiet why) {
    if (!open_) {
        return;
    }
    paused_ = paused;
    if (!paused) {
        Mix_Resume(-1);
        return;
    }
    for (int ch = 0; ch < kChannels; ++ch) {
        const auto& v = voices_[ch];
        // If the last update left the mark at 7, one-shots 8 and 9 play on while 7 and older ones
        // pause. Going to the background pauses them all.
        const bool pressedNow = why == Quiet::Advert && v && v->oneShot && v->order > frameStart_;
        if (!pressedNow) {
            Mix_Pause(ch);
        }
    }
}

int SoundMixer::playingChannels() const {
    int n = 0;
    // The voice list is empty when no device opened, so the mixer is not asked about channels
    // then. Paused channels are counted.
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
        n += (voices_[ch] && Mix_Playing(ch) != 0) ? 1 : 0;
    }
    return n;
}

int SoundMixer::playingOneShots() const {
    int n = 0;
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
        n += (voices_[ch] && voices_[ch]->oneShot && Mix_Playing(ch) != 0) ? 1 : 0;
    }
    return n;
}

bool SoundMixer::sourcePlaying(const host::AudioSource& source) const {
    for (int ch = 0; ch < static_cast<int>(voices_.size()); ++ch) {
        if (voices_[ch] && !voices_[ch]->oneShot && voices_[ch]->source == &source && Mix_Playing(ch) != 0) {
            return true;
        }
    }
    return false;
}

} // namespace app
