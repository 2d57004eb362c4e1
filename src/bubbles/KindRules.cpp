/*
 * Gives the special kinds one place for calls to the board, cannon, sound and tweens. Each helper
 * looks up its service when called and does nothing if it is absent, except that ShakePicture
 * still runs its callback.
 */
#include "bubbles/KindRules.h"

#include "bubbles/BubbleScene.h"
#include "gameplay/BubbleController.h"
#include "platform/tween/TweenManager.h"
#include "services/GameSfxController.h"
#include "shooter/CannonController.h"

namespace hexpop::KindRules {

void Destroy(BaseBubble* bubble) {
    BubbleController* board = BubbleScene::Board();
    if (!bubble || bubble->isKilled || !board) return;
    board->DestroyBubble(bubble, true, true, false, 0, 1, nullptr);
}

void DestroyShotBall(BaseBubble* ball) {
    BubbleController* board = BubbleScene::Board();
    if (!ball || ball->isKilled || !board) return;
    // Differs from Destroy only in the fourth argument, which is true here.
    board->DestroyBubble(ball, true, true, true, 0, 1, nullptr);
}

void ResetShot() {
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->myResetShot();
}

bool IsShotKind(const BaseBubble* hitter) {
    // Depends on the order of BubbleType: a kind placed after BulletStart counts as shot. A null
    // hitter does not.
    return hitter && static_cast<int>(hitter->GetDataType()) > static_cast<int>(BubbleType::BulletStart);
}

void PlayClip(std::string GameSfxController::*clip) {
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->*clip);
}

void ShakePicture(BaseBubble& bubble, float seconds, float strength, int loops, std::function<void()> then) {
    TweenManager* tweens = BubbleScene::Tweens();
    if (!tweens || !bubble.Avatar || !bubble.isActive()) {
        // Here the callback runs before ShakePicture returns, so callers must have their state
        // ready beforehand. It must not be empty, since calling an empty std::function throws.
        then();
        return;
    }
    // The picture is a cell wide, so an edge moving `strength` units is that share of its scale.
    const float cell = bubble.Avatar->size().x > 0 ? bubble.Avatar->size().x : 60;
    ShakeSettings settings;
    // For a picture 60 wide, a strength of 6 becomes a scale change of 0.1.
    settings.strength = strength / cell;
    settings.vibrato = 10;
    settings.randomness = 90;
    tweens->shakeScale(*bubble.Avatar, seconds, settings)
        .loops(loops, LoopType::Yoyo)
        .onComplete(std::move(then));
}

}  // namespace hexpop::KindRules
