// Food and drink: food eaten at the "Button", a glass filled at the fruit taps and emptied at the
// "Button", the cake wrap's two-second animation, fruit filling the juice jug and the jug pouring
// into the glasses. The scene is tests/fixtures/scenes/props_food.json: the taps, "Button" and
// "cake wrap" on one row, the food floating above them, the jug with its four contents, the
// fruit above it, four glasses of four fills each on the bottom row, and a "Broken" group of a
// glass and a jug whose wiring lacks something.

#include "host/internal/Engine.h"
#include "props/Eating.h"
#include "props/juicer.h"

#include "support/SceneTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::Object;
using host::Vec2;
using host::Vec3;

// Divides scene coordinates into world units: a canvas x of -300 becomes about -2.22, and 400
// becomes about 2.96.
constexpr double kCanvas = 135; // canvas units per world unit

// The order gives each position in the contents vectors its meaning: {true, false, false, false}
// is banana juice alone, and index 3 is the fourth content, which the jug's rules treat
// differently from the juices.
const std::vector<std::string> kContents = {"banana juice", "apple juice", "blueberry juice", "fourth"};

// Adds shorthand for reading and setting drinks as vectors of flags, so that a whole glass or jug
// is compared at once and an unexpected extra juice fails a test as surely as a missing one.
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
    // Sets all four contents, hiding as well as showing, so nothing from an earlier state remains.
    // SHOWN needs an entry for each name in kContents, as the indexing is not checked.
    void fill(const std::string& holder, const std::vector<bool>& shown) {
        for (std::size_t i = 0; i < kContents.size(); ++i) {
            at(holder + "/" + kContents[i]).setActive(shown[i]);
        }
    }
};

