#pragma once

// The class registry: each script class declares its name, its fields and its methods once.
// That one declaration serves scene wiring, timed calls, button bindings, named messages,
// state dumps and the scene check.
//
//     PLAYTOWN_CLASS(Character) {   // defines Character::describe, declared in its header
//         PLAYTOWN_FIELD(rb);
//         PLAYTOWN_FIELD(count1);
//         PLAYTOWN_METHOD(OnbtnClick);
//         c.draggable();
//     }
//
// Each layer lists its classes in one file (`src/frame/Scripts.cpp`: `registry.add<NextScene>()`,
// the name taken from the type), and the program registers the layers once at start
// (`app::registerGameScripts`).
//
// Class-wide slots (one value for the whole run, whatever the scene) live in the class's nested
// `ClassWide` struct and are declared beside the fields with `PLAYTOWN_CLASS_WIDE(name)`.
// Each engine run holds one `ClassWide` per class, empty when the run begins; a script reaches it
// with `classWide<T>()`.

#include "host/Behaviour.h"
#include "host/Ref.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace host {

/// An audio clip field: an asset path under assets/.
struct Clip {
    std::string path;
    explicit operator bool() const { return !path.empty(); }
};

enum class FieldKind {
    Int,        ///< std::int32_t
    Float,      ///< double
    Bool,       ///< bool
    String,     ///< std::string
    Object,     ///< Ref
    ObjectList, ///< RefList
    Body,       ///< BodyRef
    Audio,      ///< AudioRef
    Particles,  ///< ParticlesRef
    Text,       ///< TextRef
    Clip,       ///< Clip
    ClipList,   ///< std::vector<Clip>
    // Kinds of class-wide slots only, which no scene sets:
    OptionalString, ///< std::optional<std::string>, dumped as null when empty
    AtomicBool,     ///< std::atomic<bool>, for a flag written from the advertising SDK's thread
    Held,           ///< anything else (a script or advert held for the run); not dumped
};

const char* fieldKindName(FieldKind kind);

struct FieldInfo {
    std::string name;
    FieldKind kind;
    std::function<void*(Behaviour&)> address; ///< the member in a live script

    template <class M> M& of(Behaviour& b) const { return *static_cast<M*>(address(b)); }
};

/// A class-wide slot: ADDRESS finds it in one run's `ClassWide` state of the class.
struct ClassWideFieldInfo {
    std::string name;
    FieldKind kind;
    std::function<void*(void*)> address;

    template <class M> M& of(void* state) const { return *static_cast<M*>(address(state)); }
};

struct MethodInfo {
    std::string name;
    std::function<void(Behaviour&)> call;
};

struct ClassInfo {
    std::string name;
    std::function<std::shared_ptr<Behaviour>()> make;
    std::vector<FieldInfo> fields; ///< in declared order
    std::vector<MethodInfo> methods;
    bool draggable = false; ///< receives drag events
    /// A fresh `ClassWide` state of the class, for a new engine run; null for a class without one.
    std::function<std::shared_ptr<void>()> makeClassWide;
    std::vector<ClassWideFieldInfo> classWideFields; ///< in declared order

    [[nodiscard]] const FieldInfo* field(std::string_view n) const;
    [[nodiscard]] const MethodInfo* method(std::string_view n) const;
    /// A new script with its reference fields labelled by field name, not yet on any object.
    [[nodiscard]] std::shared_ptr<Behaviour> create() const;
};

template <class T> class ClassBuilder;

/// The unqualified name of class T as written in its declaration (`"Buttons"` for `props::Buttons`),
/// read from the compiler's own spelling of this function, so a class's scene name is its type's.
template <class T> constexpr std::string_view className() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__; // "... [with T = props::Buttons; ...]"
    constexpr std::string_view marker = "T = ";
    constexpr auto begin = signature.find(marker) + marker.size();
    constexpr auto end = signature.find_first_of(";]", begin);
    constexpr std::string_view qualified = signature.substr(begin, end - begin);
    constexpr auto lastColon = qualified.rfind(':');
    return lastColon == std::string_view::npos ? qualified : qualified.substr(lastColon + 1);
}

class Registry {
public:
    static Registry& instance();
    /// Registers script class T under its own name, described by T::describe.
    template <class T> ClassInfo& add() { return add<T>(std::string(className<T>()), &T::describe); }
    /// Registers script class T under NAME, described by DESCRIBE.
    template <class T> ClassInfo& add(std::string name, void (*describe)(ClassBuilder<T>&));
    [[nodiscard]] const ClassInfo* find(std::string_view name) const;
    [[nodiscard]] std::vector<const ClassInfo*> all() const;

private:
    /// A bare entry, filled in by `add`.
    ClassInfo& addInfo(std::string name);
    std::map<std::string, std::unique_ptr<ClassInfo>, std::less<>> classes_;
};

