#include "app/checks/PlaceCheck.h"

#include "host/Camera.h"
#include "host/Components.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

namespace app {

namespace {

using host::Object;
using host::Vec2;
using host::Vec3;

constexpr int kPointer = 1; ///< the one finger of the check
/// How long a dropped thing may take to settle: a ride, a slide or a meal ends well within it.
constexpr double kSettleSeconds = 15;
constexpr double kLook = 0.25;      ///< seconds between two looks at a settling thing
constexpr double kStill = 0.01;     ///< world units: moved less than this between looks, it rests
constexpr double kInside = 0.3;     ///< the points pressed lie this share of the way out to the edges
constexpr double kReleaseTop = 450; ///< the highest row of points let go at, view pixels
constexpr double kReleaseY = 690;   ///< the lowest point let go at: the bottom of the drawn ground

bool dragsItself(const Object& o) {
    const auto& scripts = o.scripts();
    return std::any_of(scripts.begin(), scripts.end(),
                       [](const auto& s) { return s->info().draggable && s->enabled(); });
}

bool hasCollider(const Object& o) {
    return o.find<host::BoxCollider>() != nullptr || o.find<host::CircleCollider>() != nullptr;
}

bool within(const Object& o, const Object& ancestor) {
    for (const Object* p = &o; p != nullptr; p = p->parent()) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

Vec2 screenOf(Vec3 world) {
    return host::Camera{}.worldToScreen(world);
}

bool onScreen(Vec2 p) {
    return p.x >= 0 && p.x <= host::Camera::kViewWidth && p.y >= 0 && p.y <= host::Camera::kViewHeight;
}

std::string point(Vec2 p) {
    return std::to_string(std::lround(p.x)) + "," + std::to_string(std::lround(p.y));
}

/// The pictures a child sees of THING: its own and its children's that a drag would give it.
std::vector<Object*> picturesOf(Object& thing) {
    std::vector<Object*> out;
    std::function<void(Object&, bool)> visit = [&](Object& o, bool top) {
        if (!o.activeInScene() || (!top && dragsItself(o))) {
            return;
        }
        if (const host::Image* img = o.find<host::Image>();
            img != nullptr && img->enabled && img->color.a > 0) {
            out.push_back(&o);
        }
        for (const auto& child : o.children()) {
            visit(*child, false);
        }
    };
    visit(thing, true);
    return out;
}

/// The middle of what a child sees of THING, on the view (its position when it shows nothing).
Vec2 middleOf(Object& thing) {
    const auto pictures = picturesOf(thing);
    if (pictures.empty()) {
        return screenOf(thing.worldPosition());
    }
    double x0 = 1e9;
    double y0 = 1e9;
    double x1 = -1e9;
    double y1 = -1e9;
    for (const Object* o : pictures) {
        const host::Image& img = *o->find<host::Image>();
        const host::Affine m = o->worldMatrix();
        for (const double sx : {-0.5, 0.5}) {
            for (const double sy : {-0.5, 0.5}) {
                const Vec2 p = screenOf(m.apply({img.size.x * sx, img.size.y * sy, 0}));
                x0 = std::min(x0, p.x);
                y0 = std::min(y0, p.y);
                x1 = std::max(x1, p.x);
                y1 = std::max(y1, p.y);
            }
        }
    }
    return {(x0 + x1) / 2, (y0 + y1) / 2};
}

/// Points of THING's pictures a child would press: the middle of each and four points out towards
/// its corners, those on the view and on the picture.
std::vector<Vec2> pressPoints(Object& thing) {
    std::vector<Vec2> out;
    for (Object* o : picturesOf(thing)) {
        const host::Image& img = *o->find<host::Image>();
        const host::Affine m = o->worldMatrix();
        for (const auto& [sx, sy] : std::initializer_list<std::pair<double, double>>{{0, 0},
                                                                                     {-kInside, -kInside},
                                                                                     {kInside, -kInside},
                                                                                     {-kInside, kInside},
                                                                                     {kInside, kInside}}) {
            const Vec2 p = screenOf(m.apply({img.size.x * sx, img.size.y * sy, 0}));
            if (onScreen(p) && host::pictureContains(*o, p)) {
                out.push_back(p);
            }
        }
    }
    return out;
}

/// One of THING's visible pictures covers AT.
bool shownAt(Object& thing, Vec2 at) {
    const auto pictures = picturesOf(thing);
    return std::any_of(pictures.begin(), pictures.end(),
                       [&](const Object* o) { return host::pictureContains(*o, at); });
}

class Check {
public:
    Check(host::Engine& engine, std::string scene) : engine_(engine), scene_(std::move(scene)) {}

    std::vector<std::string> run() {
        if (!engine_.loadScene(scene_)) {
            const auto why = engine_.takeLoadError();
            faults_.push_back(scene_ + ": cannot be loaded" + (why ? ": " + *why : std::string()));
            return faults_;
        }
        steps(1);
        for (const Place& place : places()) {
            checkPlace(place);
        }
        letGoEverywhere();
        return faults_;
    }

private:
    struct Place {
        Object* place;
        std::vector<Object*> takers; ///< the dragged things wired to it, in drawing order
    };

    void steps(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * host::Engine::kFramesPerSecond)); ++i) {
            engine_.runFrame();
        }
    }

