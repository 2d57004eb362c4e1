#pragma once
// A colour bubble with a badge: popped in a cluster it gives the player 3 more balls. The badge is the
// picture's first child. Only a cluster pop changes the ball count; a drop or an area effect does not.
#include "bubbles/BubbleNormalColor.h"

namespace hexpop {

class GameHud;

class BubblePlusColor : public BubbleNormalColor {
public:
    explicit BubblePlusColor(std::string name = "ColorPlus");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void Explode() override;

    /// The HUD's ball token flies to the counter, then the bubble is destroyed with these arguments.
    virtual void actionWhenCombo(bool explodes, bool selfKill, bool dropByChecking, float effectDelay,
                                 float dropForce, Node* dropFromObject);

    /// The badge, the picture's first child; null without one.
    Node* Badge() const;

protected:
    /// Destroys the bubble with the combo's arguments.
    void DestroyAfterCombo(bool explodes, bool selfKill, bool dropByChecking, float effectDelay,
                           float dropForce, Node* dropFromObject);
};

}  // namespace hexpop
