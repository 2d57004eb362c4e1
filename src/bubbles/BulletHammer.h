#pragma once
// The hammer: on its first contact a hammer swings down on the bubble it hit; 0.7 s later that bubble
// and every bubble within two cells are knocked loose and fall.
#include <string>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class BulletHammer : public BaseBubble {
public:
    /// The pooled effect of the swing and the animation it plays.
    static constexpr const char* kStrikeEffect = "effect_hammer";  // HammerSwing
    static constexpr const char* kStrikeAnimation = "hammer";

    explicit BulletHammer(std::string name = "Hammer");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnTargetCollision(BaseBubble* hitTarget) override;
    void RecycleSelf() override;

    int range = 2;
    float effectDelay = 0.7f;
    float power = 1.2f;

private:
    void Strike(BaseBubble* hit, Vec2 centre);

    RoutineHandle strike_;
};

}  // namespace hexpop
