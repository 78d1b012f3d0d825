// Presses and drags: hit tests in drawing order, drag routing up to the first drag behaviour,
// one drag per pointer, and the pointer position seen by the drag being delivered.

#include "host/Registry.h"
#include "host/internal/AdSdk.h"
#include "host/internal/Engine.h"
#include "host/internal/ParentalGate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The log of this file's script, cleared in SetUp because it is shared between tests.
std::vector<std::string> seen;

class Dragged : public host::Behaviour {
public:
    void Clicked() { seen.push_back(object().name() + ".Clicked"); }

private:
    void onBeginDrag() override { seen.push_back(object().name() + ".begin"); }
    void onDrag() override {
        // The pointer driving this drag, back on the screen from where the drag follows it.
        const host::Vec2 p = host::Camera{}.worldToScreen(engine().dragFollowPoint());
        seen.push_back(object().name() + ".move " + std::to_string(std::lround(p.x)) + "," +
                       std::to_string(std::lround(p.y)));
    }
    void onEndDrag() override { seen.push_back(object().name() + ".end"); }
};

PLAYTOWN_LOCAL_CLASS(Dragged) {
    PLAYTOWN_METHOD(Clicked);
    // Declares to the registry that the class takes drags, in addition to the hooks it overrides.
    c.draggable();
}

/// An object with a 2 x 2 world-unit picture centred at world (x, y).
std::shared_ptr<host::Object> picture(const std::string& name, double x, double y) {
    auto o = std::make_shared<host::Object>(name);
    o->setLocalPosition({x, y, 0});
    o->add<host::Image>().size = {2, 2};
    return o;
}

std::shared_ptr<host::Behaviour> dragScript() {
    return host::Registry::instance().find("Dragged")->create();
}

// Uses a default camera, so the positions fit as long as the engine's view is the default one.
// World (1, 0) gives screen (712, 360), at 72 pixels a unit from the centre (640, 360).
host::Vec2 screenOf(double x, double y) {
    return host::Camera{}.worldToScreen({x, y, 0});
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { seen.clear(); }
    host::Engine engine{{}};
};

TEST_F(InputTest, PressHitsTheTopmostEnabledButtonAndRunsItsBindings) {
    auto below = picture("below", 0, 0);
    auto above = picture("above", 0.5, 0);
    auto off = picture("off", 0.5, 0);
    for (auto* o : {below.get(), above.get(), off.get()}) {
        o->attach(dragScript());
    }
    below->add<host::Button>();
    above->add<host::Button>();
    off->add<host::Button>().enabled = false;
    engine.installScene("test", {below, above, off});
    above->get<host::Button>().onClick.push_back({above, "above", "Dragged", "Clicked"});
    below->get<host::Button>().onClick.push_back({below, "below", "Dragged", "Clicked"});

    EXPECT_EQ(engine.input().tap(screenOf(0.2, 0)), above.get()); // "off" is on top but its button is off
    EXPECT_EQ(engine.input().tap(screenOf(-0.8, 0)), below.get());
    EXPECT_EQ(engine.input().tap(screenOf(5, 0)), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"above.Clicked", "below.Clicked"}));
    EXPECT_EQ(engine.input().selected(), below.get());

    above->setActive(false);
    engine.input().press(*above); // a press on an inactive object does nothing
    EXPECT_EQ(engine.input().selected(), below.get());
    EXPECT_EQ(seen.size(), 2U);
}

TEST_F(InputTest, APictureSwitchedOffCatchesNoPressUntilItComesBack) {
    auto below = picture("below", 0, 0);
    auto hidden = picture("hidden", 0, 0);
    for (auto* o : {below.get(), hidden.get()}) {
        o->attach(dragScript());
        o->add<host::Button>().onClick.push_back({o->shared_from_this(), o->name(), "Dragged", "Clicked"});
    }
    engine.installScene("test", {below, hidden});

    hidden->get<host::Image>().enabled = false;
    EXPECT_EQ(engine.input().tap(screenOf(0, 0)), below.get());
    hidden->get<host::Image>().enabled = true;
    EXPECT_EQ(engine.input().tap(screenOf(0, 0)), hidden.get());
    EXPECT_EQ(seen, (std::vector<std::string>{"below.Clicked", "hidden.Clicked"}));
}

