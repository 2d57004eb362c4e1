/*
 * Supplies the disc for renderers that do not override it: twelve triangles share the centre,
 * their first corner pointing right, and go to fillTriangles in a single call.
 */
#include "platform/render/DrawContext.h"

#include <cmath>

namespace hexpop {

void DrawContext::fillDisc(Vec2 centre, float radius, Color color) {
    constexpr int kSides = 12;
    Vec2 tris[kSides * 3];
    for (int i = 0; i < kSides; ++i) {
        float a0 = i * 360.f / kSides * kDegToRad, a1 = (i + 1) * 360.f / kSides * kDegToRad;
        tris[i * 3] = centre;
        tris[i * 3 + 1] = centre + Vec2{std::cos(a0), std::sin(a0)} * radius;
        tris[i * 3 + 2] = centre + Vec2{std::cos(a1), std::sin(a1)} * radius;
    }
    fillTriangles(tris, color);
}

}  // namespace hexpop
