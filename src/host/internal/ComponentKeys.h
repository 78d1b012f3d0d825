#pragma once

// One table per component kind: the keys a scene file may give it, in order, each with how the
// loader reads it (and notes the pictures and sounds it names, for the scene check), and the fields
// `print` shows of it. The loader's key check ("unknown key (expected one of ...)"), its reading, the
// scene check's missing files and the dumps all read these tables; a new kind is its struct (with
// `kKey` and `kName`), one entry in `ComponentKinds` and its table here.

#include "host/internal/Private.h"

#include "host/Components.h"
#include "host/internal/FieldKinds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace host {

/// What a component key's reader asks of the loader, beside the plain value readers: numbers that
/// keep their quantity's bounds, small vectors and colours, and the parts wired once the scene's tree
/// is built (a button's bindings) or read by the loader's own rules (an animator's states).
class ComponentReader : public ValueReader {
public:
    /// A finite number within the bounds of Q.
    [[nodiscard]] virtual double quantity(const nlohmann::json& v, const std::string& path,
                                          Quantity q) const = 0;
    /// A finite number, of any size.
    [[nodiscard]] virtual double finite(const nlohmann::json& v, const std::string& path) const = 0;
    [[nodiscard]] virtual std::int32_t intBetween(const nlohmann::json& v, const std::string& path, int lo,
                                                  int hi) const = 0;
    [[nodiscard]] virtual Vec2 vec2(const nlohmann::json& v, const std::string& path, Quantity q) const = 0;
    [[nodiscard]] virtual Color color(const nlohmann::json& v, const std::string& path) const = 0;
    /// A picture or sound path under assets/ (KIND says which), noted for the scene check.
    [[nodiscard]] std::string asset(const nlohmann::json& v, const std::string& path, TextKind kind) const {
        std::string s = text(v, path, kind);
        noteAsset(s);
        return s;
    }
    virtual void bindings(Button& button, const nlohmann::json& v, const std::string& path) const = 0;
    virtual void states(Animator& animator, const nlohmann::json& v, const std::string& path) const = 0;
};

/// A key of component kind C in scene files: READ reads its value V at PATH into C.
template <class C> struct ComponentKey {
    const char* name;
    void (*read)(const ComponentReader& r, C& c, const nlohmann::json& v, const std::string& path);
};

/// A field `print` shows of component kind C (numbers as they are: the dump rounds them).
template <class C> struct ComponentField {
    const char* name;
    nlohmann::ordered_json (*show)(const C& c);
};

/// The table of component kind C: `kKeys` (the scene file's keys, in the order messages list them
/// and the loader reads them), `kShown` (what `print` shows, in order), and for some kinds `check`
/// (a rule between keys, once all are read) and `kShownBare` (`print` shows the one field's value
/// itself rather than an object of it).
template <class C> struct ComponentTable;

/// The words the tables' rows are written in.
struct TableWords {
    using Reader = const ComponentReader&;
    using Value = const nlohmann::json&;
    using Path = const std::string&;
    using Shown = nlohmann::ordered_json;
};

/// A collider's offset stays near its body: at most kMaxColliderOffsetRatio times its SIZE.
inline void keepsNear(const ComponentReader& r, Vec2 offset, double size, const std::string& path) {
    if (std::max(std::abs(offset.x), std::abs(offset.y)) > kMaxColliderOffsetRatio * size) {
        r.fail(path + ".offset", "a collider's offset is at most " +
                                     std::to_string(static_cast<int>(kMaxColliderOffsetRatio)) +
                                     " times its size");
    }
}

template <> struct ComponentTable<BoxCollider> : TableWords {
    static constexpr ComponentKey<BoxCollider> kKeys[] = {
        {"size",
         [](Reader r, BoxCollider& c, Value v, Path p) { c.size = r.vec2(v, p, Quantity::ColliderSize); }},
        {"offset",
         [](Reader r, BoxCollider& c, Value v, Path p) { c.offset = r.vec2(v, p, Quantity::Position); }},
        {"enabled", [](Reader r, BoxCollider& c, Value v, Path p) { c.enabled = r.boolean(v, p); }},
    };
    static constexpr ComponentField<BoxCollider> kShown[] = {
        {"enabled", [](const BoxCollider& c) { return Shown(c.enabled); }},
    };
    static void check(Reader r, const BoxCollider& c, Path p) {
        keepsNear(r, c.offset, std::max(c.size.x, c.size.y), p);
    }
};

