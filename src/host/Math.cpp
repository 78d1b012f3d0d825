/*
 * Builds, chains and inverts the placements behind Object's world position and matrix; z takes no
 * part in rotation and is carried beside the 2x2 matrix as its own scale and offset.
 */
#include "host/Math.h"

namespace host {

Affine Affine::then(const Affine& in) const {
    Affine r;
    r.a = a * in.a + c * in.b;
    r.b = b * in.a + d * in.b;
    r.c = a * in.c + c * in.d;
    r.d = b * in.c + d * in.d;
    r.tx = a * in.tx + c * in.ty + tx;
    r.ty = b * in.tx + d * in.ty + ty;
    r.sz = sz * in.sz;
    r.tz = sz * in.tz + tz;
    return r;
}

Affine Affine::inverse() const {
    Affine r;
    const double det = a * d - b * c;
    // A placement flattened to no area has no inverse: with scale (0, 1) det is 0, and the result
    // maps x and y to 0 instead of infinity.
    const double inv = det == 0 ? 0 : 1 / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.sz = sz == 0 ? 0 : 1 / sz;
    r.tz = -tz * r.sz;
    return r;
}

Affine Affine::compose(Vec3 position, double rotationDeg, Vec3 scale) {
    const double rad = rotationDeg * kPi / 180;
    const double cs = std::cos(rad);
    const double sn = std::sin(rad);
    Affine r;
    r.a = cs * scale.x;
    r.b = sn * scale.x;
    r.c = -sn * scale.y;
    r.d = cs * scale.y;
    r.tx = position.x;
    r.ty = position.y;
    r.tz = position.z;
    r.sz = scale.z;
    return r;
}

} // namespace host
