// The dress-up screen: category buttons show one category object, item buttons put on one member
// of a group (a shirt in both shirt sets), and nothing else ever changes. The scene is
// tests/fixtures/scenes/props2_dressup.json: every wired object starts active, every group has
// one member past its group size, and every button of the screen exists, with a few lookalikes.

#include "characters/CharacterSelection.h"
#include "host/internal/Engine.h"
#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using characters::CharacterSelection;
using host::Object;

/// The fixture's objects per wired field: a group's member K is "PREFIX" K.
struct FixtureGroup {
    const char* field;
    const char* prefix;
    int members; ///< in the fixture: one past the group size
};
const FixtureGroup kGroups[] = {
    {"shirt", "tee", 19}, {"shirtsitting", "seated", 19}, {"expression", "face", 6}, {"glasses", "specs", 11},
    {"hat", "cap", 12},
};
const char* const kIcons[] = {"ExpressionIcon", "ShirtIcon",   "PantIcon",
                              "ShoesIcon",      "GlassesIcon", "HatIcon"};

using Flags = std::map<std::string, bool>; // object path -> own active flag

class CharacterSelectionTest : public testkit::SceneTest {
protected:
    CharacterSelectionTest() : SceneTest("props2_dressup") {}

    CharacterSelection& screen() { return *at("Screen").findScript<CharacterSelection>(); }
    void press(const std::string& button) { engine().input().press(at("Canvas/Buttons/" + button)); }

    /// The flags of every wired object, members past the group sizes included.
    Flags flags() {
        Flags f;
        for (const char* icon : kIcons) {
            f[std::string("Canvas/Icons/") + icon] = at(std::string("Canvas/Icons/") + icon).activeSelf();
        }
        for (const auto& g : kGroups) {
            for (int k = 0; k < g.members; ++k) {
                const std::string path = member(g.field, k);
                f[path] = at(path).activeSelf();
            }
        }
        return f;
    }
    static std::string member(const std::string& field, int k) {
        for (const auto& g : kGroups) {
            if (field == g.field) {
                return "Canvas/" + field + "/" + g.prefix + std::to_string(k);
            }
        }
        throw std::runtime_error("no group " + field);
    }
    static std::string icon(const std::string& name) { return "Canvas/Icons/" + name; }
};

/// What one press from the all-active start must leave: the listed groups with only member CHOSEN
/// of their first SIZE members on, or the six icons with only ICON on.
struct Press {
    std::string button;
    std::string icon;                ///< a category press: the icon left on
    std::vector<std::string> groups; ///< an item press: the groups it switches
    int size = 0;
    int chosen = 0;
};

std::vector<Press> everyButton() {
    std::vector<Press> presses = {
        {"expression icon", "ExpressionIcon", {}},
        {"shirt icon", "ShirtIcon", {}},
        {"pant icon", "PantIcon", {}},
        {"shoes icon", "ShoesIcon", {}},
        {"glasses icon", "GlassesIcon", {}},
        {"hat icon", "HatIcon", {}},
        {"normal", "", {"expression"}, 5, 0},
        {"smile", "", {"expression"}, 5, 1},
        {"shock", "", {"expression"}, 5, 2},
        {"angry", "", {"expression"}, 5, 3},
        {"sad", "", {"expression"}, 5, 4},
    };
    for (int n = 1; n <= 18; ++n) {
        presses.push_back({"shirt" + std::to_string(n), "", {"shirt", "shirtsitting"}, 18, n - 1});
    }
    for (int n = 1; n <= 10; ++n) {
        presses.push_back({"glasses" + std::to_string(n), "", {"glasses"}, 10, n - 1});
    }
    for (int n = 1; n <= 11; ++n) {
        presses.push_back({"hat" + std::to_string(n), "", {"hat"}, 11, n - 1});
    }
    return presses;
}