template <> struct ComponentTable<CircleCollider> : TableWords {
    static constexpr ComponentKey<CircleCollider> kKeys[] = {
        {"radius", [](Reader r, CircleCollider& c, Value v,
                      Path p) { c.radius = r.quantity(v, p, Quantity::ColliderSize); }},
        {"offset",
         [](Reader r, CircleCollider& c, Value v, Path p) { c.offset = r.vec2(v, p, Quantity::Position); }},
        {"enabled", [](Reader r, CircleCollider& c, Value v, Path p) { c.enabled = r.boolean(v, p); }},
    };
    static constexpr ComponentField<CircleCollider> kShown[] = {
        {"enabled", [](const CircleCollider& c) { return Shown(c.enabled); }},
    };
    static void check(Reader r, const CircleCollider& c, Path p) { keepsNear(r, c.offset, c.radius, p); }
};

template <> struct ComponentTable<Body> : TableWords {
    static constexpr ComponentKey<Body> kKeys[] = {
        {"type", [](Reader r, Body& c, Value v, Path p) { c.type = r.intBetween(v, p, 0, 1); }},
        {"gravityScale", [](Reader r, Body& c, Value v,
                            Path p) { c.gravityScale = r.quantity(v, p, Quantity::GravityScale); }},
        {"constraints",
         [](Reader r, Body& c, Value v, Path p) { c.constraints = r.intBetween(v, p, 0, Body::kFreezeAll); }},
        {"bounce",
         [](Reader r, Body& c, Value v, Path p) {
             c.bounce = r.finite(v, p);
             if (c.bounce < 0 || c.bounce > 1) {
                 r.fail(p, "bounce goes from 0 to 1");
             }
         }},
    };
    static constexpr ComponentField<Body> kShown[] = {
        {"type", [](const Body& c) { return Shown(c.type); }},
        {"gravityScale", [](const Body& c) { return Shown(c.gravityScale); }},
        {"constraints", [](const Body& c) { return Shown(c.constraints); }},
    };
};

template <> struct ComponentTable<Image> : TableWords {
    static constexpr ComponentKey<Image> kKeys[] = {
        {"picture",
         [](Reader r, Image& c, Value v, Path p) { c.picture = r.asset(v, p, TextKind::Picture); }},
        {"size", [](Reader r, Image& c, Value v, Path p) { c.size = r.vec2(v, p, Quantity::PictureSize); }},
        {"color", [](Reader r, Image& c, Value v, Path p) { c.color = r.color(v, p); }},
        {"enabled", [](Reader r, Image& c, Value v, Path p) { c.enabled = r.boolean(v, p); }},
    };
    static constexpr ComponentField<Image> kShown[] = {
        {"enabled", [](const Image& c) { return Shown(c.enabled); }},
        {"color",
         [](const Image& c) {
             return Shown::array({c.color.r, c.color.g, c.color.b, c.color.a});
         }},
    };
};

template <> struct ComponentTable<Button> : TableWords {
    static constexpr ComponentKey<Button> kKeys[] = {
        {"enabled", [](Reader r, Button& c, Value v, Path p) { c.enabled = r.boolean(v, p); }},
        {"onClick", [](Reader r, Button& c, Value v, Path p) { r.bindings(c, v, p); }},
        {"swipe", [](Reader r, Button& c, Value v, Path p) { c.swipe = r.boolean(v, p); }},
    };
    static constexpr ComponentField<Button> kShown[] = {
        {"enabled", [](const Button& c) { return Shown(c.enabled); }},
    };
};

