/*
 * Turns the shot's first contact into a blast: IsMoving is cleared so that a second contact does
 * nothing, the shot removes itself, and the board then destroys the bubble hit and its neighbours
 * within range. A contact without a bubble removes only the shot.
 */
#include "bubbles/BulletDynamite.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/BulletActions.h"
#include "gameplay/BubbleController.h"

namespace hexpop {

BulletDynamite::BulletDynamite(std::string name) : BaseBubble(std::move(name)) {}

void BulletDynamite::SetUpData(BaseBubbleData newData, bool) {
    // The caller's replace flag is ignored: the base gets true, and Bomb is added after it.
    BaseBubble::SetUpData(std::move(newData), true);
    Explosions.emplace_back(ExplosionType::Bomb);
    SetType(BubbleType::Dynamite);
}

void BulletDynamite::OnTargetCollision(BaseBubble* hitTarget) {
    if (!IsMoving) return;
    IsMoving = false;
    BaseBubble::OnTargetCollision(hitTarget);
    bullet::DestroySelf(*this);
    BubbleController* board = BubbleScene::Board();
    if (hitTarget && board) {
        // Read before the bubble is destroyed, because the blast is centred on this cell.
        const Vec2 centre = hitTarget->GetMatrixPos();
        hitTarget->Explosions.emplace_back(ExplosionType::Bomb);
        board->DestroyBubble(hitTarget, true, true, false, 0, 1, nullptr);
        board->DestroyNeighbors(centre, range, true, nullptr, ExplosionType::Bomb, 1, nullptr);
    }
    // Also after the ceiling: a shot that hands no turn back would leave the last ball's level
    // waiting for ever.
    bullet::ResetShot();
    bullet::PlaySfx(&GameSfxController::SfxDynamite);
}

}  // namespace hexpop
