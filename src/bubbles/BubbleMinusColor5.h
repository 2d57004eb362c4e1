#pragma once
// A badge bubble whose cluster pop takes 5 balls away (it reports ColorMinus on the board).
#include "bubbles/BubblePlusColor.h"

namespace hexpop {

class BubbleMinusColor5 : public BubblePlusColor {
public:
    explicit BubbleMinusColor5(std::string name = "ColorMinus5");

    void actionWhenCombo(bool explodes, bool selfKill, bool dropByChecking, float effectDelay,
                         float dropForce, Node* dropFromObject) override;
};

}  // namespace hexpop
