/*
 * Resolves the lightning bullet's hit. The first contact fixes the row, destroys the hit bubble,
 * spawns the bolt at that height and has the board clear the row. The bullet then destroys itself
 * and the cannon is re-armed.
 */
#include "bubbles/LightBullet.h"

#include "board/BubbleMatrixControllerHelper.h"
#include "bubbles/BubbleLightning.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/BulletActions.h"
#include "gameplay/BubbleController.h"
#include "platform/ObjectPool.h"

namespace hexpop {

LightBullet::LightBullet(std::string name) : BaseBubble(std::move(name)) {}

void LightBullet::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    // Set after the base call, so this type stands whatever the base has taken from newData.
    SetType(BubbleType::LightBullet);
}

void LightBullet::OnExplodeEffect() {
    BaseBubble::OnExplodeEffect();
    bullet::PlaySfx(&GameSfxController::SfxLightning);
}

void LightBullet::OnTargetCollision(BaseBubble* hitTarget) {
    // IsMoving is cleared on the first contact, so touching several bubbles at once fires a single
    // strike.
    if (!IsMoving) return;
    IsMoving = false;
    BaseBubble::OnTargetCollision(hitTarget);
    BubbleController* board = BubbleScene::Board();
    ObjectPool* pool = BubbleScene::Pool();
    if (board) {
        // Without a hit bubble the row stays 0 and the bolt takes the height of cell {0, 0}.
        int row = 0;
        Node* boltParent = board->spawnField;
        float boltY = BubbleMatrixControllerHelper::PositionForCell({0, 0}, board->Geometry()).y;
        if (hitTarget) {
            // Row, parent and height are read before the destroy, which may take the bubble out of
            // its place.
            row = static_cast<int>(hitTarget->GetMatrixPos().x);
            boltParent = hitTarget->parent();
            boltY = hitTarget->localPosition().y;
            board->DestroyBubble3(hitTarget, true, true, false, 0, 1, nullptr);
        }
        if (pool && boltParent)
            if (Node* bolt = pool->spawn(BubbleLightning::kEffectTemplate, boltParent))
                bolt->setLocalPosition({0, boltY, 0});
        OnExplodeEffect();
        bullet::RaiseEffects();
        board->DestroyClusterHorizontal(row);
    }
    bullet::DestroySelf(*this);
    bullet::LowerEffects();
    bullet::ResetShot();
}

}  // namespace hexpop
