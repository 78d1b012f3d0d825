#pragma once

// The components an object may carry, at most one of each kind. They are plain data that
// scripts read and write; the host's physics, animation, audio and drawing read them back each
// frame, so a script never has to tell anyone that it changed a value.

#include "host/Math.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace host {

class Object;
class Behaviour;

struct Component {
    bool enabled = true;
    Object* owner = nullptr; ///< set by the object that carries it
};

/// Common to box and circle colliders. `id` is unique for the whole run and never reused, so a
/// pair of colliders told to ignore each other stays told even if memory is reused.
struct Collider : Component {
    Vec2 offset;
    std::uint64_t id = nextId();
    static std::uint64_t nextId();
};

struct BoxCollider : Collider {
    static constexpr const char* kKey = "box";           ///< in scene files and dumps
    static constexpr const char* kName = "box collider"; ///< in messages
    Vec2 size{1, 1};                                     ///< local units, scaled by the object's world scale
};

struct CircleCollider : Collider {
    static constexpr const char* kKey = "circle";           ///< in scene files and dumps
    static constexpr const char* kName = "circle collider"; ///< in messages
    double radius = 0.5; ///< local units, scaled by the larger world scale axis
};

/// A 2D physics body. Type 0 is dynamic, 1 kinematic. Constraint bits: 1 freeze x,
/// 2 freeze y, 4 freeze rotation (7 all).
struct Body : Component {
    static constexpr const char* kKey = "body";          ///< in scene files and dumps
    static constexpr const char* kName = "physics body"; ///< in messages
    static constexpr int kDynamic = 0;
    static constexpr int kKinematic = 1;
    static constexpr int kFreezeX = 1;
    static constexpr int kFreezeY = 2;
    static constexpr int kFreezeRotation = 4;
    static constexpr int kFreezeAll = 7;

    int type = kDynamic;
    double gravityScale = 1;
    int constraints = 0;
    double bounce = 0;          ///< restitution of its colliders, 0..1
    Vec2 velocity;              ///< world units per second; written back after each step
    double angularVelocity = 0; ///< degrees per second
};

struct Image : Component {
    static constexpr const char* kKey = "image";  ///< in scene files and dumps
    static constexpr const char* kName = "image"; ///< in messages
    std::string picture; ///< asset path under assets/; empty draws a rectangle of `color`
    Vec2 size{100, 100}; ///< local units
    Color color;
};

/// One binding of a button: call METHOD of the script CLASS on the object.
struct Binding {
    std::weak_ptr<Object> target;
    std::string targetPath; ///< as written in the scene, for messages
    std::string script;
    std::string method;
};

struct Button : Component {
    static constexpr const char* kKey = "button";  ///< in scene files and dumps
    static constexpr const char* kName = "button"; ///< in messages
    std::vector<Binding> onClick;
    /// A swipe that begins on it and drags nothing presses it when the finger lifts, as a tap
    /// would (a ball flicked towards its hoop is thrown).
    bool swipe = false;
};

struct Text : Component {
    static constexpr const char* kKey = "text";  ///< in scene files and dumps
    static constexpr const char* kName = "text"; ///< in messages
    std::string text;
    double size = 36; ///< local units
    Color color{0, 0, 0, 1};
    /// `"align": "left"`: the object's position is where the text's lines begin (a label beside
    /// its button, however long its words are in a language); by default it is the text's centre.
    bool alignLeft = false;
};

/// One key of an animation state; properties it leaves out are not driven by it.
struct AnimationKey {
    double t = 0; ///< seconds from the start of the state
    std::optional<Vec3> position;
    std::optional<Vec3> rotation;
    std::optional<Vec3> scale;
    std::optional<double> alpha;
};

struct AnimationEvent {
    double t = 0;
    std::string method; ///< called by name on every script of the object that has it
};

struct AnimationState {
    double length = 1; ///< seconds
    bool loop = false;
    std::vector<AnimationKey> keys;
    std::vector<AnimationEvent> events;
};

struct Animator : Component {
    static constexpr const char* kKey = "animator";  ///< in scene files and dumps
    static constexpr const char* kName = "animator"; ///< in messages
    std::map<std::string, AnimationState> states;
    /// Played each time the animator comes to life (its object activated or the animator switched
    /// on) unless a script played a state first; empty: nothing plays by itself.
    std::string defaultState;
    std::string state; ///< the state playing, empty before the first play
    double time = 0;   ///< seconds into the state
    int plays = 0;     ///< play requests since the object was created
    bool live = false; ///< running since it last came to life (host upkeep)

    /// Starts STATE from its beginning (and makes the animator live, so no default state replaces
    /// it). A state the animator lacks still counts as a play
    /// request (the usual engines only warn), but drives nothing.
    void play(const std::string& name);
};

struct AudioSource : Component {
    static constexpr const char* kKey = "audio";         ///< in scene files and dumps
    static constexpr const char* kName = "audio source"; ///< in messages
    std::string clip;                                    ///< asset path under assets/
    bool loop = false;
    bool playOnAwake = false;
    double volume = 1;
    double pitch = 1;
    /// The background music: heard only while the music is switched on (the other sources and
    /// every one-shot follow the sounds switch).
    bool music = false;
    bool playing = false;
    int plays = 0;        ///< play requests since the object was created
    int oneShots = 0;     ///< one-shot plays since the object was created
    double playedFor = 0; ///< seconds since the last play, for ending non-looping clips

    /// Plays the clip from its start; a source that is off or on an inactive object stays silent
    /// (the request still counts).
    void play();
    void stop();
    /// Plays CLIP once, layered over whatever plays already. An empty clip counts as a request
    /// and sounds nothing, as in the usual engines.
    void playOneShot(const std::string& clipPath, double volumeScale = 1);
    /// Plays the source's own clip once, layered over whatever plays already.
    void playOneShot() { playOneShot(clip); }
};

struct Particles : Component {
    static constexpr const char* kKey = "particles";        ///< in scene files and dumps
    static constexpr const char* kName = "particle effect"; ///< in messages
    /// The look of the effect: one of kStyles, or empty to take it from the object's name.
    std::string style;
    static constexpr const char* kStyles[] = {"spray", "sparkle", "water", "pour", "steam"};
    bool playOnAwake = true;
    double rate = 20;    ///< particles per second
    double duration = 0; ///< seconds an effect plays before it stops by itself; 0: until stopped
    Color color;
    bool playing = false;
    int plays = 0;
    double playedFor = 0; ///< seconds since the last play

    void play();
    void stop();
};

/// The component kinds, in the order of scene files and dumps. Each kind is one entry here and its
/// own code: its struct (with `kKey` and `kName`), how the loader reads it and how a dump shows it
/// (both overloads on the kind, so a kind without them does not build).
template <class... Cs> struct ComponentList {
    /// Calls F.template operator()<C>() for every kind C, in order.
    template <class F> static void forEach(F&& f) { (f.template operator()<Cs>(), ...); }
    using Slots = std::tuple<std::unique_ptr<Cs>...>;
};
using ComponentKinds =
    ComponentList<BoxCollider, CircleCollider, Body, Image, Button, Text, Animator, AudioSource, Particles>;

} // namespace host
