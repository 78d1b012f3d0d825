#include "host/internal/Physics.h"

#include "host/Object.h"
#include "host/internal/Input.h"
#include "host/internal/ScriptHost.h"
#include "host/internal/World.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kFriction = 0.4F;
constexpr float kDensity = 1;
/// Smallest half extent or radius of a shape (world units): Box2D asserts on shapes with no
/// area, and an animation may scale an object down to nothing.
constexpr float kMinExtent = 0.005F;
/// World units a finger moves a held thing over what it touches for one stroke of rubbing: each
/// stroke touches it again (half a world unit, 36 view pixels).
constexpr double kRubStroke = 0.5;

constexpr double radians(double degrees) {
    return degrees * kPi / 180;
}
constexpr double degrees(double radians) {
    return radians * 180 / kPi;
}

/// Where an object stands in the world, as the physics layer sees it.
struct Pose {
    double x = 0;
    double y = 0;
    double angle = 0; ///< degrees
    double scaleX = 1;
    double scaleY = 1;
};

Pose poseOf(const Object& o) {
    const Vec3 p = o.worldPosition();
    const Vec3 s = o.lossyScale();
    return {p.x, p.y, o.worldRotation(), s.x, s.y};
}

/// Every number of POSE fits Box2D's floats.
bool finite(const Pose& pose) {
    return std::isfinite(static_cast<float>(pose.x)) && std::isfinite(static_cast<float>(pose.y)) &&
           std::isfinite(static_cast<float>(radians(pose.angle))) &&
           std::isfinite(static_cast<float>(pose.scaleX)) && std::isfinite(static_cast<float>(pose.scaleY));
}

/// The shape a collider asks for, in the body's frame (world units).
struct ShapeSpec {
    float halfX = 0;
    float halfY = 0;
    float radius = 0;
    float centerX = 0;
    float centerY = 0;
    float restitution = 0;
    friend bool operator==(const ShapeSpec&, const ShapeSpec&) = default;
};

ShapeSpec boxSpec(const BoxCollider& c, const Pose& pose, float restitution) {
    ShapeSpec s;
    s.halfX = std::max(static_cast<float>(std::abs(c.size.x * pose.scaleX) / 2), kMinExtent);
    s.halfY = std::max(static_cast<float>(std::abs(c.size.y * pose.scaleY) / 2), kMinExtent);
    s.centerX = static_cast<float>(c.offset.x * pose.scaleX);
    s.centerY = static_cast<float>(c.offset.y * pose.scaleY);
    s.restitution = restitution;
    return s;
}

ShapeSpec circleSpec(const CircleCollider& c, const Pose& pose, float restitution) {
    ShapeSpec s;
    const double scale = std::max(std::abs(pose.scaleX), std::abs(pose.scaleY));
    s.radius = std::max(static_cast<float>(std::abs(c.radius) * scale), kMinExtent);
    s.centerX = static_cast<float>(c.offset.x * pose.scaleX);
    s.centerY = static_cast<float>(c.offset.y * pose.scaleY);
    s.restitution = restitution;
    return s;
}

/// Box2D can make SPEC: finite, not astronomically large, and not so far off the body's centre
/// that float rounding flattens it (Box2D asserts on a shape of no area).
bool takeable(const ShapeSpec& s) {
    constexpr float kMaxExtent = 1e6F;
    constexpr float kMaxOffsetRatio = 1e4F;
    const float size = std::max({s.halfX, s.halfY, s.radius});
    const float off = std::max(std::abs(s.centerX), std::abs(s.centerY));
    return std::isfinite(size) && std::isfinite(off) && size <= kMaxExtent && off <= kMaxExtent &&
           off <= kMaxOffsetRatio * size;
}

/// Writes SPEC into SHAPE (a polygon for boxes, a circle for circles).
void shapeFrom(const ShapeSpec& spec, bool isBox, b2Shape& shape) {
    if (isBox) {
        static_cast<b2PolygonShape&>(shape).SetAsBox(spec.halfX, spec.halfY, {spec.centerX, spec.centerY}, 0);
    } else {
        auto& circle = static_cast<b2CircleShape&>(shape);
        circle.m_radius = spec.radius;
        circle.m_p.Set(spec.centerX, spec.centerY);
    }
}

