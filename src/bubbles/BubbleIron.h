#pragma once
// An iron bubble: it swallows the shot balls that land beside it, and vanishes with the third. A ball
// beside an iron reacts to nothing else.
#include "bubbles/BaseBubble.h"

namespace hexpop {

class BubbleIron : public BaseBubble {
public:
    /// The pooled hit animation, and how long the iron's own picture stays hidden behind it.
    static constexpr const char* kHitEffect = "effect_metal";
    static constexpr double kShowAvatarDelay = 0.88;

    explicit BubbleIron(std::string name = "Iron");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnHit(BaseBubble* hitTarget) override;

    int swallowedCount = 0;
    int swallowLimit = 3;

private:
    /// The hit animation over the iron, in place of its hidden picture.
    void PlayHitEffect();

    RoutineHandle showAvatar_;
};

}  // namespace hexpop
