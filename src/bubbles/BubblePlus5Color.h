#pragma once
// A badge bubble whose cluster pop gives 5 more balls (it reports ColorPlus on the board).
#include "bubbles/BubblePlusColor.h"

namespace hexpop {

class BubblePlus5Color : public BubblePlusColor {
public:
    explicit BubblePlus5Color(std::string name = "ColorPlus5");

    void actionWhenCombo(bool explodes, bool selfKill, bool dropByChecking, float effectDelay,
                         float dropForce, Node* dropFromObject) override;
};

}  // namespace hexpop
