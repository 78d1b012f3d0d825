// The sounds of a child's actions, played through the sound manager's source: a character picked
// up, let go and landed on a place, a list opened and closed by its animations, a place chosen.
// The scene is tests/fixtures/scenes/frame_hands.json: the characters' fixture scene with
// a sound manager ("Music"), Boy1 carrying the action sounds, a "List" and a location "Tile".

#include "frame/ActionSound.h"
#include "characters/Character.h"
#include "support/SceneTest.h"

namespace {

class ActionSoundTest : public testkit::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        load("frame_hands");
    }
    /// One-shots played so far on the sound manager's source.
    int sounds() { return at("Music").get<host::AudioSource>().oneShots; }
};

TEST_F(ActionSoundTest, ACharacterSoundsWhenPickedUpLetGoAndLandedOnAPlace) {
    const host::Vec2 p = screenOf(-5, 0);
    ASSERT_TRUE(engine().input().beginDrag(0, at("Boy1"), p));
    EXPECT_EQ(sounds(), 1);
    engine().input().pointerMove(0, p);
    EXPECT_EQ(sounds(), 1) << "carrying is quiet";
    engine().input().pointerUp(0);
    EXPECT_EQ(sounds(), 2);

    touch("Boy1", "chair1");
    ASSERT_EQ(at("Boy1").parent(), &at("chair1"));
    EXPECT_EQ(sounds(), 3);

    // Touching what seats nobody, or the layer it lies on, is quiet.
    touch("Boy1", "rail");
    touch("Boy1", "layer");
    EXPECT_EQ(sounds(), 3);
    EXPECT_TRUE(log().empty());
}

TEST_F(ActionSoundTest, ACharacterThatCannotBeDraggedMakesNoSound) {
    script<characters::Character>("Boy1").setEnabled(false); // as on the skis
    const host::Vec2 p = screenOf(-5, 0);
    engine().input().beginDrag(0, at("Boy1"), p);
    engine().input().pointerUp(0);
    EXPECT_EQ(sounds(), 0);
}

TEST_F(ActionSoundTest, AListSoundsAsItOpensAndClosesAndAChosenPlaceSounds) {
    at("List").get<host::Animator>().play("grid1");
    frames(1);
    EXPECT_EQ(sounds(), 1);
    frames(30);
    EXPECT_EQ(sounds(), 1) << "once per opening";
    at("List").get<host::Animator>().play("grid2");
    frames(1);
    EXPECT_EQ(sounds(), 2);

    engine().input().press(at("Tile"));
    EXPECT_EQ(sounds(), 3);
}

TEST_F(ActionSoundTest, WithoutASoundManagerNothingPlaysAndNothingFaults) {
    engine().destroy(at("Music"));
    engine().input().press(at("Tile"));
    at("List").get<host::Animator>().play("grid1");
    frames(1);
    EXPECT_TRUE(log().empty());
}

} // namespace
