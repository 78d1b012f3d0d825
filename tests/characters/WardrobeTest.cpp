// A group of clothes put on by choice buttons: the pressed choice's piece is worn, every other
// piece of its group comes off, and a press on anything else changes nothing.

#include "characters/Wardrobe.h"
#include "host/internal/Engine.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

namespace {

// The two lists pair up by position: choice2 belongs to worn2. Only worn1 is on at the start.
// "elsewhere" calls the same PutOn but is absent from the choices, so its press reaches the script
// and must be ignored there.
constexpr const char* kScene = R"({"objects": [
  {"name": "Figure", "children": [
    {"name": "worn1"}, {"name": "worn2", "active": false}, {"name": "worn3", "active": false}]},
  {"name": "Panel",
   "scripts": [{"class": "Wardrobe", "fields": {
     "choices": ["Panel/choice1", "Panel/choice2", "Panel/choice3"],
     "worn": ["Figure/worn1", "Figure/worn2", "Figure/worn3"]}}],
   "children": [
     {"name": "choice1", "components": {"image": {"size": [1, 1]}, "button": {"onClick": [
       {"object": "Panel", "script": "Wardrobe", "method": "PutOn"}]}}},
     {"name": "choice2", "components": {"image": {"size": [1, 1]}, "button": {"onClick": [
       {"object": "Panel", "script": "Wardrobe", "method": "PutOn"}]}}},
     {"name": "choice3", "components": {"image": {"size": [1, 1]}, "button": {"onClick": [
       {"object": "Panel", "script": "Wardrobe", "method": "PutOn"}]}}},
     {"name": "elsewhere", "components": {"image": {"size": [1, 1]}, "button": {"onClick": [
       {"object": "Panel", "script": "Wardrobe", "method": "PutOn"}]}}}]}
]})";

class WardrobeTest : public testkit::SceneTest {
protected:
    void SetUp() override { loadText(kScene); }
    // Listed in the order of the script's "worn" field, so position i answers to choice i + 1.
    [[nodiscard]] std::vector<bool> worn() const {
        return {shown("Figure/worn1"), shown("Figure/worn2"), shown("Figure/worn3")};
    }
};

TEST_F(WardrobeTest, AChoicePutsOnItsOwnPieceAndTakesOffTheRest) {
    struct Case {
        const char* press;
        std::vector<bool> after;
    };
    // The rows run on in one scene, each starting from what the one before left. So "elsewhere"
    // must keep worn2, put on by the row above it, rather than return to the opening state.
    const Case cases[] = {
        {"Panel/choice3", {false, false, true}},
        {"Panel/choice3", {false, false, true}}, // again: nothing changes
        {"Panel/choice2", {false, true, false}},
        {"Panel/elsewhere", {false, true, false}}, // not one of its choices
        {"Panel/choice1", {true, false, false}},
    };
    for (const Case& c : cases) {
        engine().press(at(c.press));
        EXPECT_EQ(worn(), c.after) << "after " << c.press;
    }
    EXPECT_TRUE(log().empty());
}

// PutOn gets no argument and goes by the input's selected object. Clearing that and sending the
// message directly gives a call with no button behind it, and worn1 stays on as at the start.
TEST_F(WardrobeTest, ACallWithNothingSelectedChangesNothing) {
    engine().input().clearSelected();
    at("Panel").sendMessage("PutOn");
    EXPECT_EQ(worn(), (std::vector<bool>{true, false, false}));
}

} // namespace
