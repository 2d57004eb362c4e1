#pragma once
// A balloon: it holds up what hangs from it as the top row does, and bursts together with the colour
// ball that touches it; whatever hung only from it then drops.
#include <cstdint>
#include <vector>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleBalloon : public BaseBubble {
public:
    explicit BubbleBalloon(std::string name = "Balloon");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnHit(BaseBubble* hitTarget) override;

    std::vector<std::uint32_t> listHitTarget;  ///< kept empty
};

}  // namespace hexpop
