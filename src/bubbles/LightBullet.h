#pragma once
// The lightning bullet: on its first contact a bolt clears the whole row of the bubble it hit, or the
// top row when it reached the ceiling.
#include <string>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class LightBullet : public BaseBubble {
public:
    explicit LightBullet(std::string name = "LightBullet");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnTargetCollision(BaseBubble* hitTarget) override;
    /// The base effect and the thunder clap.
    void OnExplodeEffect() override;
};

}  // namespace hexpop
