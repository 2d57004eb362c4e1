#include "platform/NodeUpdater.h"

namespace hexpop {
namespace {

void collectActive(Node& node, std::vector<Node*>& out) {
    if (!node.activeSelf()) return;
    out.push_back(&node);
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
    if (&root != orderRoot_ || root.id() != orderRootId_ || clock != orderClock_) {
        order_.clear();
        if (root.isActive()) collectActive(root, order_);
        orderRoot_ = &root;
        orderRootId_ = root.id();
        orderClock_ = clock;
    }
    for (Node* node : order_) {
        // Until an update changes the tree, every node in the order is still there and active.
        if (Node::hierarchyClock() != clock) {
            if (!destroyed_.empty() && destroyed_.count(node)) continue;
            if (!activeUnder(*node, root)) continue;
        }
        node->update(dt);
    }
    destroyed_.clear();
    walking_ = false;
}

void NodeUpdater::onNodeDestroyed(Node& node) {
    if (walking_) destroyed_.insert(&node);
}

}  // namespace hexpop
