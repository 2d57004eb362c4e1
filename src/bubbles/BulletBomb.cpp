/*
 * Bursts the bomb, the bubble it struck and the bubbles around that one. The first contact runs
 * the whole sequence, from the bomb's own destroy to the shot reset and the sound.
 */
#include "bubbles/BulletBomb.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/BulletActions.h"
#include "gameplay/BubbleController.h"

namespace hexpop {

BulletBomb::BulletBomb(std::string name) : BaseBubble(std::move(name)) {}

void BulletBomb::SetUpData(BaseBubbleData newData, bool) {
    BaseBubble::SetUpData(std::move(newData), true);
    Explosions.emplace_back(ExplosionType::Bomb);
    SetType(BubbleType::Bomb);
}

void BulletBomb::OnTargetCollision(BaseBubble* hitTarget) {
    if (!IsMoving) return;
    // Cleared before anything else, so a second contact during the burst is ignored.
    IsMoving = false;
    BaseBubble::OnTargetCollision(hitTarget);
    bullet::DestroySelf(*this);
    BubbleController* board = BubbleScene::Board();
    if (hitTarget && board) {
        // The centre is read before the struck bubble is destroyed, as the neighbour search still
        // needs it.
        const Vec2 centre = hitTarget->GetMatrixPos();
        hitTarget->Explosions.emplace_back(ExplosionType::Bomb);
        board->DestroyBubble3(hitTarget, true, true, false, 0, 1, nullptr);
        // Keeps the board's effect count raised for as long as the neighbours are being destroyed.
        bullet::RaiseEffects();
        board->BulletBombDestroyNeighbors(centre, range);
        bullet::LowerEffects();
    }
    // Also reached when nothing was struck, so the turn still goes back to the cannon.
    bullet::ResetShot();
    PlayExplosionSound();
}

// Virtual, so a bomb variant can change the clip and keep the collision sequence.
void BulletBomb::PlayExplosionSound() {
    bullet::PlaySfx(&GameSfxController::SfxBomb);
}

}  // namespace hexpop
