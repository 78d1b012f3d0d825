#include "host/internal/Input.h"

#include "host/Camera.h"
#include "host/Registry.h"
#include "host/internal/AdSdk.h"
#include "host/internal/ParentalGate.h"
#include "host/internal/ScriptHost.h"
#include "host/internal/World.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace host {

bool pictureContains(const Object& object, Vec2 screen) {
    const Image* img = object.find<Image>();
    if (img == nullptr) {
        return false;
    }
    const Camera camera;
    const Vec3 world = camera.screenToWorld({screen.x, screen.y, 0});
    // Into the object's own units, where the picture is a rectangle centred on the origin.
    const Vec3 local = object.worldMatrix().inverse().apply({world.x, world.y, 0});
    return std::abs(local.x) <= img->size.x / 2 && std::abs(local.y) <= img->size.y / 2;
}

double pictureDistance(const Object& object, Vec2 screen) {
    const Image* img = object.find<Image>();
    if (img == nullptr) {
        return std::numeric_limits<double>::infinity();
    }
    const Camera camera;
    const Vec3 world = camera.screenToWorld({screen.x, screen.y, 0});
    const Affine m = object.worldMatrix();
    const Vec3 local = m.inverse().apply({world.x, world.y, 0});
    const Vec3 nearest{std::clamp(local.x, -img->size.x / 2, img->size.x / 2),
                       std::clamp(local.y, -img->size.y / 2, img->size.y / 2), 0};
    const Vec2 at = camera.worldToScreen(m.apply(nearest));
    return std::hypot(at.x - screen.x, at.y - screen.y);
}

namespace {
bool hasDragBehaviour(const Object& o) {
    const auto& scripts = o.scripts();
    return std::any_of(scripts.begin(), scripts.end(),
                       [](const auto& s) { return s->info().draggable && s->enabled(); });
}

/// The first object from O up through its parents that a drag on O's picture goes to, or null.
Object* dragOwner(Object& o) {
    for (Object* p = &o; p != nullptr; p = p->parent()) {
        if (hasDragBehaviour(*p)) {
            return p;
        }
    }
    return nullptr;
}

/// O sits on a place: a seat, bed, ride, stand or hand slot, each of which is a collider that
/// the placement rules make its parent.
bool seated(const Object& o) {
    const Object* place = o.parent();
    return place != nullptr &&
           (place->find<BoxCollider>() != nullptr || place->find<CircleCollider>() != nullptr);
}

bool drawn(const Image& img) {
    return img.color.a > 0; // an invisible picture (a reach) only widens a target
}

/// How far SCREEN is from what the child sees of THING: the nearest of its visible pictures
/// (its own and its children's that a drag would give it), or of its invisible ones when it
/// shows none.
double distanceToThing(const Object& thing, Vec2 screen) {
    double seen = std::numeric_limits<double>::infinity();
    double unseen = seen;
    std::function<void(const Object&, bool)> visit = [&](const Object& o, bool top) {
        if (!o.activeInScene() || (!top && hasDragBehaviour(o))) {
            return;
        }
        if (const Image* img = o.find<Image>(); img != nullptr && img->enabled) {
            double& best = drawn(*img) ? seen : unseen;
            best = std::min(best, pictureDistance(o, screen));
        }
        for (const auto& child : o.children()) {
            visit(*child, false);
        }
    };
    visit(thing, true);
    return std::isfinite(seen) ? seen : unseen;
}
} // namespace

Object* Input::hitDrag(Vec2 screen) const {
    std::vector<Object*> under; // the pictures under SCREEN, topmost first
    world_.forEachObject([&](Object& o) {
        const Image* img = o.find<Image>();
        if (img && img->enabled && o.activeInScene() && pictureContains(o, screen)) {
            under.push_back(&o);
        }
    });
    std::reverse(under.begin(), under.end());

    std::vector<Object*> things;
    bool covered = false; // a picture that does nothing lies over what comes next
    for (Object* o : under) {
        const bool shown = drawn(*o->find<Image>());
        if (Object* thing = dragOwner(*o)) {
            if ((!covered || seated(*thing)) &&
                std::find(things.begin(), things.end(), thing) == things.end()) {
                things.push_back(thing);
            }
            if (shown) {
                break; // what the child sees there; nothing beneath it is in reach
            }
            continue;
        }
        const Button* b = o->find<Button>();
        if (b != nullptr && b->enabled) {
            break; // a button (even one that calls nothing) takes the finger
        }
        covered = covered || shown;
    }
    Object* best = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (Object* thing : things) {
        const double d = distanceToThing(*thing, screen);
        if (best == nullptr || d < bestDistance) {
            best = thing;
            bestDistance = d;
        }
    }
    return best;
}

