// Plant, balloon and fountain buttons: a plant plays its effect and sound, a balloon hides for 5
// seconds with an effect and a sound, and the fountain button "Button" steps the statue and its
// water through four variants with the lights on, then switches all off. The scene is
// tests/fixtures/scenes/props2_fountain.json: variant 3 shows at load with the lights off, and a
// button "Other" is bound to the fountain's handler.

#include "props/Particles.h"
#include "host/Registry.h"
#include "host/internal/Engine.h"

#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::Object;

class ParticlesTest : public testkit::SceneTest {
protected:
    ParticlesTest() : SceneTest("props2_fountain") {}

    props::Particles& fountain() { return *at("Canvas/Button").findScript<props::Particles>(); }
    void press(const std::string& name) { engine().input().press(at("Canvas/" + name)); }
    /// The variant shown: "statues/water/lights" as 0 (hidden) or 1 (shown) per member.
    std::string shown() {
        std::string s;
        for (int i = 1; i <= 4; ++i) {
            s += at("Canvas/Statues/statue" + std::to_string(i)).activeSelf() ? '1' : '0';
        }
        s += '/';
        for (int i = 1; i <= 4; ++i) {
            s += at("Canvas/Water/water" + std::to_string(i)).activeSelf() ? '1' : '0';
        }
        return s + '/' + (at("Canvas/Lights").activeSelf() ? '1' : '0');
    }
};

TEST_F(ParticlesTest, APlantPlaysItsEffectAndSound) {
    press("Plant");
    press("Plant");
    Object& plant = at("Canvas/Plant");
    EXPECT_TRUE(plant.get<host::Particles>().playing);
    EXPECT_EQ(plant.get<host::Particles>().plays, 2);
    EXPECT_EQ(plant.get<host::AudioSource>().plays, 2);
    EXPECT_TRUE(plant.get<host::Image>().enabled);
}

TEST_F(ParticlesTest, ABalloonPopsAndIsBackFiveSecondsLater) {
    Object& balloon = at("Canvas/Balloon");
    press("Balloon");
    EXPECT_FALSE(balloon.get<host::Image>().enabled);
    EXPECT_TRUE(balloon.get<host::Particles>().playing);
    EXPECT_EQ(balloon.get<host::AudioSource>().plays, 1);
    runUntil(4.9);
    EXPECT_FALSE(balloon.get<host::Image>().enabled);
    runUntil(5);
    EXPECT_TRUE(balloon.get<host::Image>().enabled);

    // Each press schedules its own return: pressed again while hidden, the balloon is back 5 seconds
    // after the earlier press.
    press("Balloon");
    runUntil(7);
    press("Balloon");
    runUntil(9.9);
    EXPECT_FALSE(balloon.get<host::Image>().enabled);
    runUntil(10);
    EXPECT_TRUE(balloon.get<host::Image>().enabled);
    EXPECT_EQ(balloon.get<host::AudioSource>().plays, 3);
}

TEST_F(ParticlesTest, TheFountainCyclesThroughFourVariantsAndOff) {
    EXPECT_EQ(shown(), "0010/0010/0");
    const std::vector<std::pair<std::string, int>> presses = {
        {"1000/1000/1", 1}, {"0100/0100/1", 2}, {"0010/0010/1", 3}, {"0001/0001/1", 4},
        {"0000/0000/0", 0}, {"1000/1000/1", 1}, {"0100/0100/1", 2},
    };
    for (std::size_t i = 0; i < presses.size(); ++i) {
        SCOPED_TRACE("press " + std::to_string(i + 1));
        press("Button");
        EXPECT_EQ(shown(), presses[i].first);
        EXPECT_EQ(fountain().count, presses[i].second);
    }
}

TEST_F(ParticlesTest, OnlyAPressOfButtonCounts) {
    press("Button");
    press("Other");
    EXPECT_EQ(fountain().count, 1);
    EXPECT_EQ(shown(), "1000/1000/1");

    engine().input().clearSelected();
    engine().callMethod(fountain(), "OnBtnCLick");
    EXPECT_EQ(fountain().count, 1);
    EXPECT_TRUE(engine().log().takeUnread().empty()); // nothing selected: nothing, not a fault
}

TEST_F(ParticlesTest, FaultsStopTheHandlerWhereTheyHappen) {
    // Three statues wired: the press counts, switches them, and stops before the water.
    fountain().statue.assign(
        {&at("Canvas/Statues/statue1"), &at("Canvas/Statues/statue2"), &at("Canvas/Statues/statue3")});
    press("Button");
    EXPECT_EQ(fountain().count, 1);
    EXPECT_EQ(shown(), "1000/0010/0");

    // A plant without its effect plays no sound; a balloon without a picture does nothing.
    at("Canvas/Plant").findScript<props::Particles>()->particle.set(nullptr);
    press("Plant");
    EXPECT_EQ(at("Canvas/Plant").get<host::AudioSource>().plays, 0);
    auto bare = std::make_shared<Object>("bare balloon");
    bare->add<host::Particles>().playOnAwake = false;
    auto script = host::Registry::instance().find("Particles")->create();
    auto& balloon = static_cast<props::Particles&>(*script);
    bare->attach(script);
    Object& noPicture = engine().addRoot(bare);
    balloon.particle.set(&noPicture);
    engine().callMethod(balloon, "OnBtnballoon");
    EXPECT_EQ(noPicture.get<host::Particles>().plays, 0);

    EXPECT_EQ(
        engine().log().takeUnread(),
        (std::vector<std::string>{"Fault in Particles.OnBtnCLick: statue[3] is beyond the end (3 members)",
                                  "Fault in Particles.OnBtnPlant: particle is empty",
                                  "Fault in Particles.OnBtnballoon: bare balloon has no image"}));
}

} // namespace
