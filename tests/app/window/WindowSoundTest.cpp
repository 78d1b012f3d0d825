// Sound through SDL_mixer on the dummy audio driver: music on a kept object plays on across a
// scene load while the old scene's sources fall silent, one-shots layer and take the oldest
// one-shot's channel when all are busy, a missing clip is one log line, and with no audio
// device at all the game runs silently.

#include "support/WindowTest.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

using namespace testkit;

/// A quiet sine tone, long enough that nothing ends while a test looks.
void writeTone(const std::filesystem::path& file, double seconds) {
    // The sizes in the header follow from this rate: 20 seconds make 160000 frames of two bytes
    // each, so 320000 bytes of samples.
    constexpr int rate = 8000;
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // Both helpers write a number's bytes in the machine's own order, and WAV wants the low byte
    // first, so the file comes out right on little-endian machines.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // RIFF counts what follows this field: 36 bytes of remaining header plus the samples, 320036
    // for 20 seconds.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    // The format block is 16 bytes: plain PCM, one channel, the rate, bytes per second, bytes per
    // frame, bits per sample. The last three must agree: 8000 frames of 2 bytes are 16000 a
    // second.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // Half of the wave is negative, and converting a negative double straight to an unsigned
        // type is undefined, so it goes through the signed type first.
        u16(static_cast<std::uint16_t>(
            static_cast<std::int16_t>(2000 * std::sin(i * 2 * host::kPi * 440 / rate))));
    }
}

// Each test builds its own front end as a local, so it is gone before these folders are, and a
// test can change the environment before the audio opens.
class WindowSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(assets.path() / "window");
        writeTone(assets.path() / "window" / "tone.wav", 20);
    }
    app::WindowSetup soundSetup() {
        app::WindowSetup s = setupFor(data.path());
        s.options.assetsDir = assets.path();
        s.sound = true;
        return s;
    }
    TempDir data{"window-sound-data"};
    TempDir assets{"window-sound-assets"};
};

TEST_F(WindowSoundTest, KeptMusicPlaysOnAcrossASceneLoadAndTheOldSceneFallsSilent) {
    app::WindowFrontEnd frontEnd(soundSetup());
    app::SoundMixer* mixer = frontEnd.mixer();
    ASSERT_TRUE(mixer != nullptr && mixer->open()) << "the dummy audio driver opens";
    host::Engine& engine = frontEnd.engine();
    ASSERT_TRUE(engine.loadScene("window_sound")) << *engine.takeLoadError();
    host::Object& music = *engine.find("Music");
    EXPECT_TRUE(mixer->sourcePlaying(music.get<host::AudioSource>()));
    EXPECT_TRUE(mixer->sourcePlaying(engine.find("Bell")->get<host::AudioSource>()));
    EXPECT_EQ(mixer->playingChannels(), 3)
        << "music, bell and the pitched squeak; the missing clip plays nothing";
    ASSERT_TRUE(engine.find("Squeak") != nullptr);
    EXPECT_NEAR(*mixer->clipLength("window/tone.wav"), 20.0, 0.01);

    // The reference to the music is used after the next load, so the object must be kept before
    // it.
    engine.keep(music);
    ASSERT_TRUE(engine.loadScene("window_sound_next"));
    frontEnd.frame();
    EXPECT_TRUE(mixer->sourcePlaying(music.get<host::AudioSource>()));
    EXPECT_EQ(mixer->playingChannels(), 1);

    frontEnd.setAppPaused(true);
    // Given -1, SDL_mixer answers with the number of paused channels.
    EXPECT_GE(Mix_Paused(-1), 1) << "in the background the sound pauses";
    frontEnd.setAppPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);

    music.setActive(false);
    frontEnd.frame();
    EXPECT_EQ(mixer->playingChannels(), 0);

    const auto lines = engine.log().lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Missing sound: window/none.wav"), 1);
}