Object* Input::hitPicture(Vec2 screen) const {
    Object* top = nullptr;
    world_.forEachObject([&](Object& o) {
        const Image* img = o.find<Image>();
        if (img && img->enabled && o.activeInScene() && pictureContains(o, screen)) {
            top = &o;
        }
    });
    return top;
}

Object* Input::hitButton(Vec2 screen) const {
    Object* top = nullptr;
    world_.forEachObject([&](Object& o) {
        const Button* b = o.find<Button>();
        const Image* img = o.find<Image>();
        // A picture that is switched off draws nothing, so it catches no press either: the child
        // presses what it sees beneath.
        if (b && b->enabled && img && img->enabled && o.activeInScene() && pictureContains(o, screen)) {
            top = &o;
        }
    });
    return top;
}

void Input::press(Object& target) {
    auto* button = target.find<Button>();
    if (!target.activeInScene() || button == nullptr || !button->enabled) {
        return;
    }
    auto keep = target.shared_from_this();
    selected_ = keep;
    const auto bindings = button->onClick;
    for (const auto& b : bindings) {
        auto obj = b.target.lock();
        if (!obj || obj->destroyed()) {
            scripts_.log().write("Fault in " + b.script + "." + b.method + ": " + b.targetPath + " is gone");
            continue;
        }
        Behaviour* script = obj->findScript(b.script);
        if (script == nullptr) {
            scripts_.log().write("Fault in " + b.script + "." + b.method + ": " + b.targetPath + " has no " +
                                 b.script);
            continue;
        }
        scripts_.callMethod(*script, b.method);
    }
}

Object* Input::tap(Vec2 screen) {
    if (observer_ != nullptr) {
        observer_->tapped(screen);
    }
    current_ = screen;
    if (gate_.showing() && !ads_.screen().fullScreen) {
        gate_.press(screen); // the gate covers the game and the banners: its keys take the press
        return nullptr;
    }
    if (ads_.pressAt(screen.x, screen.y)) {
        return nullptr; // a visible advert there owns the press
    }
    Object* hit = hitButton(screen);
    if (hit != nullptr) {
        press(*hit);
    }
    return hit;
}

bool Input::back() {
    if (observer_ != nullptr) {
        observer_->backPressed();
    }
    AdSdk& ads = ads_;
    if (ads.screen().fullScreen) {
        // Drawn over everything else; its first second takes no key, as it takes no press.
        return ads.fullScreenSettled() && ads.closeShown();
    }
    if (gate_.showing()) {
        gate_.act(ParentalGate::kClose);
        return true;
    }
    Object* top = nullptr;
    world_.forEachObject([&](Object& o) {
        const Button* b = o.find<Button>();
        const Image* img = o.find<Image>();
        if (o.tag() == kBackTag && b && b->enabled && img && img->enabled && o.activeInScene()) {
            top = &o;
        }
    });
    if (top == nullptr) {
        return false;
    }
    press(*top);
    return true;
}

bool Input::advertAt(Vec2 screen) const {
    const AdScreen ads = ads_.screen();
    if (ads.fullScreen) {
        return true;
    }
    return std::any_of(ads.banners.begin(), ads.banners.end(),
                       [&](const AdOnScreen& b) { return b.rect.contains(screen.x, screen.y); });
}

Object* Input::selected() const {
    auto s = selected_.lock();
    return s && !s->destroyed() ? s.get() : nullptr;
}