template <> struct ComponentTable<Text> : TableWords {
    static constexpr ComponentKey<Text> kKeys[] = {
        {"text", [](Reader r, Text& c, Value v, Path p) { c.text = r.text(v, p, TextKind::Text); }},
        {"size",
         [](Reader r, Text& c, Value v, Path p) { c.size = r.quantity(v, p, Quantity::PictureSize); }},
        {"color", [](Reader r, Text& c, Value v, Path p) { c.color = r.color(v, p); }},
        {"align",
         [](Reader r, Text& c, Value v, Path p) {
             const std::string align = r.text(v, p, TextKind::State);
             if (align != "left" && align != "centre") {
                 r.fail(p, "expected left or centre");
             }
             c.alignLeft = align == "left";
         }},
    };
    static constexpr ComponentField<Text> kShown[] = {
        {"text", [](const Text& c) { return Shown(c.text); }},
    };
    static constexpr bool kShownBare = true;
};

template <> struct ComponentTable<Animator> : TableWords {
    static constexpr ComponentKey<Animator> kKeys[] = {
        {"enabled", [](Reader r, Animator& c, Value v, Path p) { c.enabled = r.boolean(v, p); }},
        {"states", [](Reader r, Animator& c, Value v, Path p) { r.states(c, v, p); }},
        {"default",
         [](Reader r, Animator& c, Value v, Path p) {
             c.defaultState = r.text(v, p, TextKind::State);
             if (!c.states.contains(c.defaultState)) {
                 r.fail(p, "no state \"" + c.defaultState + "\" to play by default");
             }
         }},
    };
    static constexpr ComponentField<Animator> kShown[] = {
        {"enabled", [](const Animator& c) { return Shown(c.enabled); }},
        {"state", [](const Animator& c) { return c.state.empty() ? Shown(nullptr) : Shown(c.state); }},
        {"plays", [](const Animator& c) { return Shown(c.plays); }},
    };
};

template <> struct ComponentTable<AudioSource> : TableWords {
    static constexpr ComponentKey<AudioSource> kKeys[] = {
        {"clip", [](Reader r, AudioSource& c, Value v, Path p) { c.clip = r.asset(v, p, TextKind::Sound); }},
        {"loop", [](Reader r, AudioSource& c, Value v, Path p) { c.loop = r.boolean(v, p); }},
        {"playOnAwake", [](Reader r, AudioSource& c, Value v, Path p) { c.playOnAwake = r.boolean(v, p); }},
        {"volume",
         [](Reader r, AudioSource& c, Value v, Path p) { c.volume = r.quantity(v, p, Quantity::Volume); }},
        {"pitch",
         [](Reader r, AudioSource& c, Value v, Path p) { c.pitch = r.quantity(v, p, Quantity::Pitch); }},
    };
    static constexpr ComponentField<AudioSource> kShown[] = {
        {"playing", [](const AudioSource& c) { return Shown(c.playing); }},
        {"plays", [](const AudioSource& c) { return Shown(c.plays); }},
        {"oneShots", [](const AudioSource& c) { return Shown(c.oneShots); }},
    };
};

template <> struct ComponentTable<Particles> : TableWords {
    static constexpr ComponentKey<Particles> kKeys[] = {
        {"playOnAwake", [](Reader r, Particles& c, Value v, Path p) { c.playOnAwake = r.boolean(v, p); }},
        {"rate",
         [](Reader r, Particles& c, Value v, Path p) { c.rate = r.quantity(v, p, Quantity::ParticleRate); }},
        {"color", [](Reader r, Particles& c, Value v, Path p) { c.color = r.color(v, p); }},
        {"style",
         [](Reader r, Particles& c, Value v, Path p) {
             c.style = r.text(v, p, TextKind::State);
             if (std::find(std::begin(Particles::kStyles), std::end(Particles::kStyles), c.style) ==
                 std::end(Particles::kStyles)) {
                 r.fail(p, "expected one of spray, sparkle, water, pour, steam");
             }
         }},
        {"duration",
         [](Reader r, Particles& c, Value v, Path p) { c.duration = r.quantity(v, p, Quantity::Seconds); }},
    };
    static constexpr ComponentField<Particles> kShown[] = {
        {"playing", [](const Particles& c) { return Shown(c.playing); }},
        {"plays", [](const Particles& c) { return Shown(c.plays); }},
    };
};

} // namespace host
