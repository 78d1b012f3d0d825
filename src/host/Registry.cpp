#include "host/Registry.h"

#include <cassert>

namespace host {

const char* fieldKindName(FieldKind kind) {
    switch (kind) {
    case FieldKind::Int: return "integer";
    case FieldKind::Float: return "number";
    case FieldKind::Bool: return "true or false";
    case FieldKind::String: return "text";
    case FieldKind::Object: return "object path";
    case FieldKind::ObjectList: return "list of object paths";
    case FieldKind::Body: return "path of an object with a physics body";
    case FieldKind::Audio: return "path of an object with an audio source";
    case FieldKind::Particles: return "path of an object with a particle effect";
    case FieldKind::Text: return "path of an object with a text";
    case FieldKind::Clip: return "audio clip path";
    case FieldKind::ClipList: return "list of audio clip paths";
    case FieldKind::OptionalString: return "text or nothing";
    case FieldKind::AtomicBool: return "true or false";
    case FieldKind::Held: return "a slot of the run";
    }
    return "?";
}

const FieldInfo* ClassInfo::field(std::string_view n) const {
    for (const auto& f : fields) {
        if (f.name == n) {
            return &f;
        }
    }
    return nullptr;
}

const ClassWideFieldInfo* ClassInfo::classWideField(std::string_view n) const {
    for (const auto& f : classWideFields) {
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
        switch (f.kind) {
        case FieldKind::Object: f.of<Ref>(*b).setLabel(f.name); break;
        case FieldKind::ObjectList: f.of<RefList>(*b).setLabel(f.name); break;
        case FieldKind::Body: f.of<BodyRef>(*b).setLabel(f.name); break;
        case FieldKind::Audio: f.of<AudioRef>(*b).setLabel(f.name); break;
        case FieldKind::Particles: f.of<ParticlesRef>(*b).setLabel(f.name); break;
        case FieldKind::Text: f.of<TextRef>(*b).setLabel(f.name); break;
        default: break;
        }
    }
    return b;
}

Registry& Registry::instance() {
    static Registry registry;
    return registry;
}

ClassInfo& Registry::add(std::string name) {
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

std::vector<const ClassInfo*> Registry::all() const {
    std::vector<const ClassInfo*> out;
    for (const auto& [name, info] : classes_) {
        out.push_back(info.get());
    }
    return out;
}

} // namespace host
