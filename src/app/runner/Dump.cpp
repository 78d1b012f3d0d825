/*
 * Turns live engine state into JSON: objects with their components and scripts, class-wide slots,
 * the class list and the settings store. Placement and component values pass through one rounding
 * rule, while script fields are written by the dump function of their field kind. The JSON type
 * keeps insertion order, so the order of the assignments is the order of the output.
 */
#include "app/runner/Dump.h"

#include "host/Registry.h"
#include "host/internal/ComponentKeys.h"
#include "host/internal/FieldKinds.h"

#include <cmath>

namespace app {

// Rounds to four decimals, then drops the fraction of a whole result: 2.00004 gives integer 2,
// 0.12346 gives 0.1235. The 1e15 bound keeps the cast within long long; larger values, infinities
// and NaN stay floating point.
Json number(double v) {
    const double r = std::round(v * 1e4) / 1e4;
    if (r == std::floor(r) && std::abs(r) < 1e15) {
        return static_cast<long long>(r);
    }
    return r;
}

namespace {
Json vec(host::Vec3 v) {
    return Json::array({number(v.x), number(v.y), number(v.z)});
}
/// J with every number that is not whole rounded as `number` rounds it.
Json rounded(Json j) {
    // Integers, strings and booleans fall through unchanged; arrays and objects are rounded member
    // by member, at any depth.
    if (j.is_number_float()) {
        return number(j.get<double>());
    }
    if (j.is_structured()) {
        for (auto& member : j) {
            member = rounded(member);
        }
    }
    return j;
}

/// A component as `print` shows it: the fields of its kind's table (ComponentKeys.h).
template <class C> Json dump(const C& c) {
    using Table = host::ComponentTable<C>;
    // Tests only that the table declares kShownBare, not its value. Such a kind is shown as its
    // first field's value alone, without an object around it.
    if constexpr (requires { Table::kShownBare; }) {
        return rounded(Table::kShown[0].show(c));
    } else {
        Json j = Json::object();
        for (const auto& field : Table::kShown) {
            j[field.name] = rounded(field.show(c));
        }
        return j;
    }
}
} // namespace

Json dumpObject(const host::Object& o) {
    Json j;
    j["name"] = o.name();
    j["tag"] = o.tag();
    j["active"] = o.activeSelf();
    j["activeInScene"] = o.activeInScene();
    j["parent"] = o.parent() ? Json(o.parent()->name()) : Json(nullptr);
    j["path"] = o.path();
    j["sibling"] = o.siblingIndex();
    j["children"] = o.childCount();
    j["local"] = vec(o.localPosition());
    j["world"] = vec(o.worldPosition());
    j["scale"] = vec(o.localScale());
    j["rotation"] = vec(o.localRotation());
    // Runs once per component kind; a kind the object lacks adds no key.
    host::ComponentKinds::forEach([&]<class C>() {
        if (const C* c = o.find<C>()) {
            j[C::kKey] = dump(*c);
        }
    });
    Json scripts = Json::object();
    for (const auto& s : o.scripts()) {
        // Scripts are keyed by class name, so of several of one class only the first is shown.
        if (scripts.contains(s->className())) {
            continue;
        }
        Json sj;
        sj["enabled"] = s->enabled();
        for (const auto& f : s->info().fields) {
            const host::FieldKindInfo& kind = host::fieldKindInfo(f.kind);
            if (kind.dumped) {
                sj[f.name] = kind.dump(f.address(*s));
            }
        }
        scripts[s->className()] = sj;
    }
    j["scripts"] = scripts;
    return j;
}

Json dumpClassWide(const host::Engine& engine, const host::ClassInfo* info) {
    Json j = Json::object();
    // A null class or one without state gives an empty object, not an error.
    void* state = info != nullptr ? engine.classWideState(*info) : nullptr;
    if (state == nullptr) {
        return j;
    }
    for (const auto& f : info->classWideFields) {
        if (auto dump = host::fieldKindInfo(f.kind).dump) { // held scripts and adverts are not shown
            j[f.name] = dump(f.address(state));
        }
    }
    return j;
}

Json classList(const host::Registry& registry) {
    Json classes = Json::array();
    for (const host::ClassInfo* info : registry.all()) {
        Json fields = Json::object();
        for (const auto& f : info->fields) {
            fields[f.name] = host::fieldKindName(f.kind);
        }
        Json methods = Json::array();
        for (const auto& m : info->methods) {
            methods.push_back(m.name);
        }
        // Each inner pair starts with a string, so the library builds an object here, not an
        // array.
        classes.push_back(
            {{"name", info->name}, {"draggable", info->draggable}, {"fields", fields}, {"methods", methods}});
    }
    return classes;
}

Json dumpStore(const host::SettingsStore& store) {
    Json j = Json::object();
    for (const auto& [k, v] : store.all()) {
        j[k] = v;
    }
    return j;
}

} // namespace app
