#include "bubbles/BulletBomb3.h"

#include "bubbles/BulletActions.h"

namespace hexpop {

BulletBomb3::BulletBomb3(std::string name) : BulletBomb(std::move(name)) {}

void BulletBomb3::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BulletBomb::SetUpData(std::move(newData), willReplaceExplosion);
    quantity = 3;
    // Marks a spread shot; the cannon fans the balls 25 degrees either side.
    AngleGap = 30;
}

void BulletBomb3::PlayExplosionSound() {
    bullet::PlaySfx(&GameSfxController::SfxTriBomb);
}

}  // namespace hexpop
