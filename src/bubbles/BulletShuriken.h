#pragma once
// The wind spinner: it cuts through the bubble it hit and then climbs four cells straight up the
// grid, cutting whatever is there, empty cells and the space above the board included.
#include <string>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class BulletShuriken : public BaseBubble {
public:
    explicit BulletShuriken(std::string name = "Shuriken");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnShotEffect() override;
    void OnTargetCollision(BaseBubble* hitTarget) override;
    void RecycleSelf() override;

    int affectLimit = 5;
    SpriteNode* activeAvatar = nullptr;  ///< the spinning picture shown in flight

private:
    /// One step up from `cell`, the `count`-th cell cut so far.
    void StrikeUp(int count, Vec2 cell);
    void StopSpinning();

    bool stepping_ = false;
};

}  // namespace hexpop
