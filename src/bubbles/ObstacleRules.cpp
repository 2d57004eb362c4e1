/*
 * Stateless helpers for the obstacle kinds; those that need the cannon or the sound catalogue ask
 * BubbleScene for it on each call and do nothing when it is absent.
 */
#include "bubbles/ObstacleRules.h"

#include <algorithm>

#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleScene.h"
#include "services/GameSfxController.h"
#include "shooter/CannonController.h"

namespace hexpop::ObstacleRules {

void ShowStage(BaseBubble& bubble, const std::vector<std::string>& hitSprites, int hitCount) {
    if (!bubble.Avatar || hitSprites.empty()) return;
    const int last = static_cast<int>(hitSprites.size()) - 1;
    // With three pictures last is 2: hitCount 1 shows the second, 5 stays on the third and a
    // negative count shows the first.
    bubble.Avatar->setArtKey(hitSprites[static_cast<std::size_t>(std::clamp(hitCount, 0, last))]);
}

bool HitsAsShot(const BaseBubble& hitTarget) {
    return static_cast<int>(hitTarget.GetDataType()) > static_cast<int>(BubbleType::BulletStart);
}

void ResetShotWithRows() {
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->myResetShot();
}

void ResetShot() {
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->ResetShot(0);
}

void Play(std::string GameSfxController::*clip) {
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->*clip);
}

}  // namespace hexpop::ObstacleRules