/// The fixture made for one collider of an object.
struct FixtureSlot {
    b2Fixture* fixture = nullptr;
    std::uint64_t colliderId = 0;
    ShapeSpec spec;
};

/// Everything of an object's colliders, body and parent that its b2Body and fixtures are made
/// from, but its pose: when none of it changed and the object did not move, they are as they were.
struct BodyInputs {
    std::uint64_t boxId = 0; ///< 0: no box collider
    bool boxOn = false;
    Vec2 boxSize;
    Vec2 boxOffset;
    std::uint64_t circleId = 0; ///< 0: no circle collider
    bool circleOn = false;
    double radius = 0;
    Vec2 circleOffset;
    bool hasBody = false;
    int type = 0;
    int constraints = 0;
    double gravityScale = 0;
    double bounce = 0;
    const Object* parent = nullptr;
};

BodyInputs inputsOf(const Object& o, const BoxCollider* box, const CircleCollider* circle, const Body* rb) {
    BodyInputs s;
    if (box != nullptr) {
        s.boxId = box->id;
        s.boxOn = box->enabled;
        s.boxSize = box->size;
        s.boxOffset = box->offset;
    }
    if (circle != nullptr) {
        s.circleId = circle->id;
        s.circleOn = circle->enabled;
        s.radius = circle->radius;
        s.circleOffset = circle->offset;
    }
    if (rb != nullptr) {
        s.hasBody = true;
        s.type = rb->type;
        s.constraints = rb->constraints;
        s.gravityScale = rb->gravityScale;
        s.bounce = rb->bounce;
    }
    s.parent = o.parent();
    return s;
}

/// O's colliders, body and parent are still what IN took of them (by `inputsOf`), read straight
/// off the components: it is asked of every body at every step.
bool unchanged(const BodyInputs& in, const Object& o, const BoxCollider* box, const CircleCollider* circle,
               const Body* rb) {
    if (in.parent != o.parent() || in.hasBody != (rb != nullptr) ||
        in.boxId != (box != nullptr ? box->id : 0) || in.circleId != (circle != nullptr ? circle->id : 0)) {
        return false;
    }
    if (box != nullptr &&
        (in.boxOn != box->enabled || in.boxSize != box->size || in.boxOffset != box->offset)) {
        return false;
    }
    if (circle != nullptr && (in.circleOn != circle->enabled || in.radius != circle->radius ||
                              in.circleOffset != circle->offset)) {
        return false;
    }
    return rb == nullptr || (in.type == rb->type && in.constraints == rb->constraints &&
                             in.gravityScale == rb->gravityScale && in.bounce == rb->bounce);
}

/// What Box2D holds for one object. It lives as long as its object (or until `forget`); the
/// b2Body inside exists only while the object is active in the scene.
struct Proxy final : PhysicsProxy {
    Proxy(Physics::Impl& impl, Object& object);
    ~Proxy() override;
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    void dropBody();

    Physics::Impl* impl;
    std::weak_ptr<Object> owner;
    b2Body* body = nullptr;
    FixtureSlot box;
    FixtureSlot circle;
    std::uint64_t seenInStep = 0;
    Pose pose;           ///< the object's pose as last pushed into or read back from Box2D
    b2Vec2 bodyPosition; ///< Box2D's own position and angle at that time
    float bodyAngle = 0;
    Vec2 velocity; ///< Body::velocity as last pushed or written back
    double angularVelocity = 0;
    const Object* parent = nullptr; ///< the parent its fixtures were last filtered under
    BodyInputs inputs;              ///< what its body and fixtures were last brought up to date with
    bool held = false;              ///< a finger held it at the last step
    bool touching = false;          ///< it touched something at the end of the last step
    double travel = 0;              ///< world units a finger carried it since the last step
    double rubbed = 0;              ///< world units it was rubbed over what it touches, this stroke
};

} // namespace

