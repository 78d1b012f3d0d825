#pragma once

// Wired references of scripts. A reference names itself (the field, and the member number for
// array members) so that using it when empty faults with a message that says which one.

#include "host/Fault.h"
#include "host/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace host {

/// A reference to a scene object: empty, live, or gone (the object was destroyed).
class Ref {
public:
    Ref() = default;
    Ref(Object* object) { set(object); } // NOLINT(google-explicit-constructor): wiring reads as assignment

    void set(Object* object) { ptr_ = object ? object->weak_from_this() : std::weak_ptr<Object>{}; }
    void setLabel(std::string label) { label_ = std::move(label); }
    [[nodiscard]] const std::string& label() const { return label_; }

    /// The object, or null when empty or gone.
    [[nodiscard]] Object* get() const {
        auto* o = ptr_.lock().get();
        return o && !o->destroyed() ? o : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    Object& operator*() const { return deref(); }
    Object* operator->() const { return &deref(); }
    bool operator==(const Object* other) const { return get() == other; }

private:
    [[nodiscard]] Object& deref() const {
        if (auto* o = get()) {
            return *o;
        }
        throw Fault((label_.empty() ? std::string("a reference") : label_) + " is empty");
    }
    std::weak_ptr<Object> ptr_;
    std::string label_;
};

/// An ordered array of wired references, addressed by member number. A member beyond the end
/// faults, as does an empty member when used.
class RefList {
public:
    void setLabel(std::string label);
    [[nodiscard]] const std::string& label() const { return label_; }
    void assign(const std::vector<Object*>& objects);
    [[nodiscard]] int size() const { return static_cast<int>(items_.size()); }
    const Ref& operator[](int index) const;
    [[nodiscard]] const std::vector<Ref>& items() const { return items_; }

private:
    std::vector<Ref> items_;
    std::string label_;
};

/// A reference to the component of kind C carried by the wired object (a physics body, an
/// audio source, a particle effect, a UI text).
template <class C> class ComponentRef {
public:
    void set(Object* object) { ref_.set(object); }
    void setLabel(std::string label) { ref_.setLabel(std::move(label)); }
    [[nodiscard]] const std::string& label() const { return ref_.label(); }
    [[nodiscard]] Object* object() const { return ref_.get(); }
    explicit operator bool() const { return ref_.get() != nullptr; }
    C& operator*() const { return get(); }
    C* operator->() const { return &get(); }

private:
    [[nodiscard]] C& get() const { return ref_->template get<C>(); }
    Ref ref_;
};

using BodyRef = ComponentRef<Body>;
using AudioRef = ComponentRef<AudioSource>;
using ParticlesRef = ComponentRef<Particles>;
using TextRef = ComponentRef<Text>;

} // namespace host
