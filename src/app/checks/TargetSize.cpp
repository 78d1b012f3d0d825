#include "app/checks/TargetSize.h"

#include "app/checks/AdCover.h"
#include "host/Object.h"
#include "host/Registry.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace app {

namespace {

bool dragsItself(const host::Object& o) {
    const auto& scripts = o.scripts();
    return std::any_of(scripts.begin(), scripts.end(), [](const auto& s) { return s->info().draggable; });
}

host::ViewRect unite(const host::ViewRect& a, const host::ViewRect& b) {
    const double x0 = std::min(a.x, b.x);
    const double y0 = std::min(a.y, b.y);
    const double x1 = std::max(a.x + a.w, b.x + b.w);
    const double y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

/// O's picture and those of its children that a drag on them would give to O, added to AREA.
void dragArea(const host::Object& o, std::optional<host::ViewRect>& area, bool top) {
    if (!top && dragsItself(o)) {
        return; // a drag there is its own
    }
    if (o.find<host::Image>() != nullptr) {
        area = area ? unite(*area, pictureRect(o)) : pictureRect(o);
    }
    for (const auto& child : o.children()) {
        dragArea(*child, area, false);
    }
}

void visit(const host::Object& o, const std::function<void(const host::Object&)>& fn) {
    fn(o);
    for (const auto& child : o.children()) {
        visit(*child, fn);
    }
}

} // namespace

std::vector<SmallTarget> smallTargets(const host::SceneFile& scene) {
    std::vector<SmallTarget> out;
    for (const auto& root : scene.roots) {
        visit(*root, [&](const host::Object& o) {
            // A dragged thing counts with or without a picture of its own: a drag on its children's
            // takes it (a skateboard is its deck's picture).
            const bool drags = dragsItself(o);
            if (!pressable(o) && !drags) {
                return;
            }
            std::optional<host::ViewRect> area;
            if (drags) {
                dragArea(o, area, true);
            } else {
                area = pictureRect(o);
            }
            if (!area) {
                return; // nothing to see and to take (a list or a menu's logic with drag hooks of its own)
            }
            // A hair under the limit is rounding of the canvas units, not a small target.
            if (area->w < kMinTarget - 0.5 || area->h < kMinTarget - 0.5) {
                out.push_back({o.path(), *area});
            }
        });
    }
    return out;
}

std::vector<CoveredTarget> coveredTargets(const host::SceneFile& scene) {
    // Everything shown as the scene starts, in drawing order (a later one is drawn over).
    std::vector<const host::Object*> shown;
    for (const auto& root : scene.roots) {
        visit(*root, [&](const host::Object& o) {
            if (o.activeInScene() && o.find<host::Image>() != nullptr && o.find<host::Image>()->enabled) {
                shown.push_back(&o);
            }
        });
    }
    auto isButton = [](const host::Object& o) {
        const host::Button* b = o.find<host::Button>();
        return b != nullptr && b->enabled && !b->onClick.empty();
    };
    auto related = [](const host::Object& a, const host::Object& b) {
        for (const host::Object* p = &a; p != nullptr; p = p->parent()) {
            if (p == &b) {
                return true;
            }
        }
        for (const host::Object* p = &b; p != nullptr; p = p->parent()) {
            if (p == &a) {
                return true;
            }
        }
        return false;
    };
    std::vector<CoveredTarget> out;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const host::Object& thing = *shown[i];
        const bool dragged = dragsItself(thing);
        if (!dragged && !isButton(thing)) {
            continue;
        }
        if (thing.find<host::Image>()->color.a <= 0) {
            continue; // a reach: only the thing's own picture counts
        }
        const host::ViewRect seen = pictureRect(thing);
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const host::Object& button = *shown[j];
            // Neighbours of one group (the tiles of a list, a row of balls) share their edges fairly;
            // a button from elsewhere over a thing is what takes its presses.
            if (isButton(button) && !dragsItself(button) && !related(thing, button) &&
                button.parent() != thing.parent() && pictureRect(button).meets(seen)) {
                out.push_back({thing.path(), button.path()});
                break;
            }
        }
    }
    return out;
}

} // namespace app