template <class T> class ClassBuilder {
public:
    using Script = T;
    explicit ClassBuilder(ClassInfo& info) : info_(info) {}

    template <class M> ClassBuilder& field(std::string name, M T::*member) {
        info_.fields.push_back({std::move(name), kindOf<M>(),
                                [member](Behaviour& b) -> void* { return &(static_cast<T&>(b).*member); }});
        return *this;
    }
    ClassBuilder& method(std::string name, void (T::*m)()) {
        info_.methods.push_back({std::move(name), [m](Behaviour& b) { (static_cast<T&>(b).*m)(); }});
        return *this;
    }
    /// A method reachable by name whose body the caller gives (for rows of a table).
    ClassBuilder& method(std::string name, std::function<void(T&)> body) {
        info_.methods.push_back(
            {std::move(name), [body = std::move(body)](Behaviour& b) { body(static_cast<T&>(b)); }});
        return *this;
    }
    /// A class-wide slot of the run, a member of T's nested `ClassWide` struct.
    template <class M, class S> ClassBuilder& classWide(std::string name, M S::*member) {
        static_assert(std::is_same_v<S, typename T::ClassWide>, "a class-wide slot lives in T::ClassWide");
        info_.classWideFields.push_back({std::move(name), classWideKindOf<M>(), [member](void* s) -> void* {
                                             return &(static_cast<S*>(s)->*member);
                                         }});
        return *this;
    }
    ClassBuilder& draggable() {
        info_.draggable = true;
        return *this;
    }

private:
    template <class M> static constexpr FieldKind kindOf() {
        if constexpr (std::is_same_v<M, std::int32_t>) {
            return FieldKind::Int;
        } else if constexpr (std::is_same_v<M, double>) {
            return FieldKind::Float;
        } else if constexpr (std::is_same_v<M, bool>) {
            return FieldKind::Bool;
        } else if constexpr (std::is_same_v<M, std::string>) {
            return FieldKind::String;
        } else if constexpr (std::is_same_v<M, Ref>) {
            return FieldKind::Object;
        } else if constexpr (std::is_same_v<M, RefList>) {
            return FieldKind::ObjectList;
        } else if constexpr (std::is_same_v<M, BodyRef>) {
            return FieldKind::Body;
        } else if constexpr (std::is_same_v<M, AudioRef>) {
            return FieldKind::Audio;
        } else if constexpr (std::is_same_v<M, ParticlesRef>) {
            return FieldKind::Particles;
        } else if constexpr (std::is_same_v<M, TextRef>) {
            return FieldKind::Text;
        } else if constexpr (std::is_same_v<M, Clip>) {
            return FieldKind::Clip;
        } else if constexpr (std::is_same_v<M, std::vector<Clip>>) {
            return FieldKind::ClipList;
        } else {
            static_assert(sizeof(M) == 0, "field type the scene cannot wire");
        }
    }
    template <class M> static constexpr FieldKind classWideKindOf() {
        if constexpr (std::is_same_v<M, std::int32_t>) {
            return FieldKind::Int;
        } else if constexpr (std::is_same_v<M, bool>) {
            return FieldKind::Bool;
        } else if constexpr (std::is_same_v<M, std::string>) {
            return FieldKind::String;
        } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
            return FieldKind::OptionalString;
        } else if constexpr (std::is_same_v<M, std::atomic<bool>>) {
            return FieldKind::AtomicBool;
        } else {
            return FieldKind::Held;
        }
    }
    ClassInfo& info_;
};

/// The registry's entry of script class T, once T is registered.
template <class T> struct ClassOf { static inline const ClassInfo* info = nullptr; };

template <class T> ClassInfo& Registry::add(std::string name, void (*describe)(ClassBuilder<T>&)) {
    ClassInfo& info = addInfo(std::move(name));
    info.make = [] { return std::make_shared<T>(); };
    if constexpr (requires { typename T::ClassWide; }) {
        info.makeClassWide = [] { return std::make_shared<typename T::ClassWide>(); };
    }
    ClassOf<T>::info = &info;
    ClassBuilder<T> builder(info);
    describe(builder);
    return info;
}

} // namespace host

/// Defines T::describe (declared in T's header); the braces that follow fill in `c`.
#define PLAYTOWN_CLASS(T) void T::describe([[maybe_unused]] ::host::ClassBuilder<T>& c)

/// A field, a method and a class-wide slot of the class being described, each named once.
#define PLAYTOWN_FIELD(name) c.field(#name, &std::remove_cvref_t<decltype(c)>::Script::name)
#define PLAYTOWN_METHOD(name) c.method(#name, &std::remove_cvref_t<decltype(c)>::Script::name)
#define PLAYTOWN_CLASS_WIDE(name)                                                                            \
    c.classWide(#name, &std::remove_cvref_t<decltype(c)>::Script::ClassWide::name)

/// A class of a test or a benchmark, which registers itself when its program starts (the game's
/// own classes are listed by their layers instead); the braces that follow fill in `c`.
#define PLAYTOWN_LOCAL_CLASS(T)                                                                              \
    static void playtownDescribe_##T(::host::ClassBuilder<T>& c);                                            \
    static const bool playtownRegistered_##T =                                                               \
        (::host::Registry::instance().add<T>(std::string(::host::className<T>()), &playtownDescribe_##T),    \
         true);                                                                                              \
    static void playtownDescribe_##T([[maybe_unused]] ::host::ClassBuilder<T>& c)
