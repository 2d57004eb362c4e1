#pragma once
// A clay brick: a colour ball that lands beside it cracks it and is destroyed; the second crack breaks
// the brick.
#include <cstdint>
#include <vector>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleBrick : public BaseBubble {
public:
    explicit BubbleBrick(std::string name = "Brick");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnHit(BaseBubble* hitTarget) override;

    int hitLimit = 2;
    int hitCount = 0;
    std::vector<std::uint32_t> listHitTarget;  ///< kept empty: a brick counts every hit
    std::vector<std::string> hitSprites;       ///< the picture of each damage stage, intact first
};

}  // namespace hexpop
