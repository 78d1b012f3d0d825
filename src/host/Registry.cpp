/*
 * Keeps the script classes by name and a table saying how a field of each kind is read, wired,
 * labelled and dumped. Each row holds pointers to template functions that cast an untyped member
 * address back to its real type, so code holding only a kind and an address can handle a field.
 * Registration fills a class's entry first; creating a script then walks that entry's fields and
 * uses the table to label the references. Entries live in the single registry, and scripts point
 * back to them.
 */
#include "host/Registry.h"

#include "host/internal/FieldKinds.h"

#include <atomic>
#include <cassert>
#include <optional>

namespace host {

namespace {

using json = nlohmann::json;
using Wiring = FieldKindInfo::Wiring;

// MEMBER must really be an M, since the cast is unchecked; the kind deduced from the member's type
// when the field was declared ensures this.
template <class M> void readAs(const ValueReader& r, const json& v, void* member, const std::string& path) {
    M& m = *static_cast<M*>(member);
    if constexpr (std::is_same_v<M, std::int32_t>) {
        m = r.int32(v, path);
    } else if constexpr (std::is_same_v<M, double>) {
        m = r.number(v, path);
    } else if constexpr (std::is_same_v<M, bool>) {
        m = r.boolean(v, path);
    } else if constexpr (std::is_same_v<M, std::string>) {
        m = r.text(v, path, TextKind::Text);
    } else if constexpr (std::is_same_v<M, Clip>) {
        if (!v.is_string()) {
            r.fail(path, "expected audio clip path");
        }
        m = Clip{r.text(v, path, TextKind::Sound)};
        r.noteAsset(m.path);
    } else if constexpr (std::is_same_v<M, std::vector<Clip>>) {
        if (!v.is_array()) {
            r.fail(path, "expected list of audio clip paths");
        }
        // Built aside and moved in at the end, so an exception on a later clip leaves the member's
        // earlier list whole.
        std::vector<Clip> clips;
        for (std::size_t i = 0; i < v.size(); ++i) {
            // The index goes into the path so that a message names the entry: the third clip of
            // "a.clips" is read as "a.clips[2]".
            clips.push_back({r.text(v[i], path + "[" + std::to_string(i) + "]", TextKind::Sound)});
            r.noteAsset(clips.back().path);
        }
        m = std::move(clips);
    }
}

template <class M> nlohmann::ordered_json dumpAs(const void* member) {
    const M& m = *static_cast<const M*>(member);
    if constexpr (std::is_same_v<M, std::optional<std::string>>) {
        return m ? nlohmann::ordered_json(*m) : nlohmann::ordered_json(nullptr);
    } else if constexpr (std::is_same_v<M, std::atomic<bool>>) {
        // An atomic cannot be copied, so its value is loaded first.
        return m.load();
    } else {
        return m;
    }
}

template <class M> constexpr FieldKindInfo value(FieldKind kind, const char* expected, bool dumped = false) {
    return {kind, Wiring::Value, expected, &readAs<M>, nullptr, nullptr, nullptr, nullptr, nullptr, dumped};
}
template <class M> constexpr FieldKindInfo shown(FieldKindInfo info) {
    info.dump = &dumpAs<M>;
    return info;
}

template <class R> void labelAs(void* member, const std::string& name) {
    static_cast<R*>(member)->setLabel(name);
}
template <class R> void wireAs(void* member, const std::vector<Object*>& objects) {
    if constexpr (std::is_same_v<R, RefList>) {
        static_cast<RefList*>(member)->assign(objects);
    } else {
        // A single reference takes the first object, so OBJECTS must not be empty here; a list
        // takes whatever it is given.
        static_cast<R*>(member)->set(objects.front());
    }
}
template <class C> bool carriesA(const Object& o) {
    return o.find<C>() != nullptr;
}

template <class R> constexpr FieldKindInfo reference(FieldKind kind, const char* expected) {
    const Wiring w = std::is_same_v<R, RefList> ? Wiring::References : Wiring::Reference;
    return {kind, w, expected, nullptr, nullptr, nullptr, &labelAs<R>, &wireAs<R>, nullptr, false};
}
// Setting a ComponentRef doesn't check for the component, which would fault only on use; `carries`
// lets a caller test the object beforehand.
template <class C> constexpr FieldKindInfo componentReference(FieldKind kind, const char* expected) {
    FieldKindInfo info = reference<ComponentRef<C>>(kind, expected);
    info.needs = C::kName;
    info.carries = &carriesA<C>;
    return info;
}
constexpr FieldKindInfo classWideOnly(FieldKind kind, const char* expected) {
    return {kind, Wiring::None, expected, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false};
}

/// One row per field kind, in the order of `FieldKind`.
const FieldKindInfo kFieldKinds[] = {
    shown<std::int32_t>(value<std::int32_t>(FieldKind::Int, "integer", true)),
    value<double>(FieldKind::Float, "number"),
    shown<bool>(value<bool>(FieldKind::Bool, "true or false")),
    shown<std::string>(value<std::string>(FieldKind::String, "text")),
    reference<Ref>(FieldKind::Object, "object path"),
    reference<RefList>(FieldKind::ObjectList, "list of object paths"),
    componentReference<Body>(FieldKind::Body, "path of an object with a physics body"),
    componentReference<AudioSource>(FieldKind::Audio, "path of an object with an audio source"),
    componentReference<Particles>(FieldKind::Particles, "path of an object with a particle effect"),
    componentReference<Text>(FieldKind::Text, "path of an object with a text"),
    value<Clip>(FieldKind::Clip, "audio clip path"),
    value<std::vector<Clip>>(FieldKind::ClipList, "list of audio clip paths"),
    shown<std::optional<std::string>>(classWideOnly(FieldKind::OptionalString, "text or nothing")),
    shown<std::atomic<bool>>(classWideOnly(FieldKind::AtomicBool, "true or false")),
    classWideOnly(FieldKind::Held, "a slot of the run"),
};

} // namespace

// The kind's number is the row index, so a new kind needs its row at the same place: Clip is 10
// and finds the eleventh row. The assert catches a swapped row only in builds that keep asserts.
const FieldKindInfo& fieldKindInfo(FieldKind kind) {
    const auto& row = kFieldKinds[static_cast<std::size_t>(kind)];
    assert(row.kind == kind && "the field kind table follows the order of FieldKind");
    return row;
}

const char* fieldKindName(FieldKind kind) {
    return fieldKindInfo(kind).expected;
}

// The pointer leads into the vector, so adding fields later may invalidate it.
const FieldInfo* ClassInfo::field(std::string_view n) const {
    for (const auto& f : fields) {
        if (f.name == n) {
            return &f;
        }
    }
    return nullptr;
}

const MethodInfo* ClassInfo::method(std::string_view n) const {
    for (const auto& m : methods) {
        if (m.name == n) {
            return &m;
        }
    }
    return nullptr;
}

std::shared_ptr<Behaviour> ClassInfo::create() const {
    auto b = make();
    b->info_ = this;
    for (const auto& f : fields) {
        // Only reference kinds have a labeller. A Ref field `rb` gets the label "rb", so using it
        // while empty faults with "rb is empty".
        if (auto label = fieldKindInfo(f.kind).label) {
            label(f.address(*b), f.name);
        }
    }
    return b;
}

Registry& Registry::instance() {
    // Built on the first call, so classes that register during static initialization can do so
    // whatever the order of their source files.
    static Registry registry;
    return registry;
}

// Names must be unique: a second entry would free the ClassInfo that scripts and `ClassOf` still
// point to. Holding each entry by unique_ptr keeps its address fixed as the map grows.
ClassInfo& Registry::addInfo(std::string name) {
    assert(!classes_.contains(name) && "a script class is declared twice");
    auto& slot = classes_[name];
    slot = std::make_unique<ClassInfo>();
    slot->name = std::move(name);
    return *slot;
}

const ClassInfo* Registry::find(std::string_view name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : it->second.get();
}

// Ordered by name, as the map is, not by registration.
std::vector<const ClassInfo*> Registry::all() const {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : classes_) {
        out.push_back(info.get());
    }
    return out;
}

} // namespace host