TEST_F(WindowSoundTest, OneShotsLayerAndTakeTheOldestOneShotsChannelWhenAllAreBusy) {
    app::WindowFrontEnd frontEnd(soundSetup());
    app::SoundMixer* mixer = frontEnd.mixer();
    ASSERT_TRUE(mixer != nullptr && mixer->open());
    host::Engine& engine = frontEnd.engine();
    ASSERT_TRUE(engine.loadScene("window_sound"));
    host::AudioSource& bell = engine.find("Bell")->get<host::AudioSource>();
    // With the bell and squeak stopped, only the music holds a channel, which leaves kChannels - 1
    // for one-shots.
    bell.stop();
    engine.find("Squeak")->get<host::AudioSource>().stop();
    ASSERT_EQ(mixer->playingChannels(), 1); // the music

    // The count climbs by one a turn up to kChannels - 1 and stays there; the last nine of the
    // kChannels + 8 sounds each replace an earlier one.
    for (int i = 0; i < app::SoundMixer::kChannels + 8; ++i) {
        bell.playOneShot(bell.clip);
        EXPECT_EQ(mixer->playingOneShots(), std::min(i + 1, app::SoundMixer::kChannels - 1));
    }
    // The source counts every one-shot asked for, including those whose channel was taken since.
    EXPECT_EQ(bell.oneShots, app::SoundMixer::kChannels + 8);
    EXPECT_TRUE(mixer->sourcePlaying(engine.find("Music")->get<host::AudioSource>()))
        << "a playing source keeps its channel";

    bell.play();
    bell.stop(); // stopping a source stops its one-shots too
    EXPECT_EQ(mixer->playingOneShots(), 0);
}

TEST_F(WindowSoundTest, APressThatBringsAnAdvertIsHeardAndTheRestWaitsUnderIt) {
    app::WindowFrontEnd frontEnd(soundSetup());
    app::SoundMixer* mixer = frontEnd.mixer();
    ASSERT_TRUE(mixer != nullptr && mixer->open());
    host::Engine& engine = frontEnd.engine();
    ASSERT_TRUE(engine.loadScene("window_sound"));
    host::AudioSource& bell = engine.find("Bell")->get<host::AudioSource>();
    const int sources = mixer->playingChannels();
    bell.playOneShot(bell.clip); // a frame before
    // The update separates the two one-shots: the first now belongs to an earlier frame, and only
    // the one after it is spared by the advert's pause.
    mixer->update();
    bell.playOneShot(bell.clip); // the press whose button brings the advert

    mixer->setPaused(true, app::SoundMixer::Quiet::Advert);
    // With three sources, five channels play and four wait; the one-shot started next makes it
    // five of six.
    EXPECT_EQ(Mix_Paused(-1), sources + 1) << "all but the press's own sound wait under the advert";
    bell.playOneShot(bell.clip);
    EXPECT_EQ(Mix_Paused(-1), sources + 2) << "a sound started under the advert waits too";
    mixer->setPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);

    // This one-shot is as fresh as the one the advert spared, yet a background pause holds it too.
    mixer->update();
    bell.playOneShot(bell.clip);
    mixer->setPaused(true, app::SoundMixer::Quiet::Background);
    EXPECT_EQ(Mix_Paused(-1), mixer->playingChannels()) << "in the background everything waits";
    mixer->setPaused(false);
}

TEST_F(WindowSoundTest, WithNoAudioDeviceTheGamePlaysSilently) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because setenv may invalidate the pointer getenv gave; afterwards the
    // pointer only tells whether the variable was set.
    const std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        app::WindowFrontEnd frontEnd(soundSetup());
        ASSERT_NE(frontEnd.mixer(), nullptr);
        EXPECT_FALSE(frontEnd.mixer()->open());
        host::Engine& engine = frontEnd.engine();
        ASSERT_TRUE(engine.loadScene("window_sound"));
        for (int i = 0; i < 30; ++i) {
            frontEnd.frame();
        }
        // The source still counts as playing, so the game's state doesn't depend on a device.
        EXPECT_TRUE(engine.find("Bell")->get<host::AudioSource>().playing);
        const auto lines = engine.log().lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.starts_with("No audio device"); }));
    }
    // A variable that was unset is removed again, not left behind as an empty one.
    if (before != nullptr) {
        ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
}

} // namespace
