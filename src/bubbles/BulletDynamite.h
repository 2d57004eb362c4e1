#pragma once
// The dynamite: on its first contact it bursts the bubble it hit and every bubble within two cells.
#include <string>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class BulletDynamite : public BaseBubble {
public:
    explicit BulletDynamite(std::string name = "Dynamite");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnTargetCollision(BaseBubble* hitTarget) override;

    int range = 2;
};

}  // namespace hexpop