struct Physics::Impl final : b2ContactFilter, b2ContactListener {
    Impl(const Input& fingers, ScriptHost& contacts)
        : input(fingers), scripts(contacts), world(b2Vec2(0, static_cast<float>(-kGravity))) {
        world.SetContactFilter(this);
        world.SetContactListener(this);
    }
    ~Impl() override {
        // Objects may outlive the world: their proxies then hold nothing.
        for (Proxy* p : proxies) {
            p->impl = nullptr;
            p->body = nullptr;
            p->box.fixture = nullptr;
            p->circle.fixture = nullptr;
        }
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    /// A first contact seen during the step, delivered after it.
    struct Contact {
        std::weak_ptr<Object> a;
        std::weak_ptr<Object> b;
        std::uint64_t colliderA;
        std::uint64_t colliderB;
        float apart; ///< between the middles of the two colliders, in world units
    };
    /// An object taking part in this step, in drawing order (parents before children).
    struct Live {
        Object* object;
        Proxy* proxy;
        Pose pinned; ///< its pose before the step, kept on frozen axes
        bool held;   ///< a finger holds it: it stays where the finger put it
    };

    static std::pair<std::uint64_t, std::uint64_t> key(std::uint64_t a, std::uint64_t b) {
        return a < b ? std::pair{a, b} : std::pair{b, a};
    }
    static std::uint64_t colliderOf(b2Fixture* f) { return f->GetUserData().pointer; }
    static Contact contactOf(b2Fixture* fa, b2Fixture* fb) {
        const b2Vec2 apart = fa->GetAABB(0).GetCenter() - fb->GetAABB(0).GetCenter();
        return {proxyOf(fa)->owner, proxyOf(fb)->owner, colliderOf(fa), colliderOf(fb), apart.Length()};
    }
    static Proxy* proxyOf(b2Fixture* f) {
        const std::uintptr_t address = f->GetBody()->GetUserData().pointer;
        return reinterpret_cast<Proxy*>(address); // NOLINT(performance-no-int-to-ptr)
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (ignoredPairs.contains(key(colliderOf(a), colliderOf(b)))) {
            return false;
        }
        // A collider on an object without a body belongs to the nearest body above it, as in the
        // usual engines, and the colliders of one body never touch each other: a hand slot on a
        // character does not push the character.
        const auto oa = proxyOf(a)->owner.lock();
        const auto ob = proxyOf(b)->owner.lock();
        if (oa && ob && bodyHolder(*oa) == bodyHolder(*ob)) {
            return false;
        }
        return b2ContactFilter::ShouldCollide(a, b);
    }
    /// The object whose body a collider of O moves with: O itself when it has a body or no
    /// ancestor has one, else the nearest ancestor with a body.
    static const Object* bodyHolder(const Object& o) {
        for (const Object* p = &o; p != nullptr; p = p->parent()) {
            if (p->find<Body>() != nullptr) {
                return p;
            }
        }
        return &o;
    }

    void BeginContact(b2Contact* contact) override {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) {
            return;
        }
        begun.push_back(contact);
        contacts.push_back(contactOf(fa, fb));
    }

    /// A held thing stays where the finger puts it, so the scenery (a body that never moves) does
    /// not push it: pushed off for a step and put back by the finger at the next, it would end and
    /// begin its touch with whatever the push took it to at every step (a can held still in one
    /// picture would paint its neighbour). The touch itself goes on, for seats and rubbing.
    void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        const auto heldOver = [](b2Fixture* thing, b2Fixture* other) {
            return proxyOf(thing)->held && other->GetBody()->GetType() == b2_staticBody;
        };
        if (heldOver(a, b) || heldOver(b, a)) {
            contact->SetEnabled(false);
        }
    }

    Proxy& proxyFor(Object& o) {
        auto* p = static_cast<Proxy*>(o.physicsProxy()); // the only kind of proxy there is
        if (p == nullptr || p->impl != this) {
            auto made = std::make_unique<Proxy>(*this, o);
            p = made.get();
            o.setPhysicsProxy(std::move(made));
        }
        return *p;
    }

    /// Brings O's body up to date with O; UNMOVED: no placement changed since the last step.
    void syncIn(Object& o, bool unmoved);
    /// After the step: a thing HELD by a finger and carried a whole stroke over what it touched
    /// before the step and touches still touches each of those again.
    void rub(Proxy& p, bool held);
    bool syncBody(Proxy& p, const Pose& pose, const Body* rb);
    bool syncShape(Proxy& p, Object& o, const Pose& pose, const Body* rb, const BoxCollider* boxCollider,
                   const CircleCollider* circleCollider);
    void wake(Proxy& p) const;
    void deliver();
    void refilter(const Collider& c);

    const Input& input;
    ScriptHost& scripts;
    b2World world;
    std::set<std::pair<std::uint64_t, std::uint64_t>> ignoredPairs;
    std::vector<Proxy*> proxies; ///< in the order made, so that every run repeats exactly
    std::vector<Contact> contacts;
    /// The contacts that began in this step (read only for what a finger holds; kept as a plain
    /// list, so a step of many new contacts allocates nothing for them).
    std::vector<const b2Contact*> begun;
    std::vector<Live> live;
    std::uint64_t steps = 0;
    std::size_t seen = 0; ///< proxies seen in this step so far
    std::uint64_t placementsAfterStep =
        ~std::uint64_t{0}; ///< the world's count once the last step wrote back
};

