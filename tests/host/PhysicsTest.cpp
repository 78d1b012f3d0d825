// Physics on Box2D: first contacts after the step, ignored pairs, freeze bits, colliders going
// off and on, sleeping bodies moved by scripts or woken by what changes under them, bodies with no
// collider on, and objects destroyed around contacts.

#include "host/Registry.h"
#include "host/internal/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using host::Object;
using host::Vec3;

/// Records the name of every object its object first touches, and may act on it.
class ContactRecorder : public host::Behaviour {
public:
    std::vector<std::string> touched;
    std::function<void(Object& self, Object& other)> onTouch;

private:
    void onCollisionEnter(Object& other) override {
        touched.push_back(other.name());
        if (onTouch) {
            onTouch(object(), other);
        }
    }
};

} // namespace

PLAYTOWN_LOCAL_CLASS(ContactRecorder) {}

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    host::Engine engine{host::EngineOptions{}};

    /// A new object, not yet live; PARENT null makes it a root when `live` is called.
    static std::shared_ptr<Object> make(const std::string& name, Vec3 position, Object* parent = nullptr) {
        auto o = std::make_shared<Object>(name);
        o->setLocalPosition(position);
        if (parent != nullptr) {
            parent->adoptChild(o);
        }
        return o;
    }
    /// A static floor: a box collider and no body.
    static std::shared_ptr<Object> floorAt(const std::string& name, Vec3 position, host::Vec2 size,
                                           Object* parent = nullptr) {
        auto o = make(name, position, parent);
        o->add<host::BoxCollider>().size = size;
        return o;
    }
    /// A dynamic ball.
    static std::shared_ptr<Object> ballAt(const std::string& name, Vec3 position, double radius = 0.5,
                                          Object* parent = nullptr) {
        auto o = make(name, position, parent);
        o->add<host::CircleCollider>().radius = radius;
        o->add<host::Body>();
        return o;
    }
    static ContactRecorder& recorder(Object& o) {
        auto script = host::Registry::instance().find("ContactRecorder")->create();
        auto& r = static_cast<ContactRecorder&>(*script);
        o.attach(std::move(script));
        return r;
    }
    Object& live(const std::shared_ptr<Object>& root) { return engine.addRoot(root); }
    void run(double seconds) {
        for (long i = std::lround(seconds * host::Engine::kFramesPerSecond); i > 0; --i) {
            engine.runFrame();
        }
    }
};

TEST_F(PhysicsTest, DroppedBallRestsOnFloorAndBothSidesGetOneFirstContact) {
    auto floor = floorAt("floor", {0, 0, 0}, {10, 1});
    auto ball = ballAt("ball", {0, 3, 0});
    auto& floorSeen = recorder(*floor);
    auto& ballSeen = recorder(*ball);
    live(floor);
    live(ball);

    run(0.5);
    EXPECT_TRUE(ballSeen.touched.empty()); // still in the air
    EXPECT_LT(ball->worldPosition().y, 3);
    EXPECT_LT(ball->get<host::Body>().velocity.y, -1); // the fall is written back to the body

    run(2.5);
    EXPECT_EQ(ballSeen.touched, std::vector<std::string>{"floor"});
    EXPECT_EQ(floorSeen.touched, std::vector<std::string>{"ball"});
    EXPECT_NEAR(ball->worldPosition().y, 1.0, 0.02);
    EXPECT_NEAR(ball->get<host::Body>().velocity.y, 0, 1e-3);
    EXPECT_EQ(floor->worldPosition().y, 0); // a static collider is never written back
}

TEST_F(PhysicsTest, SizesFollowWorldScaleWithoutAnotherFirstContact) {
    // Sizes in local units under a half-scale canvas, as scenes lay them out.
    auto canvas = make("Canvas", {0, 0, 0});
    canvas->setLocalScale({0.5, 0.5, 1});
    auto floor = floorAt("floor", {0, 0, 0}, {20, 2}, canvas.get());
    auto ball = ballAt("ball", {0, 6, 0}, 1, canvas.get());
    auto& seen = recorder(*ball);
    live(canvas);

    run(3);
    EXPECT_NEAR(ball->worldPosition().y, 1.0, 0.02);

    floor->setLocalScale({1, 2, 1}); // the floor's top rises from 0.5 to 1.0
    run(1);
    EXPECT_NEAR(ball->worldPosition().y, 1.5, 0.02);
    EXPECT_EQ(seen.touched.size(), 1U);
}

