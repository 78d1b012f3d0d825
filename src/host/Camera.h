#pragma once

#include "host/Math.h"

namespace host {

/// The main camera: orthographic, centred on the world origin, half-height 5 world units over
/// a 1280 x 720 pixel view, so 72 pixels make one world unit. It stands at z = -10.
/// Screen points use the mouse's convention: origin top-left, y downward, in view pixels.
class Camera {
public:
    static constexpr int kViewWidth = 1280;  ///< pixels
    static constexpr int kViewHeight = 720;  ///< pixels
    static constexpr double kHalfHeight = 5; ///< world units
    static constexpr double kPixelsPerUnit = kViewHeight / (2 * kHalfHeight);
    static constexpr double kZ = -10;

    /// Screen (px, py, depth in front of the camera) to world.
    [[nodiscard]] Vec3 screenToWorld(Vec3 screen) const {
        return {(screen.x - kViewWidth / 2.0) / kPixelsPerUnit,
                (kViewHeight / 2.0 - screen.y) / kPixelsPerUnit, kZ + screen.z};
    }
    [[nodiscard]] Vec2 worldToScreen(Vec3 world) const {
        return {world.x * kPixelsPerUnit + kViewWidth / 2.0, kViewHeight / 2.0 - world.y * kPixelsPerUnit};
    }
};

} // namespace host
