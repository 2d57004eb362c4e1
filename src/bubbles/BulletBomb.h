#pragma once
// The bomb: on its first contact it bursts the bubble it hit and every bubble around it.
#include <string>

#include "bubbles/BaseBubble.h"

namespace hexpop {

class BulletBomb : public BaseBubble {
public:
    explicit BulletBomb(std::string name = "Bomb");

    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void OnTargetCollision(BaseBubble* hitTarget) override;
    virtual void PlayExplosionSound();

    int range = 1;
};

}  // namespace hexpop
