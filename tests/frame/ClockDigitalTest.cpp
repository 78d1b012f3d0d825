// The digital clock: the phone's local time as HH:MM:SS, two digits each, rewritten every frame.

#include "frame/ClockDigital.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ClockDigitalTest : public testkit::SceneTest {
protected:
    void SetUp() override {
        loadText(
            R"({"objects": [{"name": "Clock", "components": {"text": {}}, "scripts": [{"class": "ClockDigital"}]}]})");
    }
    // Takes no name and hides the fixture's shown(name), which tells whether an object is visible;
    // here it is the text on the clock.
    std::string shown() const { return at("Clock").get<host::Text>().text; }
};

TEST_F(ClockDigitalTest, ShowsTheLocalTimeInTwoDigitsEachAndFollowsIt) {
    struct Row {
        host::TimeOfDay set;
        double after; ///< seconds of play
        const char* shows;
    };
    const Row rows[] = {
        {{7, 5, 9}, 0, "07:05:09"},
        {{12, 0, 0}, 0, "12:00:00"},
        {{23, 59, 58}, 2, "00:00:00"}, // over midnight
        {{9, 59, 59}, 1, "10:00:00"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        engine().headlessPlatform()->setClock(row.set);
        // The extra frame lets the script write the time just set, even when no play time follows.
        // For 23:59:58, two more seconds of frames carry the clock over to 00:00:00.
        frames(1 + framesOf(row.after));
        EXPECT_EQ(shown(), row.shows);
    }
}

// Called on the class, without a scene. The padding only fills up to two digits and never cuts, so
// 123 stays whole.
TEST_F(ClockDigitalTest, LeadingZeroPadsToTwoDigitsAndKeepsLongerNumbers) {
    EXPECT_EQ(frame::ClockDigital::LeadingZero(0), "00");
    EXPECT_EQ(frame::ClockDigital::LeadingZero(7), "07");
    EXPECT_EQ(frame::ClockDigital::LeadingZero(42), "42");
    EXPECT_EQ(frame::ClockDigital::LeadingZero(123), "123");
}

} // namespace
