/*
 * Turns engine state into ordered JSON for printing: an object with its components and scripts,
 * the class-wide fields of a script class, the registered classes, and the settings store.
 * Positions, scales, rotations and colours go through number, so they share one rounding. Script
 * fields are read through their descriptors: the descriptor gives the address inside an instance
 * or state block, and the field's kind supplies the function that turns that address into JSON.
 */
#include "app/Dump.h"

#include "host/FieldKinds.h"
#include "host/Registry.h"

#include <cmath>

namespace app {

Json number(double v) {
    const double r = std::round(v * 1e4) / 1e4;
    // Whole results become integers, so 2.00004 rounds to 2.0 and prints as 2, while 1.23456 stays
    // a fraction, 1.2346. The limit of 1e15 keeps the cast inside the range of long long; for a
    // double beyond that range the cast would be undefined.
    if (r == std::floor(r) && std::abs(r) < 1e15) {
        return static_cast<long long>(r);
    }
    return r;
}

namespace {
Json vec(host::Vec3 v) {
    return Json::array({number(v.x), number(v.y), number(v.z)});
}
Json color(const host::Color& c) {
    return Json::array({number(c.r), number(c.g), number(c.b), number(c.a)});
}

// Each component kind as `print` shows it.
Json dump(const host::BoxCollider& b) {
    return {{"enabled", b.enabled}};
}
Json dump(const host::CircleCollider& c) {
    return {{"enabled", c.enabled}};
}
Json dump(const host::Body& b) {
    return {{"type", b.type}, {"gravityScale", number(b.gravityScale)}, {"constraints", b.constraints}};
}
Json dump(const host::Image& i) {
    return {{"enabled", i.enabled}, {"color", color(i.color)}};
}
Json dump(const host::Button& b) {
    return {{"enabled", b.enabled}};
}
Json dump(const host::Text& t) {
    return t.text;
}
Json dump(const host::Animator& a) {
    return {{"enabled", a.enabled},
            {"state", a.state.empty() ? Json(nullptr) : Json(a.state)},
            {"plays", a.plays}};
}
Json dump(const host::AudioSource& a) {
    return {{"playing", a.playing}, {"plays", a.plays}, {"oneShots", a.oneShots}};
}
Json dump(const host::Particles& p) {
    return {{"playing", p.playing}, {"plays", p.plays}};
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
    // Visits the kinds in ComponentKinds and lets overload resolution pick the matching dump, so a
    // kind added there needs an overload above. Kinds the object lacks leave no key.
    host::ComponentKinds::forEach([&]<class C>() {
        if (const C* c = o.find<C>()) {
            j[C::kKey] = dump(*c);
        }
    });
    Json scripts = Json::object();
    for (const auto& s : o.scripts()) {
        // Scripts are keyed by class name, so when an object carries two of one class, the first
        // is shown and the later ones are skipped.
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
    // A null class, or one without state in this engine, gives an empty object and not a JSON
    // null.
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