TEST_F(InputTest, ASwipeOnAButtonThatTakesSwipesPressesItWhenTheFingerLifts) {
    auto holder = std::make_shared<host::Object>("holder");
    holder->attach(dragScript());
    auto ball = picture("ball", 0, 0);
    auto plain = picture("plain", 4, 0);
    ball->add<host::Button>().swipe = true;
    plain->add<host::Button>();
    engine.installScene("test", {holder, ball, plain});
    for (auto* b : {ball.get(), plain.get()}) {
        b->get<host::Button>().onClick.push_back({holder, b->name(), "Dragged", "Clicked"});
    }
    host::Input& input = engine.input();
    auto swipe = [&](double x, int pointer) {
        EXPECT_FALSE(input.pointerDown(pointer, screenOf(x, 0))) << "nothing is dragged";
        input.pointerMove(pointer, screenOf(x + 3, 3));
    };

    swipe(0, 1);
    EXPECT_TRUE(seen.empty()) << "pressed when the finger lifts, not before";
    input.pointerUp(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"holder.Clicked"}));
    EXPECT_EQ(input.selected(), ball.get());

    struct Case {
        const char* what;
        double x;
        std::function<void(int)> end;
    };
    const Case cases[] = {
        {"a button that takes no swipes", 4, [&](int p) { input.pointerUp(p); }},
        {"a swipe taken away by an overlay", 0, [&](int p) { input.cancel(p); }},
        {"the gate up before the finger lifts", 0,
         [&](int p) {
             engine.gate().ask([] {});
             input.pointerUp(p);
             engine.gate().act(host::ParentalGate::kClose);
         }},
        {"the button hidden before the finger lifts", 0,
         [&](int p) {
             ball->setActive(false);
             input.pointerUp(p);
             ball->setActive(true);
         }},
    };
    int pointer = 2;
    for (const Case& c : cases) {
        seen.clear();
        swipe(c.x, pointer);
        c.end(pointer++);
        EXPECT_TRUE(seen.empty()) << c.what;
    }
}

TEST_F(InputTest, DragGoesFromThePictureUpToTheFirstEnabledDragBehaviour) {
    auto kid = picture("kid", 0, 0);
    auto pose = picture("pose", 0, 0); // the picture on top is a child without scripts
    kid->attach(dragScript());
    kid->adoptChild(pose);
    auto frozen = picture("frozen", 4, 0);
    auto script = dragScript();
    script->setEnabled(false);
    frozen->attach(script);
    engine.installScene("test", {kid, frozen});

    // The hit lands on pose, which has no script, and climbs to its parent kid. The drag begins
    // with the press itself, before a move.
    EXPECT_TRUE(engine.input().pointerDown(1, screenOf(0, 0)));
    engine.input().pointerMove(1, {100, 200});
    engine.input().pointerUp(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"kid.begin", "kid.move 100,200", "kid.end"}));

    seen.clear();
    EXPECT_FALSE(engine.input().pointerDown(2, screenOf(4, 0))); // its only drag script is off
    // The refused press started no drag, so this move has nowhere to go.
    engine.input().pointerMove(2, {0, 0});
    EXPECT_TRUE(seen.empty());
}

// Scenery drawn over a seat: whatever sits on a place still comes up at a finger on its picture,
// a free thing behind the scenery stays out of reach, and a button drawn over a seat keeps its press.
TEST_F(InputTest, AThingOnAPlaceTakesTheFingerBeforeScenery) {
    auto seat = picture("seat", 0, 0);
    seat->find<host::Image>()->size = {1, 1};
    seat->add<host::BoxCollider>();
    auto kid = picture("kid", 0, 0);
    kid->attach(dragScript());
    seat->adoptChild(kid);
    auto loose = picture("loose", 4, 0); // free on the floor, no place under it
    loose->attach(dragScript());
    auto deck = picture("deck", 2, 0);
    deck->find<host::Image>()->size = {8, 2};
    auto sign = picture("sign", 0, 0.8); // a button over the seated kid's head
    sign->find<host::Image>()->size = {2, 0.4};
    sign->add<host::Button>();
    engine.installScene("test", {seat, loose, deck, sign});

    const struct {
        host::Vec2 at;
        host::Object* drags;
    } cases[] = {
        {screenOf(-0.5, 0), kid.get()},   // the deck covers the kid's picture
        {screenOf(0.9, -0.9), kid.get()}, // a corner of it
        {screenOf(4, 0), nullptr},        // the deck covers a thing that sits on nothing
        {screenOf(0, 0.8), nullptr},      // the button takes the finger
        {screenOf(2, -0.5), nullptr},     // only the deck there
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.input().hitDrag(c.at), c.drags) << c.at.x << "," << c.at.y;
    }
    EXPECT_TRUE(engine.input().pointerDown(1, screenOf(0.5, 0.5)));
    EXPECT_EQ(engine.input().dragged(1), kid.get());
}

// Two props on neighbouring shelf slots with invisible reaches that overlap: the finger's prop is the
// one whose picture it is nearest, not the one whose reach is drawn on top; a visible picture under
// the finger beats any reach.
TEST_F(InputTest, OverlappingReachesGoToTheNearestPicture) {
    auto prop = [&](const std::string& name, double x) {
        auto o = picture(name, x, 0);
        o->find<host::Image>()->size = {0.5, 0.5};
        o->attach(dragScript());
        auto reach = picture("reach", 0, 0);
        reach->find<host::Image>()->size = {2, 2};
        reach->find<host::Image>()->color.a = 0;
        o->adoptChild(reach);
        return o;
    };
    auto left = prop("left", 0);
    auto right = prop("right", 1.4); // its reach lies over the right half of left's
    engine.installScene("test", {left, right});

    const struct {
        double x;
        host::Object* drags;
    } cases[] = {
        {0.2, left.get()},  // inside left's picture, under right's reach
        {0.6, left.get()},  // between them, nearer left
        {0.8, right.get()}, // nearer right
        {-0.9, left.get()}, // only left's reach
        {2.3, right.get()}, // only right's reach
        {2.6, nullptr},     // beyond both
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine.input().hitDrag(screenOf(c.x, 0.3)), c.drags) << c.x;
    }
}

