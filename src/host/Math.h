#pragma once

#include <cmath>

namespace host {

/// A point or size on the plane, in the units of whatever it belongs to.
struct Vec2 {
    double x = 0;
    double y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

/// A position, scale or Euler rotation (degrees). World positions are in world units.
struct Vec3 {
    double x = 0;
    double y = 0;
    double z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

/// A colour with components 0..1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

/// 2D affine placement of an object in the world: p' = M p + t, plus a z offset and z scale.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1; ///< column-major 2x2: x' = a x + c y, y' = b x + d y
    double tx = 0, ty = 0;
    double tz = 0, sz = 1;

    [[nodiscard]] Vec3 apply(Vec3 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
    }
    [[nodiscard]] Affine then(const Affine& inner) const; ///< this * inner
    [[nodiscard]] Affine inverse() const;
    static Affine compose(Vec3 position, double rotationDeg, Vec3 scale);
};

inline constexpr double kPi = 3.14159265358979323846;

} // namespace host
