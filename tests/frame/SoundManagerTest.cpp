// One sound manager for the whole run: the first is kept, later copies destroy themselves, and its
// music goes on across scene loads.

#include "frame/SoundManager.h"
#include "host/internal/Engine.h"

#include "support/SceneTest.h"

#include <gtest/gtest.h>

namespace {

// A scene with a sound manager object; SOUND is its name, so the two copies can be told apart.
std::string scene(const std::string& sound) {
    return R"({"objects": [
      {"name": ")" +
           sound +
           R"(", "components": {"audio": {"clip": "sounds/tune.wav", "loop": true, "playOnAwake": true}},
       "scripts": [{"class": "SoundManager", "fields": {"Background": ".", "eating": "sounds/pop.wav"}}]},
      {"name": "Room"}
    ]})";
}

class SoundManagerTest : public testkit::SceneTest {
protected:
    void load(const std::string& name, const std::string& text) { loadText(text, name); }
};

TEST_F(SoundManagerTest, TheFirstIsKeptAndLaterCopiesDestroyThemselves) {
    load("one", scene("Music"));
    host::Object* music = engine().find("Music");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(engine().isKept(*music));
    EXPECT_EQ(frame::SoundManager::instance(engine()), music->findScript<frame::SoundManager>());
    frames(30);

    load("two", scene("Copy"));
    EXPECT_EQ(engine().find("Copy"), nullptr);
    EXPECT_NE(engine().find("Room"), nullptr);
    ASSERT_EQ(engine().find("Music"), music);
    // The kept music was never stopped or restarted.
    EXPECT_TRUE(music->get<host::AudioSource>().playing);
    EXPECT_EQ(music->get<host::AudioSource>().plays, 1);

    load("one", scene("Music")); // back to the first scene: its new copy goes too
    int managers = 0;
    engine().forEachObject([&](host::Object& o) { managers += o.findScript<frame::SoundManager>() ? 1 : 0; });
    EXPECT_EQ(managers, 1);
    EXPECT_EQ(engine().find("Music"), music);
}

TEST_F(SoundManagerTest, OneShotsLayerOnTheOwnSourceAndSettersReachTheMusic) {
    load("one", scene("Music"));
    auto* sm = frame::SoundManager::instance(engine());
    sm->PlayEatSound();
    sm->PlayEatSound();
    sm->PlayClickSound(); // its clip is not wired: a request that sounds nothing
    host::AudioSource& source = engine().find("Music")->get<host::AudioSource>();
    EXPECT_EQ(source.oneShots, 3);
    EXPECT_TRUE(source.playing);
    sm->SetBackgroundMusicVolume(0.25);
    sm->SetBackgroundMusicPitch(1.5);
    EXPECT_DOUBLE_EQ(source.volume, 0.25);
    EXPECT_DOUBLE_EQ(source.pitch, 1.5);
}

TEST_F(SoundManagerTest, InstanceFindsALiveManagerOrStaysEmpty) {
    load("quiet", R"({"objects": [{"name": "Room"}]})");
    EXPECT_EQ(frame::SoundManager::instance(engine()), nullptr);
}

TEST_F(SoundManagerTest, AnObjectWithoutASourceFaultsOnPlay) {
    load("mute", R"({"objects": [{"name": "Mute", "scripts": [{"class": "SoundManager"}]}]})");
    auto* sm = frame::SoundManager::instance(engine());
    ASSERT_NE(sm, nullptr);
    EXPECT_TRUE(engine().callMethod(*sm, "PlayEatSound"));
    EXPECT_EQ(engine().log().lines().back(), "Fault in SoundManager.PlayEatSound: Mute has no audio source");
}

} // namespace
