// Scenery that answers a press: it turns to and fro for half a second, dying away, with one sound
// through the sound manager, and comes back to rest exactly where it stood, whatever interrupts it.

#include "frame/Wiggle.h"
#include "host/internal/Engine.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using frame::Wiggle;

// The snowman rests at 10 degrees, not 0, so a wiggle that ended by clearing the rotation would
// fail the tests.
constexpr const char* kScene = R"({"objects": [
  {"name": "SoundManager", "components": {"audio": {}}, "scripts": [{"class": "SoundManager"}]},
  {"name": "snowman", "rotation": [0, 0, 10],
   "components": {"image": {"size": [1, 1]}, "button": {"onClick": [
     {"object": ".", "script": "Wiggle", "method": "Press"}]}},
   "scripts": [{"class": "Wiggle", "fields": {"sound": "sounds/click.wav"}}]}
]})";

class WiggleTest : public testkit::SceneTest {
protected:
    void SetUp() override { loadText(kScene); }
    [[nodiscard]] double turn() const { return at("snowman").localRotation().z; }
    [[nodiscard]] int sounds() const { return at("SoundManager").get<host::AudioSource>().oneShots; }
};

TEST_F(WiggleTest, APressWigglesWithOneSoundAndComesBackToRest) {
    engine().press(at("snowman"));
    EXPECT_EQ(sounds(), 1);
    double widest = 0;
    // Half a second is 30 frames, so these 29 stop one frame short of the end and the wiggle is
    // still on afterwards.
    for (int i = 0; i < framesOf(Wiggle::kSeconds) - 1; ++i) {
        frames(1);
        widest = std::max(widest, std::abs(turn() - 10));
    }
    EXPECT_GT(widest, 3) << "a turn a child sees";
    EXPECT_LE(widest, Wiggle::kDegrees);
    EXPECT_TRUE(script<Wiggle>("snowman").wiggling());
    step(0.1);
    EXPECT_FALSE(script<Wiggle>("snowman").wiggling());
    // The comparison is exact: a small remainder of the last swing would fail here.
    EXPECT_EQ(turn(), 10) << "exactly where it stood";
}

TEST_F(WiggleTest, APressDuringAWiggleStartsItAgainFromTheSameRest) {
    engine().press(at("snowman"));
    step(0.1);
    // The second press has to find the snowman off its rest, or the test could not tell a kept
    // rest from one taken anew.
    ASSERT_NE(turn(), 10);
    engine().press(at("snowman"));
    EXPECT_EQ(sounds(), 2);
    // This ends 0.55 s after the first press but 0.45 s after the second, so a wiggle still
    // running must have been restarted.
    step(Wiggle::kSeconds - 0.05);
    EXPECT_TRUE(script<Wiggle>("snowman").wiggling()) << "the second press began it again";
    step(0.1);
    EXPECT_EQ(turn(), 10);
}

TEST_F(WiggleTest, HiddenMidWiggleItShowsAgainAtRest) {
    engine().press(at("snowman"));
    step(0.1);
    at("snowman").setActive(false);
    // No frame has run since the hiding, so setActive itself must put the rest back.
    EXPECT_EQ(turn(), 10);
    at("snowman").setActive(true);
    step(1);
    EXPECT_EQ(turn(), 10);
}

} // namespace
