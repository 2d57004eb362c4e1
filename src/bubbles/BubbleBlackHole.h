#pragma once
// A black hole: it swallows every shot ball that would hang beside it and is never filled. Its picture
// spins clockwise.
#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleBlackHole : public BaseBubble {
public:
    static constexpr float kSpinDegreesPerSecond = -160;
    static constexpr double kShowAvatarDelay = 0.88;

    explicit BubbleBlackHole(std::string name = "BlackHole");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnHit(BaseBubble* hitTarget) override;
    void update(float dt) override;

private:
    RoutineHandle showAvatar_;
};

}  // namespace hexpop