TEST_F(PhysicsTest, ContactsAreDeliveredOutsideTheStep) {
    // Destroying a body inside a Box2D callback aborts the program; here it happens in the handler.
    auto floor = floorAt("floor", {0, 0, 0}, {10, 1});
    auto ball = ballAt("ball", {0, 2, 0});
    auto& seen = recorder(*ball);
    seen.onTouch = [this](Object&, Object& other) { engine.destroy(other); };
    live(floor);
    live(ball);

    run(0.6);
    ASSERT_EQ(seen.touched, std::vector<std::string>{"floor"});
    EXPECT_TRUE(floor->destroyed());
    EXPECT_EQ(engine.find("floor"), nullptr);
    run(1);
    EXPECT_LT(ball->worldPosition().y, 0); // nothing holds it up any more
}

TEST_F(PhysicsTest, ContactOfAnObjectDestroyedMeanwhileIsSkipped) {
    // Two balls land in the same step; whichever is handed its contact first destroys the other.
    auto floor = floorAt("floor", {0, 0, 0}, {10, 1});
    auto left = ballAt("left", {-2, 3, 0});
    auto right = ballAt("right", {2, 3, 0});
    auto& floorSeen = recorder(*floor);
    auto& leftSeen = recorder(*left);
    auto& rightSeen = recorder(*right);
    leftSeen.onTouch = [this, &right](Object&, Object&) { engine.destroy(*right); };
    rightSeen.onTouch = [this, &left](Object&, Object&) { engine.destroy(*left); };
    for (const auto& o : {floor, left, right}) {
        live(o);
    }

    run(2);
    EXPECT_EQ(leftSeen.touched.size() + rightSeen.touched.size(), 1U);
    ASSERT_EQ(floorSeen.touched.size(), 1U);
    EXPECT_NE(left->destroyed(), right->destroyed());
    EXPECT_EQ(floorSeen.touched[0], left->destroyed() ? "right" : "left");
}

TEST_F(PhysicsTest, ContactOfAColliderSwitchedOffMeanwhileIsSkipped) {
    // The ball lands across two floors in one step; on its first contact it switches its own
    // collider off (as a seated character does), so the other contact of that step is dropped.
    auto left = floorAt("left", {-1, 0, 0}, {2, 1});
    auto right = floorAt("right", {1, 0, 0}, {2, 1});
    auto ball = ballAt("ball", {0, 2, 0});
    auto& seen = recorder(*ball);
    seen.onTouch = [](Object& self, Object&) { self.get<host::CircleCollider>().enabled = false; };
    for (const auto& o : {left, right, ball}) {
        live(o);
    }
    run(1);
    EXPECT_EQ(seen.touched.size(), 1U);
}

TEST_F(PhysicsTest, IgnoredPairStaysIgnoredAcrossOffAndOn) {
    auto floor = floorAt("floor", {0, 0, 0}, {10, 1});
    auto ball = ballAt("ball", {0, 2, 0});
    auto& seen = recorder(*ball);
    // Ignoring while touching ends the touch at once, as the characters' rule does on meeting.
    seen.onTouch = [this](Object& self, Object& other) {
        engine.physics().ignore(self.get<host::CircleCollider>(), other.get<host::BoxCollider>());
    };
    live(floor);
    live(ball);

    run(1.5);
    ASSERT_EQ(seen.touched, std::vector<std::string>{"floor"});
    EXPECT_LT(ball->worldPosition().y, 0); // fell through
    EXPECT_TRUE(engine.physics().ignored(floor->get<host::BoxCollider>(), ball->get<host::CircleCollider>()));

    for (auto* collider :
         std::vector<host::Collider*>{&ball->get<host::CircleCollider>(), &floor->get<host::BoxCollider>()}) {
        collider->enabled = false;
        run(1.0 / 60);
        collider->enabled = true;
        ball->setWorldPosition({0, 2, 0});
        ball->get<host::Body>().velocity = {0, 0};
        run(1.5);
        EXPECT_LT(ball->worldPosition().y, 0);
    }
    EXPECT_EQ(seen.touched.size(), 1U);

    engine.destroy(*ball);
    EXPECT_FALSE(engine.physics().ignored(floor->get<host::BoxCollider>(),
                                          ball->get<host::CircleCollider>())); // forgotten with the object
}

