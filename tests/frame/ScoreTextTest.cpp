// The score display: the run's score after a space, redrawn every frame, kept across scenes.

#include "frame/ScoreText.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* const kDisplay =
    R"({"objects": [{"name": "Score", "components": {"text": {}}, "scripts": [{"class": "ScoreText"}]}]})";

class ScoreTextTest : public testkit::SceneTest {
protected:
    void SetUp() override { loadText(kDisplay); }
    std::string shown() const { return at("Score").get<host::Text>().text; }
    // The score belongs to the class within the engine, not to the script on "Score". The returned
    // reference lets a test change it between frames, and loading another scene leaves it as it
    // was.
    std::int32_t& score() { return engine().classWide<frame::ScoreText>().scorevalue; }
};

TEST_F(ScoreTextTest, ShowsTheScoreFromTheFirstFrameAndEachPointAtTheNext) {
    frames(1);
    // The space in front is part of the drawn text, so the comparison includes it.
    EXPECT_EQ(shown(), " 0");
    score() = 12;
    EXPECT_EQ(shown(), " 0") << "not before the next frame";
    frames(1);
    EXPECT_EQ(shown(), " 12");
}

TEST_F(ScoreTextTest, TheScoreOutlivesTheScene) {
    score() = 3;
    loadText(kDisplay, "again");
    frames(1);
    EXPECT_EQ(shown(), " 3");
}

TEST_F(ScoreTextTest, ADisplayWithoutATextFaultsAndShowsNothing) {
    // This replaces the scene from SetUp before a frame has run, so both log lines come from the
    // two updates of the display without a text.
    loadText(R"({"objects": [{"name": "Score", "scripts": [{"class": "ScoreText"}]}]})");
    frames(2);
    EXPECT_EQ(log(), (std::vector<std::string>{"Fault in ScoreText.Update: Score has no text",
                                               "Fault in ScoreText.Update: Score has no text"}))
        << "once a frame";
}

} // namespace