    /// Every collider on the view that a dragged thing's script is wired to, with those things.
    std::vector<Place> places() {
        std::vector<Place> out;
        auto add = [&](Object* p, Object& taker) {
            if (p == nullptr || !hasCollider(*p) || dragsItself(*p) || within(*p, taker) ||
                !p->activeInScene() || !onScreen(screenOf(p->worldPosition()))) {
                return;
            }
            auto it = std::find_if(out.begin(), out.end(), [&](const Place& q) { return q.place == p; });
            if (it == out.end()) {
                out.push_back({p, {}});
                it = out.end() - 1;
            }
            if (std::find(it->takers.begin(), it->takers.end(), &taker) == it->takers.end()) {
                it->takers.push_back(&taker);
            }
        };
        engine_.forEachObject([&](Object& o) {
            for (const auto& s : o.scripts()) {
                if (!s->info().draggable) {
                    continue;
                }
                for (const host::FieldInfo& f : s->info().fields) {
                    if (f.kind == host::FieldKind::Object) {
                        add(f.of<host::Ref>(*s).get(), o);
                    } else if (f.kind == host::FieldKind::ObjectList) {
                        for (const host::Ref& r : f.of<host::RefList>(*s).items()) {
                            add(r.get(), o);
                        }
                    }
                }
            }
        });
        return out;
    }

    /// What sits on PLACE now: a child of it that a drag takes.
    static Object* sitter(Object& place) {
        for (const auto& child : place.children()) {
            if (child->activeInScene() && dragsItself(*child)) {
                return child.get();
            }
        }
        return nullptr;
    }

    /// Lets THING settle: it is in the scene, a drag takes it, and it has stopped moving (or the
    /// time is up, as on a ride that keeps going).
    void settle(Object& thing) {
        auto keep = thing.shared_from_this();
        Vec3 last = thing.worldPosition();
        for (int look = 0; look < static_cast<int>(kSettleSeconds / kLook); ++look) {
            steps(kLook);
            if (thing.destroyed()) {
                return;
            }
            const Vec3 now = thing.worldPosition();
            const bool still = std::hypot(now.x - last.x, now.y - last.y) < kStill;
            last = now;
            if (still && thing.activeInScene() && dragsItself(thing)) {
                return;
            }
        }
    }

    /// A finger carries THING from where it is to AT and lets go there.
    void carry(Object& thing, Vec2 at) {
        host::Input& input = engine_.input();
        input.beginDrag(kPointer, thing, middleOf(thing));
        input.pointerMove(kPointer, at);
        input.pointerUp(kPointer);
    }

    /// What took a press at AT that should have picked a thing up.
    [[nodiscard]] std::string takerAt(Vec2 at) const {
        const host::Input& input = engine_.input();
        if (const Object* o = input.hitDrag(at)) {
            return o->path();
        }
        if (const Object* o = input.hitButton(at)) {
            return o->path();
        }
        if (const Object* o = input.hitPicture(at)) {
            return o->path();
        }
        return "nothing";
    }

    /// A point of THING's pictures where a finger picks it up; a fault line when there is one that
    /// does not (ANYWHERE: only when none does, for a thing that came to rest where it fell, partly
    /// behind whatever stands there). A press that something THING holds (a prop in its hand) takes
    /// is its own, and one that another thing drawn over it there takes is that thing's: the child
    /// sees it in front.
    std::optional<Vec2> pressAll(Object& thing, const std::string& where, bool anywhere = false) {
        std::optional<Vec2> good;
        std::optional<Vec2> bad;
        for (const Vec2 p : pressPoints(thing)) {
            Object* got = engine_.input().hitDrag(p);
            if (got == &thing) {
                good = good ? good : p;
            } else if ((got == nullptr || !(within(*got, thing) || shownAt(*got, p))) && !bad) {
                bad = p;
            }
        }
        if (bad && !(anywhere && good)) {
            faults_.push_back(scene_ + ": " + where + ": " + thing.name() +
                              " cannot be picked up again (pressed at " + point(*bad) + ": " + takerAt(*bad) +
                              " took it)");
        }
        return good;
    }

