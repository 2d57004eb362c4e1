#pragma once
// A fragile bubble: a flying ball is not stopped by it but bursts it on the way through and flies on.
#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleFragile : public BaseBubble {
public:
    /// The touch area, a trigger a little smaller than the cell: a ball landing in the next cell does
    /// not reach it, one passing through does.
    static constexpr float kTouchRadius = 24;

    explicit BubbleFragile(std::string name = "Bubble");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void RecycleSelf() override;
    /// A bubble entered the touch area: a flying or cannon ball bursts the hanging fragile bubble.
    void OnTargetTrigger(BaseBubble* hitTarget);

    void onTriggerEnter(const Contact& contact) override;

private:
    void MakeTouchArea();
};

}  // namespace hexpop
