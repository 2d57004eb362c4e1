#pragma once
// A stand-in for a kind whose own rules are not built yet: the base bubble's behaviour under the
// kind's name. Each kind gets a class of its own (StandInKinds.h) that later work replaces.
#include "bubbles/BaseBubble.h"

namespace hexpop {

namespace standin {
/// A shot handed to a kind without rules of its own hangs beside it, as beside any bubble.
void HangShot(BaseBubble* shot);
}  // namespace standin

template <BubbleType Kind>
class PlainBubble : public BaseBubble {
public:
    explicit PlainBubble(std::string name = std::string(BubbleTypeName(Kind)))
        : BaseBubble(std::move(name)) {}

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override {
        BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
        SetType(Kind);
    }
    void OnHit(BaseBubble* hitTarget) override { standin::HangShot(hitTarget); }
};

}  // namespace hexpop
