/*
 * Turns each new hit into one step of hitCount, which selects both the damage picture and the
 * crack clip. OnHit records the ball, removes it from the board and, at the limit, removes the ice
 * as well, before the shot is reset.
 */
#include "bubbles/BubbleIce.h"

#include <algorithm>

#include "bubbles/BubbleScene.h"
#include "bubbles/ObstacleRules.h"
#include "services/GameSfxController.h"

namespace hexpop {

BubbleIce::BubbleIce(std::string name) : BaseBubble(std::move(name)) {}

void BubbleIce::SetUpData(BaseBubbleData newData, bool) {
    BaseBubble::SetUpData(std::move(newData), true);
    SetType(BubbleType::Ice);
    if (Avatar) Avatar->setColor(Color::white());
    hitCount = 0;
    hitLimit = 2;
    ObstacleRules::ShowStage(*this, hitSprites, hitCount);
    listHitTarget.clear();
}

void BubbleIce::SetType(BubbleType type) {
    BaseBubble::SetType(type);
    // Written after the base call, so a value set there cannot bring the score back.
    willGiveScore = false;
}

void BubbleIce::OnHit(BaseBubble* hitTarget) {
    // Neither the ice's own place in the board nor the hitter's kind is asked.
    if (!hitTarget) return;
    // Balls are compared by lifeId rather than by address, so an object that returns under a new
    // id counts as a new ball.
    if (std::find(listHitTarget.begin(), listHitTarget.end(), hitTarget->lifeId) != listHitTarget.end())
        return;
    listHitTarget.push_back(hitTarget->lifeId);
    ++hitCount;
    ObstacleRules::ShowStage(*this, hitSprites, hitCount);
    BubbleScene::DestroyBubble(hitTarget);
    if (hitCount >= hitLimit) BubbleScene::DestroyBubble(this);
    if (const GameSfxController* sfx = BubbleScene::Sfx()) {
        // The first crack has count 1 and takes clip 0, the second takes clip 1; a list that is
        // too short leaves the crack silent.
        const auto index = static_cast<std::size_t>(std::max(hitCount - 1, 0));
        if (index < sfx->SfxIceCracks.size()) BubbleScene::PlaySfx(sfx->SfxIceCracks[index]);
    }
    ObstacleRules::ResetShotWithRows();
}

}  // namespace hexpop