Proxy::Proxy(Physics::Impl& i, Object& object) : impl(&i), owner(object.weak_from_this()) {
    impl->proxies.push_back(this);
}

Proxy::~Proxy() {
    if (impl != nullptr) {
        dropBody();
        std::erase(impl->proxies, this);
    }
}

void Proxy::dropBody() {
    if (body != nullptr && impl != nullptr) {
        impl->world.DestroyBody(body); // wakes whatever rested on it
    }
    body = nullptr;
    box.fixture = nullptr;
    circle.fixture = nullptr;
}

namespace {

/// Makes, reshapes or drops the fixture of SLOT for COLLIDER (null: none or off). True when
/// something changed.
bool syncFixture(Proxy& p, FixtureSlot& slot, const Collider* collider, const ShapeSpec& spec, bool isBox) {
    if (collider == nullptr) {
        if (slot.fixture == nullptr) {
            return false;
        }
        p.body->DestroyFixture(slot.fixture); // ends its contacts; a new one begins when it is back on
        slot.fixture = nullptr;
        return true;
    }
    if (slot.fixture != nullptr && slot.colliderId == collider->id) {
        if (slot.spec == spec) {
            return false;
        }
        // Reshaped in place, so that a scale change does not end and restart its contacts.
        if (slot.spec.restitution != spec.restitution) {
            slot.fixture->SetRestitution(spec.restitution);
            for (b2ContactEdge* e = p.body->GetContactList(); e != nullptr; e = e->next) {
                e->contact->ResetRestitution();
            }
        }
        shapeFrom(spec, isBox, *slot.fixture->GetShape());
        slot.spec = spec;
        p.body->ResetMassData();
        p.body->SetTransform(p.body->GetPosition(), p.body->GetAngle()); // refreshes its bounds
        return true;
    }
    if (slot.fixture != nullptr) {
        p.body->DestroyFixture(slot.fixture);
    }
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2Shape& shape = isBox ? static_cast<b2Shape&>(polygon) : static_cast<b2Shape&>(circle);
    shapeFrom(spec, isBox, shape);
    b2FixtureDef def;
    def.shape = &shape;
    def.density = kDensity;
    def.friction = kFriction;
    def.restitution = spec.restitution;
    def.userData.pointer = static_cast<std::uintptr_t>(collider->id);
    slot.fixture = p.body->CreateFixture(&def);
    slot.colliderId = collider->id;
    slot.spec = spec;
    return true;
}

/// Box2D gives a dynamic body its mass from its fixtures, and one of no mass floats, so a body
/// whose colliders are off (or that has none) gets a mass of its own where gravity can move it: a
/// ball whose collider is switched off falls. Frozen in y or weightless it gets none, since it
/// would be pulled down and put back at every step and never fall asleep (the kids of a menu).
/// True when its mass changed.
bool weigh(b2Body& body, const Body* rb) {
    if (body.GetType() != b2_dynamicBody || body.GetFixtureList() != nullptr) {
        return false;
    }
    const bool falls = (rb->constraints & Body::kFreezeY) == 0 && rb->gravityScale != 0;
    if (falls == (body.GetMass() > 0)) {
        return false;
    }
    if (falls) {
        b2MassData mass;
        mass.mass = 1;
        mass.center.SetZero();
        mass.I = 0;
        body.SetMassData(&mass);
    } else {
        body.ResetMassData();
    }
    return true;
}

/// Pushes a velocity that a script set since the last write-back into Box2D, and keeps frozen
/// axes and kinematic bodies still. True when the body was given a new velocity.
bool syncVelocity(Proxy& p, const Body* rb, bool created) {
    if (p.body->GetType() == b2_kinematicBody) {
        // A kinematic body follows its transform; it never drifts on a velocity of its own.
        p.body->SetLinearVelocity({0, 0});
        p.body->SetAngularVelocity(0);
        return false;
    }
    if (p.body->GetType() != b2_dynamicBody) {
        return false;
    }
    bool pushed = false;
    if (created || rb->velocity != p.velocity || rb->angularVelocity != p.angularVelocity) {
        const bool valid = std::isfinite(rb->velocity.x) && std::isfinite(rb->velocity.y) &&
                           std::isfinite(rb->angularVelocity);
        const Vec2 v = valid ? rb->velocity : Vec2{};
        // Box2D would still turn a body of fixed rotation that is given a spin.
        const bool spins = valid && !p.body->IsFixedRotation();
        p.body->SetLinearVelocity({static_cast<float>(v.x), static_cast<float>(v.y)});
        p.body->SetAngularVelocity(spins ? static_cast<float>(radians(rb->angularVelocity)) : 0);
        p.velocity = rb->velocity;
        p.angularVelocity = rb->angularVelocity;
        pushed = true;
    }
    // Only a real change: setting a velocity restarts the body's count towards sleep.
    b2Vec2 v = p.body->GetLinearVelocity();
    v.x = (rb->constraints & Body::kFreezeX) != 0 ? 0 : v.x;
    v.y = (rb->constraints & Body::kFreezeY) != 0 ? 0 : v.y;
    if (v != p.body->GetLinearVelocity()) {
        p.body->SetLinearVelocity(v);
    }
    return pushed;
}

} // namespace