// Each row runs on a fresh scene and checks everything a contact could change: the juices, the
// object's visibility and parent, both sounds and the three tap effects. Rows where nothing should
// happen matter as much as the others: they show that food is not caught by a tap and that a glass
// is not affected by the cake wrap.
TEST_F(FoodAndDrinkTest, EachContactRuleOfTheFoodAppliesWhereItsNamesMatch) {
    struct Case {
        const char* what;
        const char* self;
        const char* tag; ///< the tag given to SELF first
        const char* touched;
        std::vector<bool> juices; ///< mango, grapes, apple afterwards
        bool selfShown;
        const char* parent;
        int eats;
        int fills;
        // Also null for rows that expect no effect at all, in which case all three taps are
        // checked for 0 plays.
        const char* tap; ///< the tap whose effect plays, or null
    };
    // The glass shows apple juice before each touch.
    const Case cases[] = {
        {"glass drunk at the Button",
         "Food/glass",
         "Untagged",
         "Button",
         {false, false, false},
         true,
         "Food",
         1,
         0,
         nullptr},
        {"glass at the mango tap",
         "Food/glass",
         "Untagged",
         "Canvas/Taps/mango",
         {true, false, false},
         true,
         "mango",
         0,
         1,
         "Canvas/Taps/mango"},
        {"glass at the grape tap",
         "Food/glass",
         "Untagged",
         "Canvas/Taps/grapes",
         {false, true, false},
         true,
         "grapes",
         0,
         1,
         "Canvas/Taps/grapes"},
        {"glass at the apple tap",
         "Food/glass",
         "Untagged",
         "Canvas/Taps/apple",
         {false, false, true},
         true,
         "apple",
         0,
         1,
         "Canvas/Taps/apple"},
        {"glass tagged Player: drunk and gone, two sounds",
         "Food/glass",
         "Player",
         "Button",
         {false, false, false},
         false,
         "Food",
         2,
         0,
         nullptr},
        {"food eaten", "cookie", "Player", "Button", {false, false, true}, false, "Food", 1, 0, nullptr},
        {"fish eaten", "fish", "Untagged", "Button", {false, false, true}, false, "Food", 1, 0, nullptr},
        {"untagged food at the Button",
         "cake",
         "Untagged",
         "Button",
         {false, false, true},
         true,
         "Food",
         0,
         0,
         nullptr},
        {"food at a tap",
         "cookie",
         "Player",
         "Canvas/Taps/mango",
         {false, false, true},
         true,
         "Food",
         0,
         0,
         nullptr},
        {"fish at a tap",
         "fish",
         "Untagged",
         "Canvas/Taps/grapes",
         {false, false, true},
         true,
         "Food",
         0,
         0,
         nullptr},
        {"glass on the cake wrap",
         "Food/glass",
         "Untagged",
         "cake wrap",
         {false, false, true},
         true,
         "Food",
         0,
         0,
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed load ends the whole test here, since the lookups below would have no scene to
        // work on.
        ASSERT_TRUE(engine.loadScene("props_food"));
        at("apple drink").setActive(true);
        Object& self = at(c.self);
        // Set before the touch because the tag takes part in choosing the rule: the same glass at
        // the Button stays visible when untagged and disappears when tagged Player.
        self.setTag(c.tag);
        const Vec3 world = self.worldPosition();

        touch(c.self, c.touched);

        EXPECT_EQ(glassJuices(), c.juices);
        EXPECT_EQ(self.activeSelf(), c.selfShown);
        EXPECT_EQ(self.parent()->name(), c.parent);
        EXPECT_NEAR(self.worldPosition().x, world.x, 1e-9); // joining a tap keeps its place
        EXPECT_EQ(at("eat").get<host::AudioSource>().plays, c.eats);
        EXPECT_EQ(at("tap").get<host::AudioSource>().plays, c.fills);
        // All three taps are checked, not just the one touched, so an effect started on a
        // neighbouring tap is noticed.
        for (const char* tap : {"Canvas/Taps/mango", "Canvas/Taps/grapes", "Canvas/Taps/apple"}) {
            EXPECT_EQ(at(tap).get<host::Particles>().plays,
                      c.tap != nullptr && std::string(c.tap) == tap ? 1 : 0)
                << tap;
        }
    }
}

// Each contact has its own two-second end, and an end switches the animator off even if a later
// contact is still running. With contacts at 0 s and 1 s the animation therefore stops at 2 s, not
// at 3 s.
TEST_F(FoodAndDrinkTest, CakeWrapAnimatesTheFoodForTwoSecondsPerContact) {
    Object& cake = at("cake");
    touch("cake", "cake wrap");
    EXPECT_TRUE(cake.get<host::Animator>().enabled);
    step(1);
    touch("cake", "cake wrap"); // a second contact schedules its own end
    // Brings the time since the first contact to 2 s less 1/60 s, the last check at which the
    // animator must still be on.
    step(1 - 1 / 60.0);
    EXPECT_TRUE(cake.get<host::Animator>().enabled);
    step(1 / 60.0);
    EXPECT_FALSE(cake.get<host::Animator>().enabled); // the first contact's end, while the second still runs
    cake.get<host::Animator>().enabled = true;
    // Reaches 3 s, when the second contact's end switches off the animator that was just turned on
    // by hand.
    step(1);
    EXPECT_FALSE(cake.get<host::Animator>().enabled);

    // An untagged object on the wrap starts nothing.
    cake.setTag("Untagged");
    touch("cake", "cake wrap");
    EXPECT_FALSE(cake.get<host::Animator>().enabled);
}

// Drives the drag through the input calls in their order: begin, move, up. Each stage is checked
// because the collider changes at the move and at the release, not at the beginning.
TEST_F(FoodAndDrinkTest, CarriedFoodTouchesNothingAndIsNotMovedByItsOwnScript) {
    Object& cookie = at("cookie");
    const Vec3 before = cookie.worldPosition();
    ASSERT_TRUE(engine.input().beginDrag(0, cookie, {0, 0}));
    EXPECT_TRUE(cookie.get<host::BoxCollider>().enabled); // no drag-begin rule
    engine.input().pointerMove(0, screenOf(0, 0));
    EXPECT_FALSE(cookie.get<host::BoxCollider>().enabled);
    // The pointer has gone to the world's origin, yet the cookie has not followed it.
    EXPECT_EQ(cookie.worldPosition(), before);
    engine.input().pointerUp(0);
    EXPECT_TRUE(cookie.get<host::BoxCollider>().enabled);
    EXPECT_EQ(cookie.parent(), &at("Food"));

    // GetTrue shows the object's picture, as a binding of the scene would.
    cookie.get<host::Image>().enabled = false;
    engine.callMethod(*cookie.findScript("Eating"), "GetTrue");
    EXPECT_TRUE(cookie.get<host::Image>().enabled);
}

// Nothing calls touch() here: the cookie is placed above the Button, given gravity, and has one
// second to fall and collide.
TEST_F(FoodAndDrinkTest, FoodDroppedOnTheButtonIsEaten) {
    // The cookie lets go above the Button and falls onto it.
    Object& cookie = at("cookie");
    cookie.setWorldPosition({-300 / kCanvas, -1, 0});
    cookie.get<host::Body>().gravityScale = 1;
    step(1);
    EXPECT_FALSE(cookie.activeSelf());
    EXPECT_EQ(at("eat").get<host::AudioSource>().plays, 1);
}

// A fruit shows its own juice and hides the other two, but keeps the fourth content as it was. The
// apple row proves both halves: {true, false, false, true} becomes {false, true, false, true},
// with banana gone and the fourth still shown.
TEST_F(FoodAndDrinkTest, FruitReplacesTheJugsJuiceAndLeavesTheFourthContentAlone) {
    struct Case {
        const char* fruit;
        std::vector<bool> jugBefore;
        std::vector<bool> jugAfter;
    };
    const Case cases[] = {
        {"banana", {false, true, true, false}, {true, false, false, false}},
        {"Canvas/Juice/apple", {true, false, false, true}, {false, true, false, true}},
        {"blue berry", {true, true, false, false}, {false, false, true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fruit);
        ASSERT_TRUE(engine.loadScene("props_food"));
        // Each row begins with wrong juices in the jug, so the result proves that the old ones are
        // hidden and not merely that the new one is shown.
        fill("Juice/JUICER", c.jugBefore);
        touch(c.fruit, "Juice/JUICER");
        EXPECT_FALSE(at(c.fruit).activeSelf());
        EXPECT_EQ(contents("Juice/JUICER"), c.jugAfter);
        EXPECT_EQ(at("jug").get<host::AudioSource>().plays, 1);
    }

    // A fruit touching anything else, or the jug touching a fruit, changes nothing.
    ASSERT_TRUE(engine.loadScene("props_food"));
    // The order of the names matters: the first object is the one whose contact is reported, so
    // the jug touching the banana is a different case from the banana touching the jug. The banana
    // must also survive the Button, where other food is eaten.
    touch("banana", "glass1");
    touch("Juice/JUICER", "banana");
    touch("banana", "Button");
    EXPECT_TRUE(at("banana").activeSelf());
    EXPECT_EQ(contents("Juice/JUICER"), std::vector<bool>(4, false));
    EXPECT_EQ(at("jug").get<host::AudioSource>().plays, 0);
}

// The glass ends up showing one content. The fourth wins if the jug shows it, otherwise the first
// juice in kContents order does: banana with the fourth gives the fourth, banana with apple gives
// banana. Pouring empties the jug of its three juices but not of the fourth content, and an empty
// jug leaves the glass as it was.
TEST_F(FoodAndDrinkTest, JugPoursItsJuiceIntoTheGlassOfThatNumber) {
    struct Case {
        const char* what;
        std::vector<bool> jugBefore;
        std::vector<bool> glassAfter; ///< the glass showed blueberry juice before
        std::vector<bool> jugAfter;
    };
    const Case cases[] = {
        {"banana", {true, false, false, false}, {true, false, false, false}, {false, false, false, false}},
        {"apple", {false, true, false, false}, {false, true, false, false}, {false, false, false, false}},
        {"blueberry into blueberry",
         {false, false, true, false},
         {false, false, true, false},
         {false, false, false, false}},
        {"the fourth content stays",
         {false, false, false, true},
         {false, false, false, true},
         {false, false, false, true}},
        {"the fourth content decides",
         {true, false, false, true},
         {false, false, false, true},
         {false, false, false, true}},
        {"two juices: the first pours, the jug is empty",
         {true, true, false, false},
         {true, false, false, false},
         {false, false, false, false}},
        {"empty jug",
         {false, false, false, false},
         {false, false, true, false},
         {false, false, false, false}},
    };
    // Runs the seven cases for each of the four glasses, with a fresh scene every time, so a glass
    // wired to another one's contents would show up.
    for (int glass = 1; glass <= 4; ++glass) {
        for (const auto& c : cases) {
            const std::string g = "glass" + std::to_string(glass);
            SCOPED_TRACE(g + ": " + c.what);
            ASSERT_TRUE(engine.loadScene("props_food"));
            // Blueberry in each glass gives a pour something to replace. In the blueberry row the
            // glass looks the same before and after, so there only the emptied jug shows that it
            // poured.
            const std::vector<bool> untouched = {false, false, true, false};
            for (int other = 1; other <= 4; ++other) {
                fill("glass" + std::to_string(other), untouched);
            }
            fill("Juice/JUICER", c.jugBefore);

            touch("Juice/JUICER", g);

            EXPECT_EQ(contents("Juice/JUICER"), c.jugAfter);
            for (int other = 1; other <= 4; ++other) {
                const std::string o = "glass" + std::to_string(other);
                // The three glasses that were not touched must still hold exactly what they were
                // given.
                EXPECT_EQ(contents(o), other == glass ? c.glassAfter : untouched) << o;
            }
            EXPECT_EQ(at("jug").get<host::AudioSource>().plays, 0); // pouring is silent
        }
    }
}

// Fruit and jug share the same carrying behaviour: tipped by -45 degrees, without gravity and
// without a collider while the pointer holds them, then upright, falling and able to collide once
// it lets go.
TEST_F(FoodAndDrinkTest, CarriedFruitTipsAndFollowsThePointerWithoutBounds) {
    for (const char* carried : {"banana", "Juice/JUICER"}) {
        SCOPED_TRACE(carried);
        ASSERT_TRUE(engine.loadScene("props_food"));
        Object& o = at(carried);
        // Starts from a kinematic body so that finding it dynamic after the move proves the drag
        // changed it.
        o.get<host::Body>().type = host::Body::kKinematic;
        ASSERT_TRUE(engine.input().beginDrag(0, o, {0, 0}));
        // The point lies off the screen to the right and above the top, so a position held within
        // bounds would differ from the expected one.
        engine.input().pointerMove(0, {2000, -100});
        // Screen to world: the centre is at (640, 360) and 72 pixels make one unit, so x is 1360 /
        // 72, about 18.89. Screen y grows downwards, which is why -100 gives 360 + 100, or 460 /
        // 72, about 6.39, above the centre.
        EXPECT_NEAR(o.worldPosition().x, (2000 - 640) / 72.0, 1e-9);
        EXPECT_NEAR(o.worldPosition().y, (360 + 100) / 72.0, 1e-9);
        EXPECT_NEAR(o.worldPosition().z, 90, 1e-9);
        EXPECT_FALSE(o.get<host::BoxCollider>().enabled);
        EXPECT_EQ(o.get<host::Body>().type, host::Body::kDynamic);
        EXPECT_EQ(o.get<host::Body>().gravityScale, 0);
        EXPECT_EQ(o.localRotation(), (Vec3{0, 0, -45}));
        EXPECT_EQ(o.parent(), &at("Juice"));
        engine.input().pointerUp(0);
        EXPECT_TRUE(o.get<host::BoxCollider>().enabled);
        EXPECT_EQ(o.get<host::Body>().gravityScale, 1);
        EXPECT_EQ(o.localRotation(), (Vec3{0, 0, 0}));
        EXPECT_EQ(o.get<host::Body>().type, host::Body::kDynamic);
    }
}

// Plays the full path with real falls: banana into jug, then jug onto glass. The second half
// depends on the first, since the only juice the jug has to pour is the one the banana left there.
TEST_F(FoodAndDrinkTest, FruitDroppedIntoTheJugThenTheJugDroppedOnAGlassFillsIt) {
    const double jugX = 300 / kCanvas;
    ASSERT_TRUE(engine.input().beginDrag(0, at("banana"), {0, 0}));
    engine.input().pointerMove(0, screenOf(jugX, 1));
    engine.input().pointerUp(0);
    // One second lets the released banana fall from y = 1 and meet the jug beneath it.
    step(1);
    EXPECT_FALSE(at("banana").activeSelf());
    EXPECT_EQ(contents("Juice/JUICER"), (std::vector<bool>{true, false, false, false}));

    ASSERT_TRUE(engine.input().beginDrag(0, at("Juice/JUICER"), {0, 0}));
    // Releases the jug at x of about 2.96, from where it comes into contact with glass2.
    engine.input().pointerMove(0, screenOf(400 / kCanvas, -1.8));
    engine.input().pointerUp(0);
    step(1);
    EXPECT_EQ(contents("glass2"), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(contents("Juice/JUICER"), (std::vector<bool>{false, false, false, false}));
}

// A rule that meets a missing reference stops there with one logged fault, and its earlier steps
// are not undone. So the state afterwards shows the order of steps: for the glass, mango is hidden
// before grapes is used, and apple and the sound come later.
TEST_F(FoodAndDrinkTest, MissingWiringEndsTheRuleWhereItIsUsedAndKeepsWhatWasDone) {
    at("mango drink").setActive(true);
    at("apple drink").setActive(true);
    touch("Broken/glass", "Button");
    EXPECT_EQ(engine.log().takeUnread(),
              std::vector<std::string>{"Fault in Eating.OnCollisionEnter2D: grapes is empty"});
    EXPECT_EQ(glassJuices(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(at("eat").get<host::AudioSource>().plays, 0);

    // The fault of the broken jug comes after its pour. Apple goes into glass3 and the juice is
    // cleared, and only then is JugJuice[3] used, which a list of 3 members does not have. The
    // contents are set and read on Juice/JUICER because the broken jug is wired to those same
    // objects.
    fill("Juice/JUICER", {false, true, false, false});
    touch("Broken/JUICER", "glass3");
    // Only the new fault is expected: the call above has already taken the one from the glass.
    EXPECT_EQ(engine.log().takeUnread(),
              std::vector<std::string>{
                  "Fault in juicer.OnCollisionEnter2D: JugJuice[3] is beyond the end (3 members)"});
    EXPECT_EQ(contents("glass3"), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(contents("Juice/JUICER"), (std::vector<bool>{false, false, false, false}));
}

} // namespace
