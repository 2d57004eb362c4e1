#pragma once
// One level on the map: a round button with the level's number, up to three stars above it, the
// open or the grey look, and the select action of an open level.
#include <functional>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "screens/widgets/UIButtonLevelNode.h"

namespace hexpop {

class LevelNode : public UiElement {
public:
    explicit LevelNode(std::string name = "LevelNode");

    UiElement* rateStar;  ///< its children are the three star images
    Image* Avatar;        ///< the node's image
    Label* txtLevel;
    UIButtonLevelNode* buttonLevel;
    std::string sprtGray = "level_node_locked";
    std::string sprtPassed = "level_node_open";
    int Level = 0;
    int Rate = -1;

    /// Shows `level` with `rate` stars (none at 0 or below), open when unlocked or the current one.
    void SetUp(int level, int rate, bool isUnlocked, bool isActive);
    /// Replaces the button's press actions with `action`.
    void SetOnSelect(std::function<void()> action);
    void RemoveListener();

    /// "01" … "99", then plainly "100" and on.
    static std::string LevelText(int level);
};

}  // namespace hexpop
