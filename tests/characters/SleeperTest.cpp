// Everyone sleeps as themselves: a kid put to bed shows its own sleeping face on the pillow, drawn
// over the blanket, and is awake again once carried out of bed. The scene is the game's hospital.

#include "characters/Sleeper.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using testkit::drawn;
using testkit::ViewRect;

class SleeperTest : public testkit::SceneTest {
protected:
    SleeperTest() : SceneTest("hospital", "../../scenes") {}

    /// True when the middle of what a child sees of INNER lies on what it sees of OUTER.
    bool seenOn(const std::string& inner, const std::string& outer) {
        const ViewRect i = drawn(at(inner));
        const ViewRect o = drawn(at(outer));
        return i.middleX() >= o.x0 && i.middleX() <= o.x1 && i.middleY() >= o.y0 && i.middleY() <= o.y1;
    }
};

TEST_F(SleeperTest, AKidInBedShowsItsSleepingFaceOverTheBlanket) {
    for (const auto& [kid, bed, blanket] :
         {std::tuple{"Boy1", "bedch1", "blanket1"}, std::tuple{"girl1", "bedch2", "blanket2"}}) {
        SCOPED_TRACE(bed);
        const std::string face = std::string(kid) + "/asleep";
        EXPECT_FALSE(shown(face)) << "awake before bed";
        dropOn(kid, bed);
        step(1.5);
        ASSERT_EQ(at(kid).parent(), &at(bed));
        EXPECT_TRUE(shown(face));
        EXPECT_TRUE(shown(blanket));
        EXPECT_TRUE(seenOn(face, blanket)) << "the face lies on the blanket's pillow";
        EXPECT_GT(at(bed).siblingIndex(), at(blanket).siblingIndex())
            << "the sleeper is drawn over the blanket";
    }
}

TEST_F(SleeperTest, CarriedOutOfBedTheKidIsAwakeAgain) {
    dropOn("Boy1", "bedch1");
    step(1.5);
    ASSERT_TRUE(shown("Boy1/asleep"));
    drop("Boy1", 1, -2);
    step(1.5);
    EXPECT_FALSE(shown("Boy1/asleep"));
    EXPECT_FALSE(shown("blanket1"));
}

TEST_F(SleeperTest, AKidOnAChairStaysAwake) {
    dropOn("Boy1", "chair1");
    step(1.5);
    ASSERT_EQ(at("Boy1").parent(), &at("chair1"));
    EXPECT_FALSE(shown("Boy1/asleep"));
}

} // namespace
