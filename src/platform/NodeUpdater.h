#pragma once
// The per-frame update walk over a tree that its own updates may change.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "platform/Node.h"

namespace hexpop {

class NodeUpdater : private NodeObserver {
public:
    NodeUpdater() { Node::addObserver(this); }
    ~NodeUpdater() override { Node::removeObserver(this); }
    NodeUpdater(const NodeUpdater&) = delete;
    NodeUpdater& operator=(const NodeUpdater&) = delete;

    /// Calls update(dt) on every active node under `root`, depth first, children in order, but for
    /// nodes whose update has nothing to do (see Node::setUpdatesEachFrame). The order is fixed when the walk
    /// starts: nodes added during it wait for the next frame, and nodes destroyed, deactivated or moved out
    /// of the tree before their turn are skipped.
    void update(Node& root, float dt);

private:
    void onNodeDeactivated(Node&) override {}
    void onNodeDestroyed(Node& node) override;

    std::vector<Node*> order_;
    const Node* orderRoot_ = nullptr;
    std::uint64_t orderRootId_ = 0;
    std::uint64_t orderClock_ = 0;
    std::uint64_t orderUpdateClock_ = 0;
    std::unordered_set<const Node*> destroyed_;
    bool walking_ = false;
};

}  // namespace hexpop
