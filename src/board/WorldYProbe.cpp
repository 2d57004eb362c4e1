/*
 * Computes world heights by caching the parent chain's transforms, nearest parent first, and
 * running each node's local position through them.
 */
#include "board/WorldYProbe.h"

#include <cmath>

namespace hexpop {

void WorldYProbe::Capture(const Node* parent) {
    parent_ = parent;
    captured_ = true;
    chain_.clear();
    for (const Node* n = parent; n; n = n->parent()) {
        float rad = n->localRotation() * kDegToRad;
        Vec3 p = n->localPosition();
        chain_.push_back({n->localScale().x, n->localScale().y, std::cos(rad), std::sin(rad), p.x, p.y});
    }
}

float WorldYProbe::WorldY(const Node& node) {
    // captured_ is separate from parent_ because null is a valid parent: the chain is then empty
    // and the local y is returned.
    if (!captured_ || node.parent() != parent_) Capture(node.parent());
    Vec3 p = node.localPosition();
    float x = p.x, y = p.y;
    for (const Link& n : chain_) {
        // Scale, then rotation, then offset; another order would give a different point.
        float sx = x * n.scaleX, sy = y * n.scaleY;
        float nx = sx * n.cos - sy * n.sin + n.x;
        float ny = sx * n.sin + sy * n.cos + n.y;
        x = nx;
        y = ny;
    }
    return y;
}

}  // namespace hexpop