    void checkOnScreen(Object& thing, const std::string& what) {
        if (thing.destroyed()) {
            return;
        }
        const Vec2 m = middleOf(thing);
        if (!thing.activeInScene() || !onScreen(m)) {
            faults_.push_back(scene_ + ": " + what + " does not come to rest on screen (it is at " +
                              point(m) + (thing.activeInScene() ? "" : ", hidden") + ")");
        }
    }

    /// Drops a thing on PLACE (or takes what sits there), presses it and carries it off; CARRIED:
    /// PLACE came with a thing seated on another place, and its own places are not looked at.
    void checkPlace(const Place& place, bool carried = false) {
        Object& p = *place.place;
        Object* thing = sitter(p);
        if (thing == nullptr) {
            // The first thing wired to it that is free to come: not sitting here, not hidden.
            const auto it = std::find_if(place.takers.begin(), place.takers.end(), [&](Object* t) {
                return !t->destroyed() && t->activeInScene() && dragsItself(*t);
            });
            if (it == place.takers.end()) {
                return;
            }
            thing = *it;
            const host::Collider* c =
                p.find<host::BoxCollider>() != nullptr
                    ? static_cast<const host::Collider*>(p.find<host::BoxCollider>())
                    : static_cast<const host::Collider*>(p.find<host::CircleCollider>());
            if (!c->enabled) {
                return; // taken already, by a thing that is not its child (a rider, a skier)
            }
            carry(*thing, screenOf(p.worldPosition()));
        }
        auto keep = thing->shared_from_this();
        settle(*thing);
        if (thing->destroyed()) {
            return;
        }
        const std::string where = p.path();
        checkOnScreen(*thing, where + ": " + thing->name());
        if (!thing->activeInScene() || !dragsItself(*thing)) {
            return; // away on a ride that brings it back later: the next place's turn
        }
        const auto good = pressAll(*thing, where);
        if (!good) {
            return;
        }
        if (!carried) {
            // What sits here may bring places of its own (a kid's hand slot): a prop put there
            // comes up again as well, among this place's scenery.
            for (const Place& own : places()) {
                if (own.place != &p && within(*own.place, *thing)) {
                    checkPlace(own, true);
                }
            }
        }
        // Picked up for real and carried off to the middle of the view.
        host::Input& input = engine_.input();
        if (input.pointerDown(kPointer, *good)) {
            input.pointerMove(kPointer, {good->x, good->y - 20});
            input.pointerMove(kPointer, {640, 300});
            input.pointerUp(kPointer);
        }
        settle(*thing);
        checkOnScreen(*thing, where + ": " + thing->name());
    }

    /// A grid over the lower half of the view, where the ground is drawn, from edge to edge: a
    /// sloping ground (a ski slope) is deep, and a thing let go low inside its picture must still
    /// come up onto it; one let go at an edge must stay in view.
    static std::vector<Vec2> releasePoints() {
        constexpr int kRows = 4;
        std::vector<Vec2> out;
        for (int row = 0; row < kRows; ++row) {
            const double y = kReleaseTop + (kReleaseY - kReleaseTop) * row / (kRows - 1);
            for (const double x :
                 {0.0, 200.0, 420.0, 640.0, 860.0, 1080.0, double{host::Camera::kViewWidth}}) {
                out.push_back({x, y});
            }
        }
        return out;
    }

    /// Every dragged thing on the view is let go across the lower half of it, where the ground is
    /// drawn, and must come to rest there.
    void letGoEverywhere() {
        std::vector<std::shared_ptr<Object>> things;
        std::set<std::string> kinds; // one character stands for all: they share their rules
        engine_.forEachObject([&](Object& o) {
            if (!dragsItself(o) || !o.activeInScene()) {
                return;
            }
            const bool character = o.findScript("Character") != nullptr;
            if (character && !kinds.insert("Character").second) {
                return;
            }
            if (!character && !onScreen(middleOf(o))) {
                return;
            }
            things.push_back(o.shared_from_this());
        });
        for (const auto& thing : things) {
            for (const Vec2 at : releasePoints()) {
                if (thing->destroyed() || !thing->activeInScene() || !dragsItself(*thing)) {
                    break;
                }
                carry(*thing, at);
                settle(*thing);
                checkOnScreen(*thing, thing->name() + " let go at " + point(at));
                if (!thing->destroyed() && thing->activeInScene() && dragsItself(*thing)) {
                    pressAll(*thing, "let go at " + point(at), true); // where it rests, it comes up
                }
            }
        }
    }

    host::Engine& engine_;
    std::string scene_;
    std::vector<std::string> faults_;
};

} // namespace

std::vector<std::string> placeFaults(host::Engine& engine, const std::string& name) {
    return Check(engine, name).run();
}

} // namespace app