TEST_F(PhysicsTest, ColliderSwitchedOffAndOnGivesANewFirstContact) {
    for (const bool ballSide : {true, false}) {
        SCOPED_TRACE(ballSide ? "ball's collider" : "floor's collider");
        auto floor = floorAt("floor", {0, 0, 0}, {10, 1});
        auto ball = ballAt("ball", {0, 2, 0});
        auto& seen = recorder(*ball);
        live(floor);
        live(ball);
        run(2);
        ASSERT_EQ(seen.touched.size(), 1U);

        host::Collider& c = ballSide ? static_cast<host::Collider&>(ball->get<host::CircleCollider>())
                                     : floor->get<host::BoxCollider>();
        c.enabled = false;
        run(1.0 / 60); // off for one step: touches nothing
        c.enabled = true;
        run(1);
        EXPECT_EQ(seen.touched.size(), 2U);
        EXPECT_NEAR(ball->worldPosition().y, 1.0, 0.02);

        // An inactive object touches nothing either; active again, it touches anew.
        ball->setActive(false);
        run(0.5);
        ball->setActive(true);
        run(0.5);
        EXPECT_EQ(seen.touched.size(), 3U);
        engine.destroy(*floor);
        engine.destroy(*ball);
    }
}

TEST_F(PhysicsTest, FreezeBitsKeepCoordinatesAndDropVelocity) {
    struct Case {
        int constraints;
        bool keepsX, keepsY, keepsRotation;
    };
    const Case cases[] = {{0, false, false, false},
                          {host::Body::kFreezeX, true, false, false},
                          {host::Body::kFreezeY, false, true, false},
                          {host::Body::kFreezeRotation, false, false, true},
                          {host::Body::kFreezeAll, true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("constraints " + std::to_string(c.constraints));
        auto box = make("box", {0, 5, 0});
        box->add<host::BoxCollider>();
        auto& body = box->add<host::Body>();
        body.constraints = c.constraints;
        live(box);
        run(1.0 / 60);
        const Vec3 start = box->worldPosition();
        body.velocity = {2, 3}; // set by a script: goes into Box2D
        body.angularVelocity = 90;

        run(0.5);
        const Vec3 at = box->worldPosition();
        if (c.keepsX) {
            EXPECT_EQ(at.x, start.x);
            EXPECT_EQ(body.velocity.x, 0);
        } else {
            EXPECT_NEAR(at.x, start.x + 1, 1e-3);
            EXPECT_NEAR(body.velocity.x, 2, 1e-3);
        }
        if (c.keepsY) {
            EXPECT_EQ(at.y, start.y);
            EXPECT_EQ(body.velocity.y, 0);
        } else {
            EXPECT_GT(at.y, start.y); // thrown up, slowing under gravity
            EXPECT_NEAR(body.velocity.y, 3 - host::Physics::kGravity * 0.5, 0.01);
        }
        if (c.keepsRotation) {
            EXPECT_EQ(box->localRotation().z, 0);
            EXPECT_EQ(body.angularVelocity, 0);
        } else {
            EXPECT_NEAR(box->localRotation().z, 45, 0.1);
            EXPECT_NEAR(body.angularVelocity, 90, 0.1);
        }
        engine.destroy(*box);
    }
}

TEST_F(PhysicsTest, FrozenAndKinematicBodiesFollowTheirTransform) {
    for (const bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic ? "kinematic" : "frozen on all axes");
        auto seat = make("seat", {0, 3, 0});
        auto rider = make("rider", {0, 1, 0}, seat.get());
        rider->add<host::BoxCollider>();
        auto& body = rider->add<host::Body>();
        body.type = kinematic ? host::Body::kKinematic : host::Body::kDynamic;
        body.constraints = kinematic ? 0 : host::Body::kFreezeAll;
        live(seat);

        run(0.5);
        EXPECT_EQ(rider->worldPosition().y, 4); // no fall
        seat->setLocalPosition({2, 3, 0});
        seat->setLocalRotation({0, 0, 90});
        run(0.5);
        EXPECT_NEAR(rider->worldPosition().x, 1, 1e-12); // carried round by its seat
        EXPECT_NEAR(rider->worldPosition().y, 3, 1e-12);
        EXPECT_EQ(rider->localPosition(), (Vec3{0, 1, 0}));
        engine.destroy(*seat);
    }
}

