#pragma once

// The food and drink fixture: tests/fixtures/scenes/props_food.json holds the taps, "Button" and
// "cake wrap" on one row, the food floating above them, the jug with its four contents, the fruit
// above it, four glasses of four fills each on the bottom row, and a "Broken" group of a glass and
// a jug whose wiring lacks something.

#include "support/SceneTest.h"

#include <string>
#include <vector>

namespace propstest {

constexpr double kCanvas = 135; // canvas units per world unit

const std::vector<std::string> kContents = {"banana juice", "apple juice", "blueberry juice", "fourth"};

class FoodAndDrinkTest : public testkit::SceneTest {
protected:
    FoodAndDrinkTest() : SceneTest("props_food") {}

    /// Which of the glass's juices are shown: mango, grapes, apple.
    std::vector<bool> glassJuices() {
        return {at("mango drink").activeSelf(), at("grape drink").activeSelf(),
                at("apple drink").activeSelf()};
    }
    /// Which of the four contents of HOLDER (the jug or a glass) are shown.
    std::vector<bool> contents(const std::string& holder) {
        std::vector<bool> shown;
        for (const auto& c : kContents) {
            shown.push_back(at(holder + "/" + c).activeSelf());
        }
        return shown;
    }
    void fill(const std::string& holder, const std::vector<bool>& shown) {
        for (std::size_t i = 0; i < kContents.size(); ++i) {
            at(holder + "/" + kContents[i]).setActive(shown[i]);
        }
    }
};

} // namespace propstest
