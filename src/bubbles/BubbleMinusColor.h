#pragma once
// A badge bubble whose cluster pop takes 3 balls away.
#include "bubbles/BubblePlusColor.h"

namespace hexpop {

class BubbleMinusColor : public BubblePlusColor {
public:
    explicit BubbleMinusColor(std::string name = "ColorMinus");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void actionWhenCombo(bool explodes, bool selfKill, bool dropByChecking, float effectDelay,
                         float dropForce, Node* dropFromObject) override;
};

}  // namespace hexpop