TEST_F(PhysicsTest, SleepingBallTouchesWhatAScriptMovedItOnto) {
    // After a few seconds at rest the ball sleeps; Box2D updates no contact between two sleepers.
    for (const bool moveBall : {true, false}) {
        SCOPED_TRACE(moveBall ? "ball teleported onto a shelf" : "block moved onto the ball");
        auto floor = floorAt("floor", {0, 0, 0}, {4, 1});
        auto shelf = floorAt("shelf", {6, 0, 0}, {2, 1});
        auto block = floorAt("block", {-6, 5, 0}, {1, 1});
        auto ball = ballAt("ball", {0, 2, 0});
        auto& seen = recorder(*ball);
        for (const auto& o : {floor, shelf, block, ball}) {
            live(o);
        }
        run(4);
        ASSERT_EQ(seen.touched, std::vector<std::string>{"floor"});

        if (moveBall) {
            ball->setWorldPosition({6, 1.3, 0});
            run(1);
            EXPECT_EQ(seen.touched, (std::vector<std::string>{"floor", "shelf"}));
            EXPECT_NEAR(ball->worldPosition().y, 1.0, 0.02); // fell onto the shelf
        } else {
            block->setWorldPosition({0, 1.2, 0});
            run(1.0 / 60);
            EXPECT_EQ(seen.touched, (std::vector<std::string>{"floor", "block"}));
        }
        for (const auto& o : {floor, shelf, block, ball}) {
            engine.destroy(*o);
        }
    }
}

TEST_F(PhysicsTest, NothingDanglesWhicheverGoesFirst) {
    // Objects outliving the engine (held by a script elsewhere), and a physics layer dropped
    // while objects still carry its proxies.
    std::shared_ptr<Object> ball;
    {
        auto other = std::make_unique<host::Engine>(host::EngineOptions{});
        auto floor = floorAt("floor", {0, 0, 0}, {10, 1});
        ball = ballAt("ball", {0, 2, 0});
        other->addRoot(floor);
        other->addRoot(ball);
        for (int i = 0; i < 60; ++i) {
            other->runFrame();
        }
    }
    ball->setWorldPosition({0, 5, 0});
    ball.reset();

    auto floor = floorAt("floor", {0, 0, 0}, {10, 1});
    ball = ballAt("ball", {0, 2, 0});
    live(floor);
    live(ball);
    {
        host::Physics extra(engine.world(), engine.input(), engine);
        extra.step();
        extra.ignore(ball->get<host::CircleCollider>(), floor->get<host::BoxCollider>());
    }
    run(2); // the engine's own layer takes the objects over
    EXPECT_NEAR(ball->worldPosition().y, 1.0, 0.02);
    engine.destroy(*ball);
    run(1.0 / 60);
}

} // namespace

