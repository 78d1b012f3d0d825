// The grown-ups' music and sound switches, heard through SDL_mixer on the dummy audio driver: the
// game's own house plays its tune until the music is switched off, then the mixer's output is
// silence (one-shots included while the sounds are off), and a game started again on the same data
// folder is silent from its first buffer until the music is switched on again. A press on the map
// whose way in brings an interstitial is heard under the advert, and then the game falls silent.

#include "support/WindowTest.h"

#include "frame/SoundManager.h"

#include <SDL_mixer.h>

#include <atomic>
#include <cstdlib>

namespace {

using namespace testkit;

/// The loudest sample of the mixer's output since the last reset, and how many buffers it mixed.
std::atomic<int> peak{0};
std::atomic<int> buffers{0};

void listen(void* /*unused*/, Uint8* stream, int len) {
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    int loudest = 0;
    for (int i = 0; i < len / 2; ++i) {
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    }
    peak = std::max(peak.load(), loudest);
    ++buffers;
}

/// The loudest sample of the next few buffers the device mixes, after the ones under way (which
/// may hold sound from before the last change). The audio thread mixes in real time: this waits
/// for it, up to a few seconds.
int loudestOfNextBuffers(app::WindowFrontEnd& frontEnd) {
    auto waitFor = [&](int n) {
        const int until = buffers + n;
        for (int i = 0; i < 400 && buffers < until; ++i) {
            frontEnd.frame();
            SDL_Delay(5);
        }
        return buffers >= until;
    };
    EXPECT_TRUE(waitFor(2)) << "the dummy driver mixes";
    peak = 0;
    EXPECT_TRUE(waitFor(4));
    return peak;
}

class GrownUpsSoundTest : public ::testing::Test {
protected:
    app::WindowSetup gameSetup() {
        app::WindowSetup s = setupFor(data.path());
        s.options.scenesDir = testkit::game() / "scenes";
        s.options.assetsDir = testkit::game() / "assets";
        s.sound = true;
        return s;
    }
    /// A game in the house, with the mixer's output heard by `listen`.
    std::unique_ptr<app::WindowFrontEnd> houseGame() {
        auto frontEnd = std::make_unique<app::WindowFrontEnd>(gameSetup());
        EXPECT_TRUE(frontEnd->mixer() != nullptr && frontEnd->mixer()->open());
        Mix_SetPostMix(listen, nullptr);
        EXPECT_TRUE(frontEnd->engine().loadScene("house"));
        return frontEnd;
    }
    TempDir data{"grown-ups-sound"};
};

TEST_F(GrownUpsSoundTest, SwitchedOffIsSilenceInTheMixersOutputAndStaysOffAfterARestart) {
    {
        auto game = houseGame();
        host::Engine& engine = game->engine();
        EXPECT_GT(loudestOfNextBuffers(*game), 100) << "the house's tune plays";

        frame::SoundManager::setSwitch(engine, frame::SoundManager::kMusicKey, false);
        frame::SoundManager::setSwitch(engine, frame::SoundManager::kSoundsKey, false);
        EXPECT_EQ(loudestOfNextBuffers(*game), 0) << "music off: silence at once";
        EXPECT_TRUE(game->mixer()->sourcePlaying(engine.find("SoundManager")->get<host::AudioSource>()))
            << "the tune plays on unheard, to come back where it has got to";

        engine.find("Canvas/Sounds/pop")->get<host::AudioSource>().playOneShot();
        EXPECT_EQ(game->mixer()->playingOneShots(), 0) << "sounds off: no one-shot starts";
        EXPECT_EQ(loudestOfNextBuffers(*game), 0);
        Mix_SetPostMix(nullptr, nullptr);
    }
    {
        auto game = houseGame();
        host::Engine& engine = game->engine();
        EXPECT_EQ(loudestOfNextBuffers(*game), 0) << "the same data folder: silent from the start";

        frame::SoundManager::setSwitch(engine, frame::SoundManager::kMusicKey, true);
        EXPECT_GT(loudestOfNextBuffers(*game), 100) << "the music is back";
        engine.find("Canvas/Sounds/pop")->get<host::AudioSource>().playOneShot();
        EXPECT_EQ(game->mixer()->playingOneShots(), 0) << "the sounds are still off";
        Mix_SetPostMix(nullptr, nullptr);
    }
}

TEST_F(GrownUpsSoundTest, ThePressThatBringsAnAdvertIsHeardUnderIt) {
    auto game = std::make_unique<app::WindowFrontEnd>(gameSetup());
    ASSERT_TRUE(game->mixer() != nullptr && game->mixer()->open());
    host::Engine& engine = game->engine();
    ASSERT_TRUE(engine.loadScene("Menu"));
    frame::SoundManager::setSwitch(engine, frame::SoundManager::kMusicKey, false);
    for (int i = 0; i < 6 * host::Engine::kFramesPerSecond; ++i) {
        game->frame(); // the adverts load; the app-open one comes up and is closed
        if (engine.ads().screen().fullScreen && engine.ads().fullScreenSettled()) {
            engine.ads().closeShown();
        }
    }
    ASSERT_TRUE(engine.loadScene("Selection"));
    game->frame();
    Mix_SetPostMix(listen, nullptr);
    ASSERT_EQ(loudestOfNextBuffers(*game), 0) << "the music is off and nothing else plays";

    // The device mixes nothing while the press and its frame run, as when the frame is quick: what
    // is heard is what the mixer lets play once the advert is up.
    constexpr SDL_AudioDeviceID kDevices = 8; // SDL numbers the devices it opens from 1
    for (SDL_AudioDeviceID id = 1; id <= kDevices; ++id) {
        SDL_LockAudioDevice(id);
    }
    peak = 0;
    engine.input().tap({730, 200}); // the map's Cafe, whose way in shows an interstitial
    game->frame();
    for (SDL_AudioDeviceID id = 1; id <= kDevices; ++id) {
        SDL_UnlockAudioDevice(id);
    }
    ASSERT_TRUE(engine.ads().screen().fullScreen) << "the interstitial is up";
    const int until = buffers + 6; // the click lasts a twentieth of a second: two or three buffers
    for (int i = 0; i < 400 && buffers < until; ++i) {
        game->frame();
        SDL_Delay(5);
    }
    EXPECT_GT(peak.load(), 100) << "the press's click is heard under it";
    EXPECT_EQ(loudestOfNextBuffers(*game), 0) << "and then the game is silent";
    Mix_SetPostMix(nullptr, nullptr);
}

} // namespace