void Input::deliver(Object& target, DragEvent event) {
    auto keep = target.shared_from_this();
    const auto scripts = target.scripts();
    for (const auto& s : scripts) {
        if (!s->info().draggable || !s->isActiveAndEnabled() || target.destroyed()) {
            continue;
        }
        switch (event) {
        case DragEvent::Begin:
            scripts_.guarded(s.get(), "OnBeginDrag", [&] { s->onBeginDrag(); });
            break;
        case DragEvent::Move:
            scripts_.guarded(s.get(), "OnDrag", [&] { s->onDrag(); });
            break;
        case DragEvent::End:
            scripts_.guarded(s.get(), "OnEndDrag", [&] { s->onEndDrag(); });
            break;
        }
    }
    // What a finger carries or has just let go is drawn in front of the things beside it, so
    // nothing a child lets go is hidden behind what was there; where it lands on a place, the
    // new parent draws it as that place needs.
    if (event != DragEvent::Begin && !target.destroyed()) {
        target.bringToFront();
    }
}

bool Input::beginDrag(int pointer, Object& target, Vec2 screen) {
    endDrag(pointer); // a drag this pointer still drove ends; the pointer itself stays down
    current_ = screen;
    if (!target.activeInScene() || !hasDragBehaviour(target)) {
        return false;
    }
    drags_[pointer] = target.weak_from_this();
    deliver(target, DragEvent::Begin);
    return true;
}

bool Input::pointerDown(int pointer, Vec2 screen) {
    if (observer_ != nullptr) {
        observer_->pointerWentDown(pointer, screen);
    }
    current_ = screen;
    if (gate_.showing() || advertAt(screen)) {
        return false; // nothing of the game is dragged under the gate or an advert
    }
    Object* thing = hitDrag(screen);
    if (thing != nullptr && beginDrag(pointer, *thing, screen)) {
        return true;
    }
    if (Object* button = hitButton(screen); button != nullptr && button->get<Button>().swipe) {
        swipes_[pointer] = button->weak_from_this();
    }
    return false;
}

void Input::pointerMove(int pointer, Vec2 screen) {
    if (observer_ != nullptr) {
        observer_->pointerMoved(pointer, screen);
    }
    current_ = screen;
    auto it = drags_.find(pointer);
    if (it == drags_.end()) {
        return;
    }
    if (gate_.showing() || ads_.screen().fullScreen) {
        // The gate or an advert came up over what a finger was carrying: it is let go there, as
        // the window lets go every pointer when an overlay comes up.
        cancel(pointer);
        return;
    }
    if (auto o = it->second.lock(); o && !o->destroyed()) {
        deliver(*o, DragEvent::Move);
    }
}

void Input::pointerUp(int pointer) {
    if (observer_ != nullptr) {
        observer_->pointerWentUp(pointer);
    }
    if (auto swiped = swipes_.find(pointer); swiped != swipes_.end()) {
        auto button = swiped->second.lock();
        swipes_.erase(swiped);
        // Nothing when it was hidden or switched off meanwhile, or the gate or an advert came up.
        if (button && !button->destroyed() && !gate_.showing() && !ads_.screen().fullScreen) {
            press(*button);
        }
        return;
    }
    endDrag(pointer);
}

void Input::endDrag(int pointer) {
    auto it = drags_.find(pointer);
    if (it == drags_.end()) {
        return;
    }
    auto o = it->second.lock();
    drags_.erase(it);
    if (o && !o->destroyed()) {
        deliver(*o, DragEvent::End);
    }
}

void Input::cancel(int pointer) {
    swipes_.erase(pointer);
    pointerUp(pointer);
}

int Input::pointerHolding(const Object& object) const {
    for (const auto& [pointer, weak] : drags_) {
        if (weak.lock().get() == &object) {
            return pointer;
        }
    }
    return -1;
}

Object* Input::dragged(int pointer) const {
    auto it = drags_.find(pointer);
    if (it == drags_.end()) {
        return nullptr;
    }
    auto o = it->second.lock();
    return o && !o->destroyed() ? o.get() : nullptr;
}

void Input::forgetGone() {
    const auto gone = [](const auto& d) {
        auto o = d.second.lock();
        return !o || o->destroyed();
    };
    std::erase_if(drags_, gone);
    std::erase_if(swipes_, gone);
    if (auto s = selected_.lock(); !s || s->destroyed()) {
        selected_.reset();
    }
}

} // namespace host