TEST_F(InputTest, EachPointerDrivesItsOwnDrag) {
    auto a = picture("a", -3, 0);
    auto b = picture("b", 3, 0);
    a->attach(dragScript());
    b->attach(dragScript());
    engine.installScene("test", {a, b});
    // The two drags overlap: pointer 2 moves and ends while pointer 1 is held, and the later move
    // of pointer 1 still reaches a with its own position.
    engine.input().pointerDown(1, screenOf(-3, 0));
    engine.input().pointerDown(2, screenOf(3, 0));
    engine.input().pointerMove(2, {20, 20});
    engine.input().pointerMove(1, {10, 10});
    engine.input().pointerUp(2);
    engine.input().pointerMove(1, {11, 11});
    engine.input().pointerUp(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a.begin", "b.begin", "b.move 20,20", "a.move 10,10", "b.end",
                                              "a.move 11,11", "a.end"}));
}

TEST_F(InputTest, DragEventsStopWhileTheScriptIsOffAndFollowItWhenBackOn) {
    auto a = picture("a", 0, 0);
    auto script = dragScript();
    a->attach(script);
    engine.installScene("test", {a});
    // Starts the drag on the object directly, without a hit test.
    engine.input().beginDrag(1, *a, {0, 0});
    script->setEnabled(false);
    // This move is lost rather than held back: once the script is on again, the log goes on with
    // 2,2. The drag itself survives the pause.
    engine.input().pointerMove(1, {1, 1});
    script->setEnabled(true);
    engine.input().pointerMove(1, {2, 2});
    engine.input().pointerUp(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a.begin", "a.move 2,2", "a.end"}));
}

TEST_F(InputTest, AVisibleBannerOwnsThePressesAndDragsThatStartOnIt) {
    // A button with a character on it, both partly under the strip at the top of the view.
    auto button = picture("button", -2, 4.5);
    auto kid = picture("kid", 2, 4.5);
    for (auto* o : {button.get(), kid.get()}) {
        o->attach(dragScript());
    }
    button->add<host::Button>().onClick.push_back({button, "button", "Dragged", "Clicked"});
    engine.installScene("test", {button, kid});
    auto strip = engine.ads().createBanner("strip", host::BannerSize::FullWidth, host::AdPosition::Top);
    strip->load({});
    const host::Vec2 onStrip = {screenOf(-2, 4.5).x, 30};
    const host::Vec2 kidOnStrip = {screenOf(2, 4.5).x, 30};
    // Loading, the banner is not on screen yet: the game has the presses.
    EXPECT_EQ(engine.input().tap(onStrip), button.get());
    for (int i = 0; i < 31; ++i) {
        engine.runFrame();
    }
    seen.clear();
    EXPECT_EQ(engine.input().tap(onStrip), nullptr);
    EXPECT_FALSE(engine.input().pointerDown(1, kidOnStrip));
    engine.input().pointerMove(1, {600, 400});
    engine.input().pointerUp(1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(engine.ads().counts(host::AdFormat::Banner).clicks, 1);
    ASSERT_TRUE(engine.gate().showing()) << "the advertiser's page waits behind the gate";
    engine.gate().close();
    // Below the strip the same objects are the game's.
    EXPECT_EQ(engine.input().tap({onStrip.x, 100}), button.get());
    EXPECT_TRUE(engine.input().pointerDown(2, {kidOnStrip.x, 100}));
    engine.input().pointerUp(2);
    // Hidden, the banner gives the presses back.
    strip->hide();
    EXPECT_EQ(engine.input().tap(onStrip), button.get());
    EXPECT_EQ(engine.ads().counts(host::AdFormat::Banner).clicks, 1);
}

TEST(CameraTest, ScreenToWorldAtDepth100) {
    const host::Camera camera;
    // With 72 pixels a unit around the centre (640, 360), 648 pixels to the left is x -9 and 36
    // pixels down is y -0.5, as screen y grows downwards. Depth counts from the camera, so 100
    // comes out as z 90.
    const host::Vec3 p = camera.screenToWorld({640 - 72 * 9, 360 + 36, 100});
    EXPECT_DOUBLE_EQ(p.x, -9);
    EXPECT_DOUBLE_EQ(p.y, -0.5);
    EXPECT_DOUBLE_EQ(p.z, 90);
}

} // namespace
