#include "bubbles/BulletHammer.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/BulletActions.h"
#include "bubbles/BulletEffects.h"
#include "gameplay/BubbleController.h"

namespace hexpop {

BulletHammer::BulletHammer(std::string name) : BaseBubble(std::move(name)) {}

void BulletHammer::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::Hammer);
}

void BulletHammer::OnTargetCollision(BaseBubble* hitTarget) {
    if (!IsMoving) return;
    IsMoving = false;
    BaseBubble::OnTargetCollision(hitTarget);
    if (Avatar) Avatar->setActive(false);
    if (!hitTarget) {
        // Nothing to strike under the ceiling: the hammer goes rather than stay there unseen.
        bullet::DestroySelf(*this);
        bullet::ResetShot();
        return;
    }
    bullet::RaiseEffects();
    const Vec2 centre = hitTarget->GetMatrixPos();
    Scheduler* routines = BubbleScene::Routines();
    if (routines && isActive()) {
        strike_.stop();
        strike_ = routines->delay(
            this, effectDelay, [this, hitTarget, centre] { Strike(hitTarget, centre); }, "HammerStrike");
    } else {
        Strike(hitTarget, centre);
    }
    if (auto* swing = dynamic_cast<HammerSwing*>(bullet::SpawnBeside(kStrikeEffect, *hitTarget)))
        swing->PlayAnimation(kStrikeAnimation);
    bullet::PlaySfx(&GameSfxController::SfxHammer);
    bullet::ResetShot();
}

void BulletHammer::Strike(BaseBubble* hit, Vec2 centre) {
    BubbleController* board = BubbleScene::Board();
    if (board && board->Matrix) {
        // Only the bubble that was hit, if nothing took it away during the swing.
        if (board->Matrix->GetBubble(centre) == hit)
            board->HammerDestroyBubble(hit, false, true, false, 0, power, this);
        board->HammerDestroyNeighbors(centre, range, false, nullptr, ExplosionType::Normal, power, this);
    }
    bullet::DestroySelf(*this);
    bullet::LowerEffects();
}

void BulletHammer::RecycleSelf() {
    // A hammer taken back during its swing still gives the board's count back.
    if (strike_.running()) {
        strike_.stop();
        bullet::LowerEffects();
    }
    BaseBubble::RecycleSelf();
}

}  // namespace hexpop
