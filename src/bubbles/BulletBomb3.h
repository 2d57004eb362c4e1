#pragma once
// The triple bomb: three bombs fired together, fanned out from the cannon; each blasts where it lands.
#include <string>

#include "bubbles/BulletBomb.h"

namespace hexpop {

class BulletBomb3 : public BulletBomb {
public:
    explicit BulletBomb3(std::string name = "Bomb3");

    /// Sets up as a bomb; the board gives it the kind Bomb3 afterwards.
    void SetUpData(BaseBubbleData newData, bool willReplaceExplosion) override;
    void PlayExplosionSound() override;
};

}  // namespace hexpop
