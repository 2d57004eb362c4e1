#include "platform/NodeUpdater.h"

#include <vector>

namespace hexpop {
namespace {

void collectActive(Node& node, std::vector<Node*>& out) {
    if (!node.activeSelf()) return;
    if (node.updatesEachFrame()) out.push_back(&node);
    for (const auto& c : node.children())
        collectActive(*c, out);
}

bool activeUnder(const Node& node, const Node& root) {
    for (const Node* n = &node; n; n = n->parent()) {
        if (!n->activeSelf()) return false;
        if (n == &root) return true;
    }
    return false;
}

}  // namespace

void NodeUpdater::update(Node& root, float dt) {
    if (walking_) return;
    walking_ = true;
    destroyed_.clear();
    // The order of the last walk stands while no node anywhere was added, removed, reordered or
    // switched on or off since it was taken.
    const std::uint64_t clock = Node::hierarchyClock();
    if (&root != orderRoot_ || root.id() != orderRootId_ || clock != orderClock_ ||
        Node::updateClock() != orderUpdateClock_) {
        order_.clear();
        if (root.isActive()) collectActive(root, order_);
        orderRoot_ = &root;
        orderRootId_ = root.id();
        orderClock_ = clock;
        orderUpdateClock_ = Node::updateClock();
    }
    bool idleFound = false;
    for (Node* node : order_) {
        // Until an update changes the tree, every node in the order is still there and active.
        if (Node::hierarchyClock() != clock) {
            if (!destroyed_.empty() && destroyed_.count(node)) continue;
            if (!activeUnder(*node, root)) continue;
        }
        if (node->updatesEachFrame()) node->update(dt);
        // A node that has nothing to do is surely still there: it changed nothing.
        if (Node::hierarchyClock() == clock && !node->updatesEachFrame()) idleFound = true;
    }
    // The nodes with nothing to do leave the order; a changed tree is walked again anyway.
    if (idleFound && Node::hierarchyClock() == clock)
        std::erase_if(order_, [](const Node* n) { return !n->updatesEachFrame(); });
    destroyed_.clear();
    walking_ = false;
}

void NodeUpdater::onNodeDestroyed(Node& node) {
    if (walking_) destroyed_.insert(&node);
}

}  // namespace hexpop
