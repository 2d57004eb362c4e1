#pragma once
// An axis-aligned rectangle in a node's own space.
#include "platform/Math.h"

namespace hexpop {

struct UiRect {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
};

/// Componentwise product, for anchors and pivots that scale a size per axis.
constexpr Vec2 scaled(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace hexpop
