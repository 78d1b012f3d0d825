// Room buttons: every row of the press table on the objects of one instance, the toggles sharing
// its counter, the penguin cycle, the rod and the printer, the popcorn machine, the fish frying
// in the pan, the lifts leaving the location, and the faults of unwired rows. The scenes are in
// tests/fixtures/scenes/props_rooms: props_buttons.json holds the instance "Room" with every
// target wired ("shut" is its `close`, "opened" its `open`, "pan" its `item` with the fish in
// it), one button per row name bound to it, and "Bare", an instance with only `open` wired.

#include "props/Buttons.h"
#include "host/internal/Engine.h"
#include "props/Eating.h"
#include "props/ItemInHand1.h"

#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using host::Object;
using host::Vec3;
using props::Buttons;

// The helpers are public because the case tables below call them through a `ButtonsTest&` from
// inside the classes TEST_F derives, where protected members could not be reached through such a
// reference.
class ButtonsTest : public testkit::SceneTest {
public:
    ButtonsTest() : SceneTest("props_buttons", "scenes/props_rooms") {}
    // googletest runs SetUp once before each test body. Tests that loop over rows call this to
    // load the scene again, so that no row sees what the one before it left behind, the shared
    // counter included.
    void load() { SceneTest::SetUp(); }

    Buttons& room() { return *at("Room").findScript<Buttons>(); }
    // Goes through the engine's input and not straight to the handler, because the handler tests
    // the name of the selected object and faults when there is none.
    void press(const std::string& button) { engine().input().press(at("Panel/" + button)); }
    host::Animator& anim(const std::string& path) { return at(path).get<host::Animator>(); }
    host::AudioSource& click() { return at("clicker").get<host::AudioSource>(); }
    // Keeps the order of the paths, so several objects can be compared with one list of expected
    // values.
    std::vector<bool> shownOf(const std::vector<std::string>& paths) {
        std::vector<bool> out;
        for (const auto& p : paths) {
            out.push_back(shown(p));
        }
        return out;
    }
};

