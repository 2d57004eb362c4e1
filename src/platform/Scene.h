#pragma once
// A scene is the root of one tree of nodes, built in code by a subclass per scene.
#include <string>

#include "platform/Node.h"

namespace hexpop {

class Scene : public Node {
public:
    explicit Scene(std::string name) : Node(std::move(name)) {}

    /// Creates the scene's nodes; called once, when the scene has just become the current one.
    virtual void build() {}
};

}  // namespace hexpop
