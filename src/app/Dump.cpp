#include "app/Dump.h"

#include "host/Registry.h"

#include <atomic>
#include <cmath>

namespace app {

Json number(double v) {
    const double r = std::round(v * 1e4) / 1e4;
    if (r == std::floor(r) && std::abs(r) < 1e15) {
        return static_cast<long long>(r);
    }
    return r;
}

namespace {
Json vec(host::Vec3 v) { return Json::array({number(v.x), number(v.y), number(v.z)}); }
Json color(const host::Color& c) { return Json::array({number(c.r), number(c.g), number(c.b), number(c.a)}); }
Json slot(const std::optional<std::string>& s) { return s ? Json(*s) : Json(nullptr); }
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
    if (const auto* b = o.findBox()) {
        j["box"] = {{"enabled", b->enabled}};
    }
    if (const auto* c = o.findCircle()) {
        j["circle"] = {{"enabled", c->enabled}};
    }
    if (const auto* b = o.findBody()) {
        j["body"] = {{"type", b->type}, {"gravityScale", number(b->gravityScale)}, {"constraints", b->constraints}};
    }
    if (const auto* i = o.findImage()) {
        j["image"] = {{"enabled", i->enabled}, {"color", color(i->color)}};
    }
    if (const auto* b = o.findButton()) {
        j["button"] = {{"enabled", b->enabled}};
    }
    if (const auto* t = o.findText()) {
        j["text"] = t->text;
    }
    if (const auto* a = o.findAnimator()) {
        j["animator"] = {{"enabled", a->enabled},
                         {"state", a->state.empty() ? Json(nullptr) : Json(a->state)},
                         {"plays", a->plays}};
    }
    if (const auto* a = o.findAudio()) {
        j["audio"] = {{"playing", a->playing}, {"plays", a->plays}, {"oneShots", a->oneShots}};
    }
    if (const auto* p = o.findParticles()) {
        j["particles"] = {{"playing", p->playing}, {"plays", p->plays}};
    }
    Json scripts = Json::object();
    for (const auto& s : o.scripts()) {
        if (scripts.contains(s->className())) {
            continue;
        }
        Json sj;
        sj["enabled"] = s->enabled();
        for (const auto& f : s->info().fields) {
            if (f.kind == host::FieldKind::Int) {
                sj[f.name] = f.of<std::int32_t>(*s);
            }
        }
        scripts[s->className()] = sj;
    }
    j["scripts"] = scripts;
    return j;
}

Json dumpClassWide(const host::Engine& engine, std::string_view className) {
    Json j = Json::object();
    const host::ClassInfo* info = host::Registry::instance().find(className);
    void* state = info != nullptr ? engine.classWideState(*info) : nullptr;
    if (state == nullptr) {
        return j;
    }
    for (const auto& f : info->classWideFields) {
        switch (f.kind) {
        case host::FieldKind::Int: j[f.name] = f.of<std::int32_t>(state); break;
        case host::FieldKind::Bool: j[f.name] = f.of<bool>(state); break;
        case host::FieldKind::AtomicBool: j[f.name] = f.of<std::atomic<bool>>(state).load(); break;
        case host::FieldKind::String: j[f.name] = f.of<std::string>(state); break;
        case host::FieldKind::OptionalString: j[f.name] = slot(f.of<std::optional<std::string>>(state)); break;
        default: break; // held scripts and adverts are not dumped
        }
    }
    return j;
}

Json dumpStore(const host::SettingsStore& store) {
    Json j = Json::object();
    for (const auto& [k, v] : store.all()) {
        j[k] = v;
    }
    return j;
}

} // namespace app
