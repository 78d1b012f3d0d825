#pragma once

// The scene check of target sizes: everything a child presses or drags is at least 90 view pixels
// wide and high on the 1280 x 720 view, as a small finger needs. A button's target is its picture
// (what the press hit test tests); a dragged thing's is its picture with the pictures of its
// children, since a drag that starts on any of them takes it (a thing without a picture of its own
// is measured by its children's alone; one without any picture is nothing a child takes). So a
// picture that must stay small keeps a wider target by an invisible picture of its own around it.

#include "host/internal/AdSdk.h"
#include "host/internal/Loader.h"

#include <string>
#include <vector>

namespace app {

/// The smallest target, in view pixels, either way.
constexpr double kMinTarget = 90;

struct SmallTarget {
    std::string path;    ///< the object's path in its scene
    host::ViewRect rect; ///< its target, where the file puts it
};

/// The buttons and draggable things of SCENE whose target is narrower or lower than `kMinTarget`.
std::vector<SmallTarget> smallTargets(const host::SceneFile& scene);

struct CoveredTarget {
    std::string path;   ///< what a child plays with: a dragged thing or a button
    std::string button; ///< the button drawn over part of it, which takes presses there
};

/// The things a child drags or presses that a button drawn over them covers in part, as the scene
/// starts (a fixed button over a prop takes the presses meant for the prop).
std::vector<CoveredTarget> coveredTargets(const host::SceneFile& scene);

} // namespace app