TEST_F(ButtonsTest, StateRowsPlayTheirStatesOnCloseWithTheButtonsSound) {
    struct Case {
        const char* button;
        std::vector<std::string> states; ///< requested in this order
    };
    // `state` holds only the last state requested, so the number of plays has to prove the earlier
    // ones. "bill machine" must end in its second state with two plays and two clicks; "plane"
    // requests the same state twice, which only the count can show.
    const Case cases[] = {
        {"bill machine", {"bill", "bill machine"}}, // two rows of the table
        {"robot", {"robot"}},
        {"wicker", {"wicker"}},
        {"pic", {"pic"}},
        {"clock", {"clock1"}},
        {"frame", {"frame"}},
        {"bucket", {"bucket"}},
        {"plane", {"plane", "plane"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        load();
        press(c.button);
        EXPECT_EQ(anim("shut").plays, static_cast<int>(c.states.size()));
        EXPECT_EQ(anim("shut").state, c.states.back());
        EXPECT_EQ(click().plays, static_cast<int>(c.states.size()));
        // These rows leave the toggle counter alone; a change here would turn the next toggle's
        // press into the wrong half.
        EXPECT_EQ(room().count, 0);
    }
}

TEST_F(ButtonsTest, SwapAndShowRowsSwitchTheirTargets) {
    using Check = std::function<void(ButtonsTest&)>;
    // `setup` runs before the press and `more` after it, for effects that visibility does not
    // show. `clicks` counts the sounds the press itself starts.
    struct Case {
        const char* button;
        Check setup;
        std::vector<std::string> shows; ///< shown afterwards
        std::vector<std::string> hides; ///< hidden afterwards
        int clicks;
        Check more;
    };
    // Rows that hide `open` need it shown first, or the check for hiding could pass without the
    // press having done anything.
    const Check openShown = [](ButtonsTest& t) { t.at("opened").setActive(true); };
    const Case cases[] = {
        {"close", nullptr, {"opened"}, {"shut"}, 1, nullptr},
        {"open", openShown, {"shut"}, {"opened"}, 1, nullptr},
        {"open1", openShown, {"shut"}, {"opened", "pan"}, 1, nullptr},
        {"fireopen", openShown, {"shut"}, {"opened"}, 1, nullptr},
        {"next", nullptr, {"opened"}, {"shut"}, 1, nullptr},
        {"pre", nullptr, {"preview"}, {"shut"}, 1, nullptr},
        {"item1 (11)", nullptr, {"shut"}, {"opened"}, 1, nullptr},
        {"comode", nullptr, {"shut"}, {"opened"}, 1, nullptr},
        {"done", [](ButtonsTest& t) { t.at("pan").setActive(false); }, {"pan"}, {}, 1, nullptr},
        {"box",
         nullptr,
         {"shut"},
         {"opened"},
         1,
         [](ButtonsTest& t) {
             // The box loses its picture while its object stays active, which is why "shut" is
             // also listed as shown.
             EXPECT_FALSE(t.at("shut").get<host::Image>().enabled);
             // `enabled()` is the script's own switch: it is on here although the object that
             // carries it is hidden.
             EXPECT_TRUE(t.at("opened").findScript<props::Eating>()->enabled());
         }},
        {"button3",
         nullptr,
         {"btnB"},
         {"btnA"},
         1,
         [](ButtonsTest& t) { EXPECT_TRUE(t.anim("shut").enabled); }},
        {"button4",
         [](ButtonsTest& t) {
             // Sets up by hand the state that "button3" leaves behind, since "button4" undoes it.
             // The press stops the sound instead of starting it, hence no clicks for this row.
             t.at("btnA").setActive(false);
             t.at("btnB").setActive(true);
             t.anim("shut").enabled = true;
             t.click().play();
         },
         {"btnA"},
         {"btnB"},
         0,
         [](ButtonsTest& t) {
             EXPECT_FALSE(t.anim("shut").enabled);
             EXPECT_FALSE(t.click().playing);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        load();
        if (c.setup) {
            c.setup(*this);
        }
        // Taken after the setup, because the setup of "button4" plays the sound itself and would
        // otherwise count as a click of the press.
        const int before = click().plays;
        press(c.button);
        for (const auto& s : c.shows) {
            EXPECT_TRUE(shown(s)) << s;
        }
        for (const auto& h : c.hides) {
            EXPECT_FALSE(shown(h)) << h;
        }
        EXPECT_EQ(click().plays - before, c.clicks);
        // These rows only switch things on and off: no state is requested, and the toggle counter
        // stays at 0.
        EXPECT_EQ(anim("shut").plays, 0);
        EXPECT_EQ(room().count, 0);
        if (c.more) {
            c.more(*this);
        }
    }
}

// The first press takes the counter from 0 to 1 and the second back to 0, so the third must act
// like the first. Without the third press, a toggle that works only once would pass.
TEST_F(ButtonsTest, TogglesSwitchOnAtTheFirstPressOffAtTheSecondAndOnAgainAtTheThird) {
    struct Case {
        const char* button;
        std::function<bool(ButtonsTest&)> on; ///< the toggle's on-effect is in place
        const char* uprighted;                ///< turned back to rotation 0 by the off press
    };
    auto animating = [](ButtonsTest& t) { return t.anim("shut").enabled && t.click().playing; };
    auto spraying = [](ButtonsTest& t) {
        return t.at("fx").get<host::Particles>().playing && t.click().playing;
    };
    // `on` is checked after every press, so it has to be false again after the second. For "car
    // icon" and "mirror" that means another state has replaced the first one; for the others the
    // running effect has stopped or the object is hidden.
    const Case cases[] = {
        {"car icon", [](ButtonsTest& t) { return t.anim("shut").state == "car1"; }, nullptr},
        {"mirror", [](ButtonsTest& t) { return t.anim("shut").state == "mirror"; }, nullptr},
        {"swing", animating, "opened"},
        {"horse", animating, "shut"},
        {"swing1", animating, nullptr},
        {"bell", animating, nullptr},
        {"car", animating, "opened"},
        {"Up&Down", animating, nullptr},
        {"coffee machine", spraying, nullptr},
        {"radio", spraying, nullptr},
        {"sound", spraying, nullptr},
        {"octopus", spraying, nullptr},
        {"cylinder", [](ButtonsTest& t) { return t.shown("shut"); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        load();
        // Everything a toggle switches on starts off: the object is hidden for "cylinder" and the
        // animator is disabled for the animating rows.
        at("shut").setActive(false);
        anim("shut").enabled = false;
        at("pan/fish").setParent(&at("Layer")); // an empty pan: the cylinder only toggles
        for (const char* turned : {"shut", "opened"}) {
            // A tilt of 25 makes the reset visible, and also shows when an object that should keep
            // its rotation was turned.
            at(turned).setLocalRotation({0, 0, 25});
        }

        press(c.button);
        EXPECT_TRUE(c.on(*this));
        EXPECT_EQ(room().count, 1);
        press(c.button);
        EXPECT_FALSE(c.on(*this));
        EXPECT_EQ(room().count, 0);
        for (const char* turned : {"shut", "opened"}) {
            // For "swing" only `opened` returns to 0 and `shut` keeps 25; for "horse" it is the
            // reverse. Rows with a null expect 25 for both, and the null is tested first because a
            // std::string cannot be made from it.
            const bool upright = c.uprighted != nullptr && std::string(c.uprighted) == turned;
            EXPECT_EQ(at(turned).localRotation(), (Vec3{0, 0, upright ? 0.0 : 25.0})) << turned;
        }
        press(c.button);
        EXPECT_TRUE(c.on(*this));
    }
    // The state toggles play their off state at the second press.
    load();
    press("mirror");
    press("mirror");
    EXPECT_EQ(anim("shut").state, "mirror1");
    EXPECT_EQ(anim("shut").plays, 2);
    // The sound plays on the off press as well as on the on press, unlike the animating and
    // spraying toggles, whose off press stops it.
    EXPECT_EQ(click().plays, 2);
}

TEST_F(ButtonsTest, TogglesOfOneInstanceShareItsCounter) {
    // The counter goes from 0 to 1 here. "bell" then finds 1 and runs its off half, although
    // "bell" itself was not switched on before.
    press("swing1");
    EXPECT_TRUE(anim("shut").enabled);
    press("bell"); // the second press of the shared counter: off
    EXPECT_FALSE(anim("shut").enabled);
    EXPECT_FALSE(click().playing);
    EXPECT_EQ(room().count, 0);

    // Another instance keeps its own counter.
    engine().input().press(at("Spare/fireclose"));
    EXPECT_EQ(at("Bare").findScript<Buttons>()->count, 0);
    // Room's counter stood at 0, so reaching 1 shows that the press on the other instance did not
    // move it.
    press("radio");
    EXPECT_EQ(room().count, 1);
}

// The scene is not loaded again between the stages, because each press depends on the count the
// last one left. The fifth stage repeats the first, which proves that the cycle wraps round.
TEST_F(ButtonsTest, PenguinCyclesThroughFourStates) {
    struct Stage {
        // Refers to the Image component of `close` and not to its object, which is why it is
        // checked apart from the three targets that are shown and hidden.
        bool closePicture;
        std::vector<bool> targets; ///< open, open1, item
        int count;
    };
    const Stage stages[] = {
        {false, {true, false, false}, 1}, {false, {false, true, false}, 2}, {false, {false, false, true}, 3},
        {true, {false, false, false}, 0}, {false, {true, false, false}, 1}, // and round again
    };
    for (const auto& s : stages) {
        SCOPED_TRACE(s.count);
        press("penguin");
        EXPECT_EQ(at("shut").get<host::Image>().enabled, s.closePicture);
        EXPECT_EQ(shownOf({"opened", "opened1", "pan"}), s.targets);
        EXPECT_EQ(room().count, s.count);
    }
    EXPECT_EQ(click().plays, 0);
}

// Two counters work together. `count` goes to 1 at the first press and stays there, which selects
// "rod1" from then on; `count1` counts the reveals and starts with the second press.
TEST_F(ButtonsTest, RodPullsOutOneMoreFishPerPressAfterTheFirstAndPausesItsButton) {
    std::vector<std::string> reveals;
    for (int i = 0; i < 10; ++i) {
        reveals.push_back("fish" + std::to_string(i));
    }
    press("rod");
    EXPECT_EQ(anim("shut").state, "rod");
    EXPECT_FALSE(at("Room").get<host::Button>().enabled);
    EXPECT_EQ(room().count, 1);
    EXPECT_EQ(shownOf(reveals), std::vector<bool>(10, false));
    // Stops one frame short of the four seconds, after 239 of 240 frames at 60 a second, so that
    // the next single frame pins the end of the pause exactly. The other timed tests use the same
    // pair of steps.
    step(4 - 1 / 60.0);
    EXPECT_FALSE(at("Room").get<host::Button>().enabled);
    step(1 / 60.0);
    EXPECT_TRUE(at("Room").get<host::Button>().enabled);
    // Once the pause is over, `open` hangs under "preview" at its origin.
    EXPECT_EQ(at("opened").parent(), &at("preview"));
    EXPECT_EQ(at("opened").localPosition(), (Vec3{0, 0, 0}));

    // Ten objects can be revealed, so the eleventh press has none left. It still plays its state,
    // pauses the button and raises `count1` to 11.
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        press("rod");
        EXPECT_EQ(anim("shut").state, "rod1");
        EXPECT_FALSE(at("Room").get<host::Button>().enabled);
        EXPECT_EQ(room().count, 1);
        EXPECT_EQ(room().count1, n);
        for (int i = 0; i < 10; ++i) {
            // After the third of these presses, fish0 to fish2 are shown and fish3 is not; from
            // the tenth on, all ten are.
            EXPECT_EQ(shown(reveals[i]), i < n) << i;
        }
        // Waits out the whole pause, so the next round sees the button go off again and not merely
        // still off.
        step(4);
        EXPECT_TRUE(at("Room").get<host::Button>().enabled);
    }
    EXPECT_EQ(click().plays, 0);
}

// The printer raises only `count1`: its two presses reveal fish0 and fish1 and leave `count` at 0.
// The rod's first press is therefore still its opening one and reveals nothing; its second
// continues with fish2, which makes `count1` 3.
TEST_F(ButtonsTest, PrinterAndRodShareTheRevealCounter) {
    press("printer");
    press("printer");
    EXPECT_EQ(shownOf({"fish0", "fish1", "fish2"}), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(room().count, 0);
    press("rod");
    press("rod");
    EXPECT_TRUE(shown("fish2"));
    EXPECT_EQ(room().count1, 3);
}

TEST_F(ButtonsTest, PopcornMachineShowsOneMoreObjectAfterEachOfItsFirstSixPresses) {
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        // Puts the three objects into the state a run ends in, so that the first round starts like
        // the later ones. `count` and the objects already revealed carry over, as the scene is not
        // loaded again.
        at("van").setActive(false);
        at("shut").setActive(false);
        at("opened").setActive(true);
        press("popcorn machine");
        EXPECT_EQ(room().count, k);
        // The seventh press still raises `count` to 7 but starts nothing: the button stays enabled
        // and the three objects keep the state set above.
        const bool runs = k <= 6;
        EXPECT_EQ(at("btnA").get<host::Button>().enabled, !runs);
        EXPECT_EQ(shownOf({"van", "shut", "opened"}), (std::vector<bool>{runs, runs, !runs}));
        step(2 - 1 / 60.0);
        EXPECT_EQ(shown("van"), runs);
        step(1 / 60.0);
        EXPECT_TRUE(at("btnA").get<host::Button>().enabled);
        EXPECT_EQ(shownOf({"van", "shut", "opened"}), (std::vector<bool>{false, false, true}));
        for (int j = 0; j < 6; ++j) {
            // After round 3, hair0 to hair2 are shown. Round 7 is capped at the six there are.
            EXPECT_EQ(shown("hair" + std::to_string(j)), j < std::min(k, 6)) << j;
        }
    }
    EXPECT_EQ(click().plays, 0);
}

TEST_F(ButtonsTest, FireFriesTheFishInThePanThenItCanBeCarriedAndEaten) {
    Object& fish = at("fish");
    press("fireclose");
    EXPECT_TRUE(shown("opened"));
    EXPECT_FALSE(shown("shut"));
    EXPECT_EQ(click().plays, 1);
    EXPECT_EQ(anim("pan").state, "fish fry");
    // Frying switches the fish's ItemInHand1 off, and the refused drag below follows from that.
    // The timed end switches it on again, so a frying end that did not run would leave the fish
    // stuck in the pan.
    EXPECT_FALSE(fish.findScript<props::ItemInHand1>()->enabled());
    // The fire's own button is off while the fish fries and comes back with the timed end,
    // together with the swap from `open` to `close`.
    EXPECT_FALSE(at("opened").get<host::Button>().enabled);
    EXPECT_FALSE(engine().input().beginDrag(0, fish, {0, 0})); // a frying fish stays in the pan

    step(14 - 1 / 60.0);
    EXPECT_FALSE(at("opened").get<host::Button>().enabled);
    step(1 / 60.0);
    EXPECT_TRUE(fish.findScript<props::ItemInHand1>()->enabled());
    EXPECT_TRUE(fish.findScript<props::Eating>()->enabled());
    EXPECT_FALSE(shown("opened"));
    EXPECT_TRUE(at("opened").get<host::Button>().enabled);
    EXPECT_TRUE(at("fish/fried").get<host::Image>().enabled);
    EXPECT_TRUE(shown("shut"));

    // Done: carried out of the pan and dropped onto the Button, it is eaten.
    ASSERT_TRUE(engine().input().beginDrag(0, fish, {0, 0}));
    // The pointer takes screen coordinates, so the world point is converted through a default
    // camera first.
    engine().input().pointerMove(0, host::Camera{}.worldToScreen({0, -2, 0}));
    // While it is carried, the fish has its collider off and hangs under "Carry" instead of the
    // pan.
    EXPECT_FALSE(fish.get<host::BoxCollider>().enabled);
    EXPECT_EQ(fish.parent(), &at("Carry"));
    engine().input().pointerUp(0);
    step(1);
    // `activeSelf` reads the fish's own switch, so a hidden parent could not make this pass.
    EXPECT_FALSE(fish.activeSelf());
    EXPECT_EQ(at("eatSound").get<host::AudioSource>().plays, 1);
}

TEST_F(ButtonsTest, AFishTakenOutOfThePanWhileItFriesIsStillFriedAndTheFireGoesOff) {
    Object& fish = at("fish");
    press("fireclose");
    fish.setParent(&at("Layer"), true); // a child's hand reaches it through a first contact
    step(14);
    // An empty log matters here: the pan no longer holds a child when the frying ends, so the
    // timed end has to reach the fish it started with in some other way than through the pan.
    EXPECT_TRUE(engine().log().takeUnread().empty());
    EXPECT_TRUE(fish.findScript<props::ItemInHand1>()->enabled());
    EXPECT_TRUE(fish.findScript<props::Eating>()->enabled());
    EXPECT_TRUE(at("fish/fried").get<host::Image>().enabled);
    EXPECT_FALSE(shown("opened"));
    EXPECT_TRUE(at("opened").get<host::Button>().enabled);
    EXPECT_TRUE(shown("shut"));
}

TEST_F(ButtonsTest, FireAndCylinderWithAnEmptyPanOnlySwitchTheirTargets) {
    at("pan/fish").setParent(&at("Layer"));
    press("fireclose");
    EXPECT_TRUE(shown("opened"));
    EXPECT_FALSE(shown("shut"));
    EXPECT_EQ(anim("pan").plays, 0);
    // The button stays usable because only a frying that has started switches it off, and nothing
    // would switch it back on here.
    EXPECT_TRUE(at("opened").get<host::Button>().enabled);
    press("cylinder");
    EXPECT_TRUE(shown("shut"));
    EXPECT_TRUE(at("opened").get<host::Button>().enabled);
    // Longer than both timed ends, 14 seconds for the frying and 8 for the cylinder, so one
    // started by mistake would have shown its effect by now.
    step(15);
    EXPECT_TRUE(at("fish").findScript<props::ItemInHand1>()->enabled());
    EXPECT_TRUE(shown("opened")); // no frying end came
    // The cylinder's end would have hidden this object again, as it does when there is a fish to
    // animate.
    EXPECT_TRUE(shown("shut"));

    // With two things in the pan nothing fries either.
    load();
    // Makes a second child beside the fish already there. Frying needs exactly one thing in the
    // pan: none and two both leave its animation alone.
    at("raw fish").setParent(&at("pan"));
    press("fireclose");
    EXPECT_EQ(anim("pan").plays, 0);
}

// With a fish in the pan, the cylinder does more than toggle: it runs the fish's animator, takes
// the button of `open` away, and after eight seconds gives it back and hides `close` without a
// second press.
TEST_F(ButtonsTest, CylinderRunsTheFishsAnimationAndGivesTheButtonBackAfterEightSeconds) {
    press("cylinder");
    EXPECT_TRUE(shown("shut"));
    EXPECT_TRUE(anim("fish").enabled);
    EXPECT_FALSE(at("opened").get<host::Button>().enabled);
    EXPECT_EQ(click().plays, 0);
    step(8 - 1 / 60.0);
    EXPECT_FALSE(at("opened").get<host::Button>().enabled);
    step(1 / 60.0);
    EXPECT_TRUE(at("opened").get<host::Button>().enabled);
    EXPECT_FALSE(shown("shut"));
}

TEST_F(ButtonsTest, LiftsLeaveTheLocationFiveSecondsAfterThePress) {
    struct Case {
        const char* button;
        const char* state;
        const char* scene;
    };
    // Button and state names are shifted against each other: the button "lift" plays the state
    // "lift1", while the button "lift1" plays "lift2". The columns are button, state and scene.
    const Case cases[] = {
        {"lift", "lift1", "Selection 1"}, {"lift1", "lift2", "Selection 1"}, {"lift2", "lift ani2", "Ski"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Needed in each round, because the round before ended in another scene, where these
        // buttons are not to be found.
        load();
        press(c.button);
        EXPECT_EQ(anim("pan").state, c.state);
        EXPECT_TRUE(anim("opened1").enabled);
        step(5 - 1 / 60.0);
        EXPECT_EQ(engine().sceneName(), "props_buttons");
        step(1 / 60.0);
        EXPECT_EQ(engine().sceneName(), c.scene);
        // The scene's name alone would not prove that its objects are there, so an object placed
        // in the destination is looked up as well.
        EXPECT_NE(engine().find(std::string("Arrived in ") + c.scene), nullptr);
        EXPECT_EQ(engine().log().takeUnread(), std::vector<std::string>{});
    }
}

TEST_F(ButtonsTest, CameraShowsItsObjectForAFifthOfASecondAndThePlaneIsAwayForNineSeconds) {
    // Hidden first, so that the press has something to show. A fifth of a second is 12 frames:
    // after 11 the object is still there, and the 12th hides it.
    at("shut").setActive(false);
    press("camera");
    EXPECT_TRUE(shown("shut"));
    EXPECT_EQ(click().plays, 1);
    step(0.2 - 1 / 60.0);
    EXPECT_TRUE(shown("shut"));
    step(1 / 60.0);
    EXPECT_FALSE(shown("shut"));

    load();
    // `open` has to be shown first for its absence to be seen. For nine seconds `open1` stands in
    // its place, then the two change back.
    at("opened").setActive(true);
    press("plane");
    EXPECT_EQ(shownOf({"opened", "opened1"}), (std::vector<bool>{false, true}));
    step(9 - 1 / 60.0);
    EXPECT_TRUE(shown("opened1"));
    step(1 / 60.0);
    EXPECT_EQ(shownOf({"opened", "opened1"}), (std::vector<bool>{true, false}));
}

// The engine finds these methods by their spelling in a string, so a rename on one side only makes
// the call return false, as the last name does.
TEST_F(ButtonsTest, TimedEndsAreReachableByName) {
    at("shut").get<host::Button>().enabled = false;
    EXPECT_TRUE(engine().callMethod(room(), "BtnGEtTRue1"));
    EXPECT_TRUE(at("shut").get<host::Button>().enabled);
    EXPECT_TRUE(engine().callMethod(room(), "BtnGEtTRue5"));
    // Shown without a press of the popcorn machine: this end carries its own object, the one that
    // the fourth press brings, and does not read it from `count`.
    EXPECT_TRUE(shown("hair3"));
    EXPECT_TRUE(shown("opened"));
    EXPECT_FALSE(engine().callMethod(room(), "BtnGEtTRue8"));
}

TEST_F(ButtonsTest, FaultsEndTheHandlerWhereTheyHappenAndKeepWhatWasDone) {
    // No object selected: the first name test faults and nothing changes.
    engine().input().clearSelected();
    // Called directly, because a press would select a button and the fault could not occur.
    engine().callMethod(room(), "OnBtnClick");
    EXPECT_EQ(engine().log().takeUnread(),
              std::vector<std::string>{"Fault in Buttons.OnBtnClick: no object is selected"});
    EXPECT_TRUE(shown("shut"));

    // An instance without `close`: "fireclose" shows `open`, then faults.
    engine().input().press(at("Spare/fireclose"));
    EXPECT_EQ(engine().log().takeUnread(),
              std::vector<std::string>{"Fault in Buttons.OnBtnClick: close is empty"});
    // What was done before the fault is kept: there is no rollback, so the order of the steps
    // inside a handler decides what a fault leaves behind.
    EXPECT_TRUE(shown("opened"));

    // A frying fish without Eating: the timed end switches its ItemInHand1 on, then faults.
    load();
    // The two are exchanged so that the pan again holds exactly one thing; with both in it nothing
    // would fry and no fault would come.
    at("pan/fish").setParent(&at("Layer"));
    at("raw fish").setParent(&at("pan"));
    press("fireclose");
    EXPECT_FALSE(at("raw fish").findScript<props::ItemInHand1>()->enabled());
    step(14);
    // The message names the timed method and not the click handler, since the press itself ended
    // without a fault 14 seconds earlier.
    EXPECT_EQ(engine().log().takeUnread(),
              std::vector<std::string>{"Fault in Buttons.FishGetTrue: raw fish has no Eating"});
    EXPECT_TRUE(at("raw fish").findScript<props::ItemInHand1>()->enabled());
    // Hiding the fire and giving its button back come after the failing step, so both are left
    // undone, while ItemInHand1, switched on before it, stays on.
    EXPECT_TRUE(shown("opened"));
    EXPECT_FALSE(at("opened").get<host::Button>().enabled);
}

} // namespace