/// Makes the b2Body for P, or brings its type, placement and settings up to date. True when
/// something changed.
bool Physics::Impl::syncBody(Proxy& p, const Pose& pose, const Body* rb) {
    const b2BodyType type = rb == nullptr                  ? b2_staticBody
                            : rb->type == Body::kKinematic ? b2_kinematicBody
                                                           : b2_dynamicBody;
    const bool fixedRotation = rb != nullptr && (rb->constraints & Body::kFreezeRotation) != 0;
    const float gravityScale = rb != nullptr ? static_cast<float>(rb->gravityScale) : 1;
    const b2Vec2 position(static_cast<float>(pose.x), static_cast<float>(pose.y));
    const auto angle = static_cast<float>(radians(pose.angle));
    const Pose before = std::exchange(p.pose, pose);

    if (p.body == nullptr) {
        b2BodyDef def;
        def.type = type;
        def.position = position;
        def.angle = angle;
        def.fixedRotation = fixedRotation;
        def.gravityScale = gravityScale;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&p);
        p.body = world.CreateBody(&def);
        return true;
    }
    bool changed = false;
    if (p.body->GetType() != type) {
        p.body->SetType(type); // recreates its contacts: only on a real change
        changed = true;
    }
    if (before.x != pose.x || before.y != pose.y || before.angle != pose.angle) {
        p.body->SetTransform(position, angle);
        changed = true;
    }
    if (p.body->IsFixedRotation() != fixedRotation) {
        p.body->SetFixedRotation(fixedRotation);
        changed = true;
    }
    if (p.body->GetGravityScale() != gravityScale) {
        p.body->SetGravityScale(gravityScale);
        changed = true;
    }
    return changed;
}

