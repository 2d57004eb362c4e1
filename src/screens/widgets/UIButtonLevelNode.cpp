/*
 * Supplies only the node's face; press and drag handling is inherited.
 */
#include "screens/widgets/UIButtonLevelNode.h"

namespace hexpop {

UIButtonLevelNode::UIButtonLevelNode(std::string name, Vec2 size)
    : UIButtonSimple(std::move(name), "level_node_open", size) {}

}  // namespace hexpop