namespace {

// A collider without a body moves with the nearest body above it and is part of it: it never
// pushes that body, while it still touches everything else.
TEST_F(PhysicsTest, AColliderWithoutBodyIsPartOfTheBodyAboveIt) {
    auto floor = floorAt("floor", {0, 0, 0}, {20, 1});
    auto kid = ballAt("kid", {0, 3, 0});
    kid->get<host::Body>().constraints = host::Body::kFreezeRotation;
    auto slot = floorAt("slot", {0.2, 0, 0}, {0.8, 0.8}, kid.get()); // overlaps the kid's own circle
    auto& kidSeen = recorder(*kid);
    live(floor);
    live(kid);
    run(3);
    EXPECT_NEAR(kid->worldPosition().x, 0, 1e-6); // not shoved sideways by its own slot
    EXPECT_NEAR(kid->worldPosition().y, 1.0, 0.02);
    EXPECT_EQ(kidSeen.touched, std::vector<std::string>{"floor"});

    auto ball = ballAt("ball", {0.2, 3.5, 0}, 0.2); // dropped onto the slot, it lands on it
    auto& ballSeen = recorder(*ball);
    live(ball);
    run(0.8);
    ASSERT_FALSE(ballSeen.touched.empty());
    EXPECT_EQ(ballSeen.touched.front(), "slot");
    EXPECT_GT(ball->worldPosition().y, 1.5);
}

} // namespace

namespace {

/// A thing a finger carries, as the props do: it follows the pointer, weightless while held.
class Carried : public host::Behaviour {
public:
    std::vector<std::string> touched;

private:
    void onDrag() override {
        object().setWorldPosition(engine().dragFollowPoint());
        object().get<host::Body>().gravityScale = 0;
    }
    void onEndDrag() override { object().get<host::Body>().gravityScale = 1; }
    void onCollisionEnter(Object& other) override { touched.push_back(other.name()); }
};

} // namespace

PLAYTOWN_LOCAL_CLASS(Carried) {
    c.draggable();
}

namespace {

// A thing held over a picture with a collider stays where the finger holds it, though the two
// overlap; rubbed back and forth over it, each stroke of half a world unit touches it again, and
// held still or let go it touches it no more.
TEST_F(PhysicsTest, AHeldThingStaysUnderTheFingerAndTouchesAgainAtEachStroke) {
    auto picture = floorAt("picture", {0, 0, 0}, {4, 3});
    auto can = make("can", {0, 3, 0});
    can->add<host::BoxCollider>().size = {0.8, 1.8};
    can->add<host::Body>().constraints = host::Body::kFreezeRotation;
    can->add<host::Image>().size = {0.8, 1.8};
    auto script = host::Registry::instance().find("Carried")->create();
    auto& carried = static_cast<Carried&>(*script);
    can->attach(std::move(script));
    live(picture);
    live(can);
    const host::Camera camera;
    auto at = [&](double x, double y) { return camera.worldToScreen({x, y, 0}); };

    host::Input& input = engine.input();
    ASSERT_TRUE(input.pointerDown(1, at(0, 3)));
    input.pointerMove(1, at(0.6, 0.4)); // well inside the picture
    run(1);
    EXPECT_EQ(carried.touched, std::vector<std::string>{"picture"});
    EXPECT_NEAR(can->worldPosition().x, 0.6, 1e-6); // not pushed off the picture
    EXPECT_NEAR(can->worldPosition().y, 0.4, 1e-6);

    // Eleven moves of 0.2 back and forth: 2.2 world units, four strokes.
    for (int i = 0; i < 11; ++i) {
        input.pointerMove(1, at(i % 2 == 0 ? 0.4 : 0.6, 0.4));
        run(1.0 / 60);
    }
    EXPECT_EQ(carried.touched.size(), 5U);
    run(1);
    EXPECT_EQ(carried.touched.size(), 5U); // held still

    input.pointerUp(1);
    run(0.5);
    EXPECT_EQ(carried.touched.size(), 5U); // let go, it falls through nothing new
}

} // namespace

