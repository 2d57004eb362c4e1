#pragma once
// World y of many sibling nodes at the cost of one: the parent chain's rotations are read once per
// query, and each point goes through the very arithmetic Node::position() uses, so comparisons
// against a line give the same answer bit for bit.
#include <vector>

#include "platform/Node.h"

namespace hexpop {

class WorldYProbe {
public:
    /// Forgets the captured chain; call at the start of every query, since the board moves between them.
    void Reset() { captured_ = false; }
    float WorldY(const Node& node);

private:
    struct Link {
        float scaleX, scaleY, cos, sin, x, y;
    };
    void Capture(const Node* parent);

    const Node* parent_ = nullptr;
    bool captured_ = false;
    std::vector<Link> chain_;
};

}  // namespace hexpop
