/*
 * Finds pressable pictures that an advert rectangle would overlap, working on loaded scenes
 * without running them. The strip's place comes from a search over several scenes, while the large
 * banner counts only in a scene that carries its script. Each pressable object is projected to the
 * view at rest and at its animated positions, and those rectangles are tested against the adverts.
 * Animated positions are tried by moving the live objects and putting them back, so nothing else
 * may use the objects meanwhile.
 */
#include "app/checks/AdCover.h"

#include "host/Camera.h"
#include "host/Components.h"
#include "host/Object.h"
#include "host/Registry.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace app {

namespace {

/// Visits O and everything under it.
void visit(host::Object& o, const std::function<void(host::Object&)>& fn) {
    fn(o);
    for (const auto& child : o.children()) {
        visit(*child, fn);
    }
}

void visitAll(const host::SceneFile& scene, const std::function<void(host::Object&)>& fn) {
    for (const auto& root : scene.roots) {
        visit(*root, fn);
    }
}

/// Every place O's picture takes: where the file puts it, and with each keyed position of an
/// animator on O or a parent (one at a time, the others at rest).
std::vector<host::ViewRect> poses(host::Object& o) {
    std::vector<host::ViewRect> out{pictureRect(o)};
    for (host::Object* a = &o; a != nullptr; a = a->parent()) {
        const host::Animator* anim = a->find<host::Animator>();
        if (anim == nullptr) {
            continue;
        }
        // Saved before the keys are tried and put back after them, so the next animator up the
        // chain and the next object checked start from the scene's own layout. Two animators with
        // 2 and 3 keyed positions give 1 + 2 + 3 = 6 rectangles, not their combinations.
        const host::Vec3 rest = a->localPosition();
        for (const auto& [name, state] : anim->states) {
            for (const auto& key : state.keys) {
                if (key.position) {
                    a->setLocalPosition(*key.position);
                    out.push_back(pictureRect(o));
                }
            }
        }
        a->setLocalPosition(rest);
    }
    return out;
}

} // namespace

bool pressable(const host::Object& o) {
    if (o.find<host::Image>() == nullptr) {
        return false;
    }
    // A button decides alone: draggable scripts count only on objects without one.
    if (const host::Button* b = o.find<host::Button>()) {
        return !b->onClick.empty(); // a button that calls nothing only keeps presses off the game
    }
    const auto& scripts = o.scripts();
    return std::any_of(scripts.begin(), scripts.end(), [](const auto& s) { return s->info().draggable; });
}

host::ViewRect pictureRect(const host::Object& o) {
    // O must have an Image, as pressable() makes sure; the pointer is not checked here.
    const host::Image& img = *o.find<host::Image>();
    const host::Affine m = o.worldMatrix();
    const host::Camera camera;
    // The bounds start inverted so that the first corner replaces them. Taking all four corners
    // keeps the box right for a turned picture: a 100 by 100 one turned by 45 degrees spans about
    // 141 each way, before the camera's scaling.
    double x0 = 1e9;
    double y0 = 1e9;
    double x1 = -1e9;
    double y1 = -1e9;
    for (const double sx : {-0.5, 0.5}) {
        for (const double sy : {-0.5, 0.5}) {
            const host::Vec3 w = m.apply({img.size.x * sx, img.size.y * sy, 0});
            const host::Vec2 p = camera.worldToScreen(w);
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<host::ViewRect> stripOf(const std::vector<const host::SceneFile*>& scenes) {
    std::optional<host::ViewRect> strip;
    for (const auto* scene : scenes) {
        visitAll(*scene, [&](host::Object& o) {
            if (host::Behaviour* s = o.findScript("AdMob")) {
                // Without the field the position is the enum's value 0. A later match overwrites
                // an earlier one, so the last service in scene and tree order decides.
                const host::FieldInfo* f = s->info().field("adPosition");
                const auto position = static_cast<host::AdPosition>(f ? f->of<std::int32_t>(*s) : 0);
                strip = host::AdSdk::bannerRect(host::BannerSize::FullWidth, position);
            }
        });
    }
    return strip;
}

std::vector<AdCover> advertCovers(const host::SceneFile& scene, const std::optional<host::ViewRect>& strip) {
    bool large = false;
    // Settled in a pass of its own, since the handler may come after the buttons in the tree.
    visitAll(scene, [&](host::Object& o) { large = large || o.findScript("BigBannerHandler") != nullptr; });
    const host::ViewRect largeRect =
        host::AdSdk::bannerRect(host::BannerSize::MediumRectangle, host::AdPosition::BottomLeft);
    std::vector<AdCover> out;
    visitAll(scene, [&](host::Object& o) {
        if (!pressable(o)) {
            return;
        }
        const auto rects = poses(o);
        auto meets = [&](const host::ViewRect& advert) {
            return std::any_of(rects.begin(), rects.end(),
                               [&](const host::ViewRect& r) { return r.meets(advert); });
        };
        // One entry at most for an object: if it meets both adverts, only the strip is reported.
        if (strip && meets(*strip)) {
            out.push_back({o.path(), false});
        } else if (large && meets(largeRect)) {
            out.push_back({o.path(), true});
        }
    });
    return out;
}

} // namespace app