/// Brings P's body type, placement, settings and fixtures up to date with O at POSE. True when
/// something changed.
bool Physics::Impl::syncShape(Proxy& p, Object& o, const Pose& pose, const Body* rb,
                              const BoxCollider* boxCollider, const CircleCollider* circleCollider) {
    bool changed = syncBody(p, pose, rb);

    const float restitution = rb != nullptr ? static_cast<float>(std::clamp(rb->bounce, 0.0, 1.0)) : 0;
    const BoxCollider* onBox = boxCollider != nullptr && boxCollider->enabled ? boxCollider : nullptr;
    const CircleCollider* onCircle =
        circleCollider != nullptr && circleCollider->enabled ? circleCollider : nullptr;
    ShapeSpec boxShape = onBox != nullptr ? boxSpec(*onBox, pose, restitution) : ShapeSpec{};
    ShapeSpec circleShape = onCircle != nullptr ? circleSpec(*onCircle, pose, restitution) : ShapeSpec{};
    // A collider scaled or moved past what Box2D can take touches nothing, as a lost object.
    if (onBox != nullptr && !takeable(boxShape)) {
        onBox = nullptr;
        boxShape = {};
    }
    if (onCircle != nullptr && !takeable(circleShape)) {
        onCircle = nullptr;
        circleShape = {};
    }
    changed = syncFixture(p, p.box, onBox, boxShape, true) || changed;
    changed = syncFixture(p, p.circle, onCircle, circleShape, false) || changed;
    changed = weigh(*p.body, rb) || changed;
    if (p.parent != o.parent()) {
        // Re-parented: whether it may touch its new parent's line has changed.
        p.parent = o.parent();
        for (FixtureSlot* slot : {&p.box, &p.circle}) {
            if (slot->fixture != nullptr) {
                slot->fixture->Refilter();
            }
        }
    }
    return changed;
}

void Physics::Impl::syncIn(Object& o, bool unmoved) {
    if (o.destroyed()) {
        return;
    }
    const BoxCollider* boxCollider = o.find<BoxCollider>();
    const CircleCollider* circleCollider = o.find<CircleCollider>();
    Body* rb = o.find<Body>();
    if (boxCollider == nullptr && circleCollider == nullptr && rb == nullptr && o.physicsProxy() == nullptr) {
        return;
    }
    Proxy& p = proxyFor(o);
    if (p.seenInStep != steps) {
        p.seenInStep = steps;
        ++seen;
    }
    if (!o.activeInScene()) {
        p.dropBody();
        return;
    }

    // Where nothing moved since the last step wrote back, a body's pose is the one it last had.
    const bool kept = unmoved && p.body != nullptr;
    const Pose pose = kept ? p.pose : poseOf(o);
    if (!kept && !finite(pose)) {
        p.dropBody(); // Box2D asserts on such numbers; a lost object touches nothing
        return;
    }
    const bool created = p.body == nullptr;
    const Pose before = p.pose;
    // Unmoved and unchanged, its body and fixtures are already what they would be made into.
    bool changed = false;
    if (!kept || !unchanged(p.inputs, o, boxCollider, circleCollider, rb)) {
        changed = syncShape(p, o, pose, rb, boxCollider, circleCollider);
        p.inputs = inputsOf(o, boxCollider, circleCollider, rb);
    }
    changed = syncVelocity(p, rb, created) || changed;

    if (changed) {
        wake(p);
    }
    p.bodyPosition = p.body->GetPosition();
    p.bodyAngle = p.body->GetAngle();
    const bool held = input.pointerHolding(o) >= 0;
    p.travel = held && p.held ? std::hypot(pose.x - before.x, pose.y - before.y) : 0;
    p.held = held;
    live.push_back({&o, &p, pose, held});
}

void Physics::Impl::wake(Proxy& p) const {
    p.body->SetAwake(true);
    if (p.body->GetType() == b2_dynamicBody) {
        return;
    }
    // A static body cannot be awake and Box2D updates no contact between it and a sleeper, so a
    // collider that moves, shrinks or appears wakes whatever rested on it (a ball left hanging
    // where its floor was) and whatever dynamic body it now overlaps.
    for (b2ContactEdge* e = p.body->GetContactList(); e != nullptr; e = e->next) {
        if (e->contact->IsTouching()) {
            e->other->SetAwake(true);
        }
    }
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* f) override {
            f->GetBody()->SetAwake(true);
            return true;
        }
    } waker;
    for (b2Fixture* f = p.body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        world.QueryAABB(&waker, f->GetAABB(0));
    }
}

