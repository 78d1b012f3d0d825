#include "app/TargetSize.h"

#include "app/AdCover.h"
#include "host/Object.h"
#include "host/Registry.h"

#include <algorithm>
#include <functional>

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

/// O's picture and those of its children that a drag on them would give to O.
void dragArea(const host::Object& o, host::ViewRect& area, bool top) {
    if (!top && dragsItself(o)) {
        return; // a drag there is its own
    }
    if (o.findImage() != nullptr) {
        area = unite(area, pictureRect(o));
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
            if (!pressable(o)) {
                return;
            }
            host::ViewRect area = pictureRect(o);
            if (dragsItself(o)) {
                dragArea(o, area, true);
            }
            // A hair under the limit is rounding of the canvas units, not a small target.
            if (area.w < kMinTarget - 0.5 || area.h < kMinTarget - 0.5) {
                out.push_back({o.path(), area});
            }
        });
    }
    return out;
}

} // namespace app
