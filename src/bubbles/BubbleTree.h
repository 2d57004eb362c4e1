#pragma once
// A tree: a colour ball that lands beside it turns into a new tree in the cell where it landed, so
// trees spread one cell per shot that touches them.
#include <string>
#include <vector>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleTree : public BaseBubble {
public:
    explicit BubbleTree(std::string name = "Tree");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnHit(BaseBubble* hitTarget) override;

    std::vector<std::string> hitSprites;  ///< one picture; no rule reads it
};

}  // namespace hexpop
