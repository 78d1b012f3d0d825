#pragma once

// What the host knows of each kind of script field, in one table: how a scene value is read into
// it, whether it is a reference wired once the scene's tree is complete (and what the wired object
// must carry), how a reference learns its name for messages, and whether `print` shows it. The
// loader, the registry, the dumps and the scene check all read this table; a new field kind is one
// row of `kFieldKinds` in Registry.cpp (and its C++ type in `ClassBuilder::kindOf`).

#include "host/Object.h"
#include "host/Ref.h"
#include "host/Registry.h"
#include "host/internal/Private.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace host {

/// What a text of a scene file is: its length is bounded (`kTextBounds`) and a text too long is
/// refused with the words of its row.
enum class TextKind : std::uint8_t {
    Text,       ///< words drawn on screen, a script's text field
    Name,       ///< an object's name
    Tag,        ///< an object's tag
    Picture,    ///< a picture path under assets/
    Sound,      ///< a sound path under assets/
    ObjectPath, ///< a reference to an object, a binding's object
    Template,   ///< the template an object uses
    ClassName,  ///< a script class, a binding's script
    Method,     ///< a method a binding or an animation event calls
    State,      ///< an animator's default state, an effect's style
    Key,        ///< a key of a JSON object (a field's name, an animation state's)
};

/// The loader's readers of plain values, which fail with the loader's one-line message.
class ValueReader {
public:
    virtual ~ValueReader() = default;
    [[noreturn]] virtual void fail(const std::string& path, const std::string& what) const = 0;
    [[nodiscard]] virtual std::int32_t int32(const nlohmann::json& v, const std::string& path) const = 0;
    [[nodiscard]] virtual double number(const nlohmann::json& v, const std::string& path) const = 0;
    [[nodiscard]] virtual bool boolean(const nlohmann::json& v, const std::string& path) const = 0;
    /// A text of KIND within its bound.
    [[nodiscard]] virtual std::string text(const nlohmann::json& v, const std::string& path,
                                           TextKind kind) const = 0;
    /// Notes an asset path the scene uses, for the scene check.
    virtual void noteAsset(const std::string& asset) const = 0;
};

struct FieldKindInfo {
    enum class Wiring {
        Value,      ///< set from the scene value at once
        Reference,  ///< an object path, wired once the tree is complete
        References, ///< a list of object paths (null members allowed), wired likewise
        None,       ///< class-wide slots, which no scene sets
    };
    FieldKind kind;
    Wiring wiring;
    const char* expected; ///< the scene value, as messages name it
    /// Value fields: reads V at PATH into MEMBER.
    void (*read)(const ValueReader& r, const nlohmann::json& v, void* member, const std::string& path);
    /// References: what the wired object must carry (`kName` of its component), or null for any.
    const char* needs;
    bool (*carries)(const Object& o);
    /// References: gives MEMBER its field name for messages, and wires it to OBJECTS.
    void (*label)(void* member, const std::string& name);
    void (*wire)(void* member, const std::vector<Object*>& objects);
    /// The value as a dump shows it (class-wide slots: `print slots`, `print score`, `print ads`);
    /// null for a kind no dump shows.
    nlohmann::ordered_json (*dump)(const void* member);
    /// `print PATH` shows the field among the script's integers.
    bool dumped;
};

/// The row of KIND.
const FieldKindInfo& fieldKindInfo(FieldKind kind);

/// What a number of a scene file means, for the bounds it must keep.
enum class Quantity : std::uint8_t {
    Position,     ///< an object's local position, a collider's offset (local units)
    Rotation,     ///< degrees
    Scale,        ///< an object's scale, each axis
    KeyScale,     ///< a scale an animation key drives (0 allowed: a thing shrinks to nothing)
    ColliderSize, ///< a box's width and height, a circle's radius (local units)
    PictureSize,  ///< an image's or a text's size (local units)
    StateLength,  ///< seconds an animation state lasts
    ParticleRate, ///< particles a second
    Seconds,      ///< a particle effect's duration
    Volume,       ///< an audio source's loudness
    Pitch,        ///< an audio source's speed
    GravityScale, ///< how strongly gravity pulls a body
    ScriptNumber, ///< a number field of a script
};

/// The numbers physics, animation and drawing can take, one row per quantity: a number of a scene
/// file outside its row is a bad file. Magnitude rows bound the number's size and leave its sign
/// free. Beside them, a collider's offset is at most `kMaxColliderOffsetRatio` times its largest
/// size, a text is at most `kMaxTextLength` characters, and a scene holds at most `kMaxObjects`
/// objects, with templates based on each other at most `kMaxTemplateDepth` deep.
struct NumberBounds {
    Quantity quantity;
    bool magnitude; ///< bounds |value|, sign free
    bool zeroToo;   ///< 0 passes besides the range
    double min;
    double max;
    const char* words; ///< the range in a message
};