namespace {

/// Moves O to where its body went (world X, Y and, when ROTATES, the body's angle).
void writeBack(Proxy& p, Object& o, double x, double y, bool rotates) {
    if (o.parent() == nullptr) {
        // A root's own placement is its place in the world: nothing to carry through parents.
        Vec3 local = o.localPosition();
        if (x != local.x || y != local.y) {
            local.x = x;
            local.y = y;
            o.setLocalPosition(local);
        }
        Vec3 r = o.localRotation();
        if (rotates) {
            r.z = degrees(p.body->GetAngle());
            o.setLocalRotation(r);
        }
        const Vec3 s = o.localScale();
        p.pose = {local.x, local.y, r.z, s.x, s.y};
        p.bodyPosition = p.body->GetPosition();
        p.bodyAngle = p.body->GetAngle();
        return;
    }
    const Vec3 world = o.worldPosition();
    if (x != world.x || y != world.y) {
        o.setWorldPosition({x, y, world.z});
    }
    if (rotates) {
        const double parentAngle = o.parent() != nullptr ? o.parent()->worldRotation() : 0;
        Vec3 r = o.localRotation();
        r.z = degrees(p.body->GetAngle()) - parentAngle;
        o.setLocalRotation(r);
    }
    p.pose = poseOf(o);
    p.bodyPosition = p.body->GetPosition();
    p.bodyAngle = p.body->GetAngle();
}

/// After the step: a free dynamic body writes its placement and velocity back to its object;
/// frozen axes go back to where they were and lose their velocity.
void syncOut(Proxy& p, Object& o, const Pose& pinned, bool held) {
    b2Body* b = p.body;
    Body* rb = o.find<Body>();
    if (b == nullptr || rb == nullptr || b->GetType() != b2_dynamicBody) {
        return;
    }
    // A held thing stays under the finger: what it touches may not push it from there.
    const int c = rb->constraints | (held ? Body::kFreezeX | Body::kFreezeY : 0);
    const bool freezeX = (c & Body::kFreezeX) != 0;
    const bool freezeY = (c & Body::kFreezeY) != 0;
    const bool fixedRotation = (c & Body::kFreezeRotation) != 0;

    b2Vec2 position = b->GetPosition();
    b2Vec2 v = b->GetLinearVelocity();
    if (freezeX || freezeY) {
        position.x = freezeX ? static_cast<float>(pinned.x) : position.x;
        position.y = freezeY ? static_cast<float>(pinned.y) : position.y;
        v.x = freezeX ? 0 : v.x;
        v.y = freezeY ? 0 : v.y;
        if (position != b->GetPosition()) {
            b->SetTransform(position, b->GetAngle());
        }
        if (v != b->GetLinearVelocity()) {
            b->SetLinearVelocity(v);
        }
    }
    if (fixedRotation) {
        b->SetAngularVelocity(0);
    }

    if (b->GetPosition() != p.bodyPosition || b->GetAngle() != p.bodyAngle) {
        // A frozen axis keeps the object's own coordinate, not Box2D's float of it.
        writeBack(p, o, freezeX ? pinned.x : position.x, freezeY ? pinned.y : position.y, !fixedRotation);
    }
    rb->velocity = {v.x, v.y};
    rb->angularVelocity = fixedRotation ? 0 : degrees(b->GetAngularVelocity());
    p.velocity = rb->velocity;
    p.angularVelocity = rb->angularVelocity;
}

} // namespace

void Physics::Impl::deliver() {
    auto found = std::move(contacts);
    contacts.clear();
    // The contacts that began in one step go out nearest first (by the distance between the two
    // colliders' middles), in Box2D's order where that is equal: a kid let go over two stools that
    // both reach under it sits on the one it is most over, not on whichever Box2D met first.
    std::stable_sort(found.begin(), found.end(),
                     [](const Contact& x, const Contact& y) { return x.apart < y.apart; });
    auto colliderOn = [](const Object& o, std::uint64_t id) {
        const BoxCollider* box = o.find<BoxCollider>();
        const CircleCollider* circle = o.find<CircleCollider>();
        return (box != nullptr && box->id == id && box->enabled) ||
               (circle != nullptr && circle->id == id && circle->enabled);
    };
    for (const Contact& c : found) {
        const auto a = c.a.lock();
        const auto b = c.b.lock();
        // A handler of an earlier contact may have destroyed, deactivated or switched off one side.
        if (!a || !b || a->destroyed() || b->destroyed() || !a->activeInScene() || !b->activeInScene() ||
            !colliderOn(*a, c.colliderA) || !colliderOn(*b, c.colliderB)) {
            continue;
        }
        scripts.deliverFirstContact(*a, *b);
        scripts.deliverFirstContact(*b, *a);
    }
}