TEST_F(CharacterSelectionTest, EachButtonSwitchesItsRowAndNothingElse) {
    for (const Press& p : everyButton()) {
        SCOPED_TRACE(p.button);
        ASSERT_TRUE(engine().loadScene("props2_dressup"));
        Flags want = flags();
        if (!p.icon.empty()) {
            for (const char* i : kIcons) {
                want[icon(i)] = p.icon == i;
            }
        }
        for (const auto& g : p.groups) {
            for (int k = 0; k < p.size; ++k) {
                want[member(g, k)] = k == p.chosen;
            }
        }
        press(p.button);
        EXPECT_EQ(flags(), want);
    }
    EXPECT_TRUE(engine().log().takeUnread().empty());
}

TEST_F(CharacterSelectionTest, NamesOutsideTheTablesChangeNothing) {
    press("smile"); // a state that is not the scene's own, so a stray press would show
    press("hat icon");
    const Flags before = flags();
    for (const char* name : {"Smile", "Shirt5", "shirt19", "shirt0", "hat12", "glasses05"}) {
        SCOPED_TRACE(name);
        press(name);
        EXPECT_EQ(flags(), before);
    }
}

TEST_F(CharacterSelectionTest, LaterPressesInAGroupReplaceEarlierOnes) {
    press("smile");
    press("sad");
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(at(member("expression", k)).activeSelf(), k == 4) << k;
    }
    press("shirt5");
    press("hat11");
    const Flags once = flags();
    press("hat11");
    press("shirt5");
    EXPECT_EQ(flags(), once);
    EXPECT_TRUE(at(member("shirt", 4)).activeSelf());
    EXPECT_TRUE(at(member("shirtsitting", 4)).activeSelf());
    EXPECT_TRUE(at(member("hat", 10)).activeSelf());
    EXPECT_TRUE(at(member("hat", 11)).activeSelf()); // past the group: the scene's flag
}

TEST_F(CharacterSelectionTest, APressWithNothingSelectedFaultsBeforeAnyChange) {
    const Flags before = flags();
    engine().input().clearSelected();
    engine().callMethod(screen(), "OnBtnCLick");
    EXPECT_EQ(flags(), before);
    EXPECT_EQ(engine().log().takeUnread(),
              std::vector<std::string>{"Fault in CharacterSelection.OnBtnCLick: no object is selected"});
}

TEST_F(CharacterSelectionTest, AShortShirtArrayStopsThePressWhereItEnds) {
    // Ten shirts wired: the press switches them, faults at member 10 and never reaches the
    // sitting set.
    std::vector<Object*> ten;
    for (int k = 0; k < 10; ++k) {
        ten.push_back(&at(member("shirt", k)));
    }
    screen().shirt.assign(ten);
    const Flags before = flags();
    press("shirt3");
    Flags want = before;
    for (int k = 0; k < 10; ++k) {
        want[member("shirt", k)] = k == 2;
    }
    EXPECT_EQ(flags(), want);
    EXPECT_EQ(engine().log().takeUnread(),
              std::vector<std::string>{
                  "Fault in CharacterSelection.OnBtnCLick: shirt[10] is beyond the end (10 members)"});
}

TEST_F(CharacterSelectionTest, AnEmptyCategoryReferenceStopsThePressThere) {
    screen().GlassesIcon.set(nullptr);
    at(icon("HatIcon")).setActive(false);
    press("hat icon");
    // The icons before the empty one are switched; the pressed one, after it, is never reached.
    EXPECT_FALSE(at(icon("ExpressionIcon")).activeSelf());
    EXPECT_FALSE(at(icon("ShoesIcon")).activeSelf());
    EXPECT_FALSE(at(icon("HatIcon")).activeSelf());
    EXPECT_TRUE(at(icon("GlassesIcon")).activeSelf());
    EXPECT_EQ(engine().log().takeUnread(),
              std::vector<std::string>{"Fault in CharacterSelection.OnBtnCLick: GlassesIcon is empty"});
}

} // namespace
