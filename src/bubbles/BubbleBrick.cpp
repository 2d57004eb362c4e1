/*
 * Counts the shots that land on a brick, shows the picture for each stage of damage and bursts the
 * brick at the limit, with hitCount as the state carried from one hit to the next.
 */
#include "bubbles/BubbleBrick.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/ObstacleRules.h"
#include "services/GameSfxController.h"

namespace hexpop {

BubbleBrick::BubbleBrick(std::string name) : BaseBubble(std::move(name)) {}

void BubbleBrick::SetUpData(BaseBubbleData newData, bool) {
    BaseBubble::SetUpData(std::move(newData), true);
    Explosions.emplace_back(ExplosionType::Brick);
    SetType(BubbleType::Brick);
    willGiveScore = false;
    hitLimit = 2;
    hitCount = 0;
    ObstacleRules::ShowStage(*this, hitSprites, hitCount);
}

void BubbleBrick::OnHit(BaseBubble* hitTarget) {
    if (!hitTarget || !IsHanging || !ObstacleRules::HitsAsShot(*hitTarget)) return;
    ++hitCount;
    ObstacleRules::ShowStage(*this, hitSprites, hitCount);
    BubbleScene::DestroyBubble(hitTarget);
    // With a limit of 2, the first hit leaves hitCount at 1 and the brick standing; the second
    // makes it 2.
    if (hitCount >= hitLimit) {
        ObstacleRules::Play(&GameSfxController::SfxBreakStone);
        BubbleScene::DestroyBubble(this);
    }
    ObstacleRules::ResetShotWithRows();
}

}  // namespace hexpop
