/*
 * Wraps the board, cannon, pool and sound calls that the bullets share. Each helper looks its
 * target up when called and skips the step if it is absent, so bullets need no null tests of their
 * own for these steps.
 */
#include "bubbles/BulletActions.h"

#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleScene.h"
#include "gameplay/BubbleController.h"
#include "platform/ObjectPool.h"
#include "shooter/CannonController.h"

namespace hexpop::bullet {

void DestroySelf(BaseBubble& bullet, bool dropByChecking) {
    if (BubbleController* board = BubbleScene::Board())
        board->DestroyBubble(&bullet, true, true, dropByChecking, 0, 1, nullptr);
}

void ResetShot() {
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->myResetShot();
}

// Pair each call with LowerEffects, or the board's count stays one too high.
void RaiseEffects() {
    if (BubbleController* board = BubbleScene::Board()) ++board->_counter;
}

void LowerEffects() {
    if (BubbleController* board = BubbleScene::Board()) --board->_counter;
}

// Takes a member pointer such as &GameSfxController::SfxBomb, so a caller can name a clip without
// having the catalogue at hand.
void PlaySfx(std::string GameSfxController::*clip) {
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->*clip);
}

}  // namespace hexpop::bullet

namespace hexpop::bullet {

Node* SpawnBeside(const std::string& name, const BaseBubble& bubble) {
    ObjectPool* pool = BubbleScene::Pool();
    Node* parent = bubble.parent();
    if (!pool || !parent) return nullptr;
    Node* effect = pool->spawn(name, parent);
    // Copying the local position is enough, since both nodes have the same parent.
    if (effect) effect->setLocalPosition(bubble.localPosition());
    return effect;
}

}  // namespace hexpop::bullet
