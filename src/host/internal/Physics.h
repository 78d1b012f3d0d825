#pragma once

// 2D physics on Box2D. Every object active in the scene with a collider or a body gets a Box2D
// body: static when it has colliders but no body component. Between steps the transform is the
// truth: what scripts changed is pushed into Box2D before the step and wakes the body, and what
// rested on a collider that moved, shrank or went (Box2D would leave it asleep in the air); free
// dynamic bodies write their placement back after it. A body whose colliders are off still falls.
// First contacts are collected during the step and handed to the scripts of both objects after it.
//
// A thing a finger holds stays where the finger put it: nothing it touches pushes it away. Rubbed
// over what it touches (carried half a world unit over it, a stroke), it touches that again: a
// child rubs a spray can over its picture and each stroke counts, at most one touch a frame.

#include "host/Components.h"
#include "host/internal/Private.h"

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace host {

class Input;
class Object;
class ScriptHost;
class World;

class Physics {
public:
    static constexpr double kGravity = 9.81;  ///< world units per second squared, downward
    static constexpr double kStep = 1.0 / 60; ///< seconds

    /// Steps the objects of WORLD's physics list; INPUT tells which of them a finger holds, and
    /// SCRIPTS gets the first contacts.
    Physics(World& world, const Input& input, ScriptHost& scripts);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// One fixed step: sync in, step, sync out, then first contacts to the scripts.
    void step();
    /// From now on A and B never touch (also after either is switched off and on).
    void ignore(const Collider& a, const Collider& b);
    [[nodiscard]] bool ignored(const Collider& a, const Collider& b) const;
    /// Drops what Box2D holds for OBJECT (it is being destroyed).
    void forget(Object& object);

    struct Impl;

private:
    World& world_;
    std::unique_ptr<Impl> impl_;
};

} // namespace host

namespace host {
/// What Box2D holds for one object; owned by the object, made and read by Physics.
struct PhysicsProxy {
    virtual ~PhysicsProxy() = default;
};
} // namespace host
