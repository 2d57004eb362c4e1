#pragma once
// A plus-three bubble: cashed in by a touching ball or by any area effect, it gives the player three
// more balls and arms the combo chain.
#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubblePlus3 : public BaseBubble {
public:
    explicit BubblePlus3(std::string name = "Plus3");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    /// A touching shot ball goes and the bubble is cashed in.
    void OnHit(BaseBubble* hitTarget) override;
    /// The sparks and the cash-in clip.
    void OnExplodeEffect() override;
    /// Cashed in whether it hangs or not, but only once in its life.
    void activeExplode(bool act = false) override;

private:
    /// The combo chain is armed and counts this bubble.
    void StartCombo();
};

}  // namespace hexpop
