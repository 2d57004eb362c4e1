#pragma once
// A block of ice: every ball that lands beside it cracks it one stage and is destroyed; the second
// crack breaks it. It counts each ball once.
#include <cstdint>
#include <vector>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleIce : public BaseBubble {
public:
    explicit BubbleIce(std::string name = "Ice");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnHit(BaseBubble* hitTarget) override;
    /// Writes the kind; an ice block never scores.
    void SetType(BubbleType type) override;

    int hitCount = 0;
    int hitLimit = 2;
    std::vector<std::string> hitSprites;       ///< the picture of each damage stage, intact first
    std::vector<std::uint32_t> listHitTarget;  ///< the lives of the balls that have hit it
};

}  // namespace hexpop
