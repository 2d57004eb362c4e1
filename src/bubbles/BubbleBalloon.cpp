/*
 * Sets up a bubble that anchors others and gives no score, and answers the touch of a shot by
 * destroying the shot and then itself.
 */
#include "bubbles/BubbleBalloon.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/ObstacleRules.h"
#include "services/GameSfxController.h"

namespace hexpop {

BubbleBalloon::BubbleBalloon(std::string name) : BaseBubble(std::move(name)) {}

void BubbleBalloon::SetUpData(BaseBubbleData newData, bool) {
    // The caller's flag is ignored: the base always receives true, and the balloon's own explosion
    // is added afterwards.
    BaseBubble::SetUpData(std::move(newData), true);
    Explosions.emplace_back(ExplosionType::Normal);
    SetType(BubbleType::Balloon);
    willGiveScore = false;
    IsAnchor = true;
}

void BubbleBalloon::OnHit(BaseBubble* hitTarget) {
    if (!hitTarget || !IsHanging || !ObstacleRules::HitsAsShot(*hitTarget)) return;
    BubbleScene::DestroyBubble(hitTarget);
    BubbleScene::DestroyBubble(this);
    ObstacleRules::Play(&GameSfxController::SfxBrickCracks);
}

}  // namespace hexpop