TEST_F(PhysicsTest, ASettingChangedOnAStillSceneReachesItsBodyAtTheNextStep) {
    // A ball settled on a floor, then one setting changed with nothing moved: the body and
    // fixtures are brought up to date though no placement changed.
    struct Case {
        const char* what;
        std::function<void(Object& floor, Object& ball)> change;
    };
    const std::vector<Case> cases = {
        {"floor switched off", [](Object& f, Object&) { f.get<host::BoxCollider>().enabled = false; }},
        {"ball's radius shrunk", [](Object&, Object& b) { b.get<host::CircleCollider>().radius = 0.1; }},
        {"ball's gravity turned over", [](Object&, Object& b) { b.get<host::Body>().gravityScale = -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Engine fresh{host::EngineOptions{}};
        auto floor = floorAt("floor", {0, 0, 0}, {10, 1});
        auto ball = ballAt("ball", {0, 1, 0});
        fresh.addRoot(floor);
        fresh.addRoot(ball);
        for (int i = 0; i < 3 * host::Engine::kFramesPerSecond; ++i) {
            fresh.runFrame();
        }
        const double rest = ball->worldPosition().y;
        ASSERT_NEAR(rest, 1.0, 0.02);
        c.change(*floor, *ball);
        for (int i = 0; i < host::Engine::kFramesPerSecond / 2; ++i) {
            fresh.runFrame();
        }
        EXPECT_GT(std::abs(ball->worldPosition().y - rest), 0.3);
    }
}

TEST_F(PhysicsTest, ASleepingBallFallsWhenWhatHeldItUpChanges) {
    // A ball at rest on a floor falls asleep; whatever then changes under it, or in its own
    // collider, wakes it: it falls (or settles) instead of hanging where it slept.
    enum class FloorKind { Static, Kinematic, Frozen };
    struct Case {
        const char* what;
        FloorKind floorKind;
        std::function<void(host::Engine& engine, Object& room, Object& floor, Object& ball)> change;
        std::optional<double> restsAt; ///< where the ball settles; none: it falls through
    };
    using host::Engine;
    const std::vector<Case> cases = {
        {"floor moved down", FloorKind::Static,
         [](Engine&, Object&, Object& f, Object&) {
             f.setLocalPosition({0, -2, 0});
         },
         -1.0},
        {"floor moved aside", FloorKind::Static,
         [](Engine&, Object&, Object& f, Object&) {
             f.setLocalPosition({20, 0, 0});
         },
         std::nullopt},
        {"floor's parent moved down", FloorKind::Static,
         [](Engine&, Object& r, Object&, Object&) {
             r.setLocalPosition({0, -2, 0});
         },
         -1.0},
        {"floor scaled down", FloorKind::Static,
         [](Engine&, Object&, Object& f, Object&) {
             f.setLocalScale({1, 0.2, 1});
         },
         0.6},
        {"floor collider made thinner", FloorKind::Static,
         [](Engine&, Object&, Object& f, Object&) {
             f.get<host::BoxCollider>().size = {10, 0.2};
         },
         0.6},
        {"floor collider offset down", FloorKind::Static,
         [](Engine&, Object&, Object& f, Object&) {
             f.get<host::BoxCollider>().offset = {0, -1};
         },
         0.0},
        {"floor collider switched off", FloorKind::Static,
         [](Engine&, Object&, Object& f, Object&) { f.get<host::BoxCollider>().enabled = false; },
         std::nullopt},
        {"floor switched off", FloorKind::Static,
         [](Engine&, Object&, Object& f, Object&) { f.setActive(false); }, std::nullopt},
        {"floor and ball told to ignore each other", FloorKind::Static,
         [](Engine& e, Object&, Object& f, Object& b) {
             e.physics().ignore(f.get<host::BoxCollider>(), b.get<host::CircleCollider>());
         },
         std::nullopt},
        {"kinematic floor moved down", FloorKind::Kinematic,
         [](Engine&, Object&, Object& f, Object&) {
             f.setLocalPosition({0, -2, 0});
         },
         -1.0},
        {"frozen floor moved down", FloorKind::Frozen,
         [](Engine&, Object&, Object& f, Object&) {
             f.setLocalPosition({0, -2, 0});
         },
         -1.0},
        {"ball's collider switched off", FloorKind::Static,
         [](Engine&, Object&, Object&, Object& b) { b.get<host::CircleCollider>().enabled = false; },
         std::nullopt},
        {"ball's collider made smaller", FloorKind::Static,
         [](Engine&, Object&, Object&, Object& b) { b.get<host::CircleCollider>().radius = 0.2; }, 0.7},
        {"ball's collider offset up", FloorKind::Static,
         [](Engine&, Object&, Object&, Object& b) {
             b.get<host::CircleCollider>().offset = {0, 0.3};
         },
         0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine fresh{host::EngineOptions{}};
        auto room = make("room", {0, 0, 0});
        auto floor = floorAt("floor", {0, 0, 0}, {10, 1}, room.get());
        if (c.floorKind != FloorKind::Static) {
            auto& body = floor->add<host::Body>();
            body.type = c.floorKind == FloorKind::Kinematic ? host::Body::kKinematic : host::Body::kDynamic;
            body.constraints = c.floorKind == FloorKind::Frozen ? host::Body::kFreezeAll : 0;
        }
        auto ball = ballAt("ball", {0, 1, 0});
        fresh.addRoot(room);
        fresh.addRoot(ball);
        for (int i = 0; i < 2 * Engine::kFramesPerSecond; ++i) { // Box2D sleeps after half a second
            fresh.runFrame();
        }
        ASSERT_NEAR(ball->worldPosition().y, 1.0, 0.02);

        c.change(fresh, *room, *floor, *ball);
        for (int i = 0; i < 2 * Engine::kFramesPerSecond; ++i) {
            fresh.runFrame();
        }
        if (c.restsAt) {
            EXPECT_NEAR(ball->worldPosition().y, *c.restsAt, 0.02);
        } else {
            EXPECT_LT(ball->worldPosition().y, -5); // two seconds of falling through nothing
        }
    }
}

TEST_F(PhysicsTest, ABodyWithNothingToCollideWithStillFalls) {
    // Box2D weighs a body by its fixtures: one whose colliders are off, or that has none, would
    // float. Gravity pulls it unless it is frozen in y or weightless, and a setting changed later
    // weighs it again.
    struct Case {
        const char* what;
        int constraints;
        double gravityScale;
        std::function<void(host::Body& body)> change; ///< null: nothing changes
        bool fallsBefore;                             ///< in the half second before the change
    };
    const std::vector<Case> cases = {
        {"left alone", 0, 1, nullptr, true},
        {"frozen in y, then let go", host::Body::kFreezeY, 1, [](host::Body& b) { b.constraints = 0; },
         false},
        {"weightless, then given weight", 0, 0, [](host::Body& b) { b.gravityScale = 1; }, false},
        {"rotation frozen while falling", 0, 1,
         [](host::Body& b) { b.constraints = host::Body::kFreezeRotation; }, true},
    };
    for (const bool withCollider : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (withCollider ? ", collider off" : ", no collider"));
            host::Engine fresh{host::EngineOptions{}};
            auto ball = make("ball", {0, 0, 0});
            if (withCollider) {
                ball->add<host::CircleCollider>().enabled = false;
            }
            auto& body = ball->add<host::Body>();
            body.constraints = c.constraints;
            body.gravityScale = c.gravityScale;
            fresh.addRoot(ball);
            for (int i = 0; i < host::Engine::kFramesPerSecond / 2; ++i) {
                fresh.runFrame();
            }
            if (c.fallsBefore) {
                EXPECT_LT(ball->worldPosition().y, -1);
            } else {
                EXPECT_EQ(ball->worldPosition().y, 0);
            }
            if (c.change) {
                c.change(body);
            }
            const double from = ball->worldPosition().y;
            for (int i = 0; i < host::Engine::kFramesPerSecond; ++i) {
                fresh.runFrame();
            }
            EXPECT_LT(ball->worldPosition().y, from - 3); // a second of falling
        }
    }
}
