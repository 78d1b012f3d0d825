#pragma once

// What the host knows of each kind of script field, in one table: how a scene value is read into
// it, whether it is a reference wired once the scene's tree is complete (and what the wired object
// must carry), how a reference learns its name for messages, and whether `print` shows it. The
// loader, the registry, the dumps and the scene check all read this table; a new field kind is one
// row of `kFieldKinds` in Registry.cpp (and its C++ type in `ClassBuilder::kindOf`).

#include "host/Object.h"
#include "host/Ref.h"
#include "host/Registry.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace host {

/// The loader's readers of plain values, which fail with the loader's one-line message.
class ValueReader {
public:
    virtual ~ValueReader() = default;
    [[noreturn]] virtual void fail(const std::string& path, const std::string& what) const = 0;
    [[nodiscard]] virtual std::int32_t int32(const nlohmann::json& v, const std::string& path) const = 0;
    [[nodiscard]] virtual double number(const nlohmann::json& v, const std::string& path) const = 0;
    [[nodiscard]] virtual bool boolean(const nlohmann::json& v, const std::string& path) const = 0;
    [[nodiscard]] virtual std::string text(const nlohmann::json& v, const std::string& path) const = 0;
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

} // namespace host