inline constexpr NumberBounds kNumberBounds[] = {
    {Quantity::Position, false, false, -100'000, 100'000, "from -100000 to 100000"},
    {Quantity::Rotation, false, false, -100'000, 100'000, "from -100000 to 100000 degrees"},
    {Quantity::Scale, true, false, 0.0001, 10'000, "of a size from 0.0001 to 10000"},
    {Quantity::KeyScale, true, true, 0.0001, 10'000, "0, or of a size from 0.0001 to 10000"},
    {Quantity::ColliderSize, false, false, 0.01, 100'000, "from 0.01 to 100000"},
    {Quantity::PictureSize, false, false, 0, 100'000, "from 0 to 100000"},
    {Quantity::StateLength, false, false, 0.001, 86'400, "from 0.001 to 86400 seconds"},
    {Quantity::ParticleRate, false, false, 0, 10'000, "from 0 to 10000 a second"},
    {Quantity::Seconds, false, false, 0, 86'400, "from 0 to 86400 seconds"},
    {Quantity::Volume, false, false, 0, 1, "from 0 to 1"},
    {Quantity::Pitch, false, false, 0.1, 10, "from 0.1 to 10"},
    {Quantity::GravityScale, false, false, -1'000, 1'000, "from -1000 to 1000"},
    {Quantity::ScriptNumber, false, false, -1e9, 1e9, "from -1000000000 to 1000000000"},
};

/// The texts a scene file carries, one row per kind, in the order of TextKind: each at most its
/// characters (UTF-8 code points; a key, its bytes, counted while the file is read), refused as
/// `WHAT of N characters (at most MAX)`. Every kind keeps the contract's 10,000; a picture or sound
/// path, a name or a method that long is still refused by what the scene check and the wiring find.
inline constexpr std::size_t kMaxTextLength = 10'000; ///< characters of a text (UTF-8 code points)

struct TextBounds {
    TextKind kind;
    std::size_t maxCharacters;
    const char* what;
};

inline constexpr TextBounds kTextBounds[] = {
    {TextKind::Text, kMaxTextLength, "a text"},
    {TextKind::Name, kMaxTextLength, "a name"},
    {TextKind::Tag, kMaxTextLength, "a tag"},
    {TextKind::Picture, kMaxTextLength, "a picture path"},
    {TextKind::Sound, kMaxTextLength, "a sound path"},
    {TextKind::ObjectPath, kMaxTextLength, "an object path"},
    {TextKind::Template, kMaxTextLength, "a template name"},
    {TextKind::ClassName, kMaxTextLength, "a class name"},
    {TextKind::Method, kMaxTextLength, "a method name"},
    {TextKind::State, kMaxTextLength, "a state name"},
    {TextKind::Key, kMaxTextLength, "a key"},
};

/// The row of KIND.
constexpr const TextBounds& textBounds(TextKind kind) {
    return kTextBounds[static_cast<std::size_t>(kind)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(kTextBounds); ++i) {
            if (kTextBounds[i].kind != static_cast<TextKind>(i)) {
                return false;
            }
        }
        return true;
    }(),
    "one row per kind of text, in the order of TextKind");

inline constexpr double kMaxColliderOffsetRatio = 100;
inline constexpr std::size_t kMaxObjects = 50'000;
inline constexpr int kMaxTemplateDepth = 40;

/// The row of Q.
constexpr const NumberBounds& numberBounds(Quantity q) {
    for (const auto& row : kNumberBounds) {
        if (row.quantity == q) {
            return row;
        }
    }
    return kNumberBounds[0]; // every quantity has its row (checked below)
}

/// V keeps the bounds of Q (a value that is not finite never does).
constexpr bool withinBounds(Quantity q, double v) {
    const NumberBounds& b = numberBounds(q);
    if (!(v == v) || v > 1e308 || v < -1e308) {
        return false;
    }
    if (b.zeroToo && v == 0) {
        return true;
    }
    const double x = b.magnitude && v < 0 ? -v : v;
    return x >= b.min && x <= b.max;
}

static_assert(
    [] {
        for (std::size_t i = 0; i < std::size(kNumberBounds); ++i) {
            if (kNumberBounds[i].quantity != static_cast<Quantity>(i)) {
                return false;
            }
        }
        return true;
    }(),
    "one row per quantity, in the order of Quantity");

} // namespace host
