#pragma once
// A colour bubble that is also a level target. Stand-in: it behaves as a colour bubble until its own
// kill and colour rules are built.
#include "bubbles/BubbleNormalColor.h"

namespace hexpop {

class BubbleTargetColor : public BubbleNormalColor {
public:
    explicit BubbleTargetColor(std::string name = "ColorTarget") : BubbleNormalColor(std::move(name)) {}

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override {
        BubbleNormalColor::SetUpData(std::move(newData), willReplaceExplosion);
        SetType(BubbleType::ColorTarget);
    }
};

}  // namespace hexpop
