#pragma once
// A rainbow flower: a flying colour ball that touches it wipes out every bubble of the ball's colour on
// screen, the ball included. An area effect destroys it like any bubble.
#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleRainbowFlower : public BaseBubble {
public:
    explicit BubbleRainbowFlower(std::string name = "RainbowFlower");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    /// Only a shot ball or bullet that is not part of the board sets it off.
    void OnHit(BaseBubble* hitTarget) override;
};

}  // namespace hexpop
