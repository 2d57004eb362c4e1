#pragma once
// A 2D affine transform (rotation, scale, translation), used to place drawables in design space.
#include <cmath>

#include "platform/Math.h"

namespace hexpop {

struct Affine {
    // x' = a x + c y + tx, y' = b x + d y + ty
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scale first, then rotate (degrees, counter-clockwise), then translate: the order Node uses.
    static Affine trs(Vec2 t, float degrees, Vec2 s) {
        float rad = degrees * kDegToRad;
        // Most nodes are not turned; there the cosine is 1 and the sine is the angle itself (±0).
        float cs = 1, sn = rad;
        if (rad != 0) {
            cs = std::cos(rad);
            sn = std::sin(rad);
        }
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }

    /// This transform applied after `o`.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// How much one local unit stretches along each local axis.
    /// Not std::hypot, whose care for extreme values is slow: every drawn node asks for this.
    Vec2 scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

}  // namespace hexpop