void Physics::Impl::rub(Proxy& p, bool held) {
    if (!held) {
        p.rubbed = 0;
        p.touching = false;
        return;
    }
    std::vector<b2Contact*> touches; // what it touched before this step and touches still
    bool touching = false;
    for (b2ContactEdge* e = p.body != nullptr ? p.body->GetContactList() : nullptr; e != nullptr;
         e = e->next) {
        b2Contact* contact = e->contact;
        // (its touches with the scenery are touches still, though the solver leaves them out)
        if (!contact->IsTouching() || contact->GetFixtureA()->IsSensor() ||
            contact->GetFixtureB()->IsSensor()) {
            continue;
        }
        touching = true;
        if (std::find(begun.begin(), begun.end(), contact) == begun.end()) {
            touches.push_back(contact);
        }
    }
    // Only the way carried over what it touched all along counts.
    p.rubbed = p.touching && !touches.empty() ? p.rubbed + p.travel : 0;
    p.touching = touching;
    if (p.rubbed < kRubStroke) {
        return;
    }
    for (b2Contact* contact : touches) {
        contacts.push_back(contactOf(contact->GetFixtureA(), contact->GetFixtureB()));
    }
    p.rubbed = std::fmod(p.rubbed, kRubStroke); // one touch a step, however fast the rub
}

void Physics::Impl::refilter(const Collider& c) {
    if (c.owner == nullptr) {
        return;
    }
    auto* p = dynamic_cast<Proxy*>(c.owner->physicsProxy());
    if (p == nullptr || p->impl != this) {
        return;
    }
    for (FixtureSlot* slot : {&p->box, &p->circle}) {
        if (slot->fixture != nullptr && slot->colliderId == c.id) {
            slot->fixture->Refilter(); // without it a contact that exists goes on
        }
    }
}

Physics::Physics(World& world, const Input& input, ScriptHost& scripts)
    : world_(world), impl_(std::make_unique<Impl>(input, scripts)) {}

Physics::~Physics() = default;

void Physics::step() {
    Impl& s = *impl_;
    ++s.steps;
    s.seen = 0;
    s.live.clear();
    const bool unmoved = world_.placements() == s.placementsAfterStep;
    for (Object* o : world_.listed(World::kPhysicsList)) {
        s.syncIn(*o, unmoved);
    }
    // Objects that left the scene without being forgotten touch nothing any more (when every
    // proxy was seen, none did).
    if (s.seen != s.proxies.size()) {
        for (Proxy* p : s.proxies) {
            if (p->seenInStep != s.steps) {
                p->dropBody();
            }
        }
    }

    s.world.Step(static_cast<float>(kStep), kVelocityIterations, kPositionIterations);

    for (const Impl::Live& l : s.live) {
        syncOut(*l.proxy, *l.object, l.pinned, l.held);
        s.rub(*l.proxy, l.held);
    }
    s.placementsAfterStep = world_.placements();
    s.begun.clear();
    s.live.clear();
    s.deliver();
}

void Physics::ignore(const Collider& a, const Collider& b) {
    if (impl_->ignoredPairs.insert(Impl::key(a.id, b.id)).second) {
        impl_->refilter(a);
        impl_->refilter(b);
    }
}

bool Physics::ignored(const Collider& a, const Collider& b) const {
    return impl_->ignoredPairs.contains(Impl::key(a.id, b.id));
}

void Physics::forget(Object& object) {
    std::vector<std::uint64_t> ids;
    if (const auto* box = object.find<BoxCollider>()) {
        ids.push_back(box->id);
    }
    if (const auto* circle = object.find<CircleCollider>()) {
        ids.push_back(circle->id);
    }
    if (!ids.empty()) {
        std::erase_if(impl_->ignoredPairs, [&ids](const auto& pair) {
            return std::find(ids.begin(), ids.end(), pair.first) != ids.end() ||
                   std::find(ids.begin(), ids.end(), pair.second) != ids.end();
        });
    }
    if (auto* p = dynamic_cast<Proxy*>(object.physicsProxy()); p != nullptr && p->impl == impl_.get()) {
        object.setPhysicsProxy(nullptr);
    }
}

} // namespace host
