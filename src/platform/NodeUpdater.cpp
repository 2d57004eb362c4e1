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
    order_.clear();
    destroyed_.clear();
    if (root.isActive()) collectActive(root, order_);
    for (Node* node : order_) {
        if (!destroyed_.empty() && destroyed_.count(node)) continue;
        if (!activeUnder(*node, root)) continue;
        node->update(dt);
    }
    order_.clear();
    destroyed_.clear();
    walking_ = false;
}

void NodeUpdater::onNodeDestroyed(Node& node) {
    if (walking_) destroyed_.insert(&node);
}

}  // namespace hexpop
