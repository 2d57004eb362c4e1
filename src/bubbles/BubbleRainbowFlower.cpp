/*
 * Reacts to a shot by destroying the flower and, for a colour ball, the ball and its whole colour.
 * The work sits in one hit handler, which filters the contact, clears the bubbles and then returns
 * the turn to the cannon.
 */
#include "bubbles/BubbleRainbowFlower.h"

#include "bubbles/BubbleScene.h"
#include "bubbles/KindRules.h"
#include "gameplay/BubbleController.h"
#include "services/GameSfxController.h"
#include "shooter/CannonController.h"

namespace hexpop {

BubbleRainbowFlower::BubbleRainbowFlower(std::string name) : BaseBubble(std::move(name)) {}

void BubbleRainbowFlower::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::RainbowFlower);
}

void BubbleRainbowFlower::OnHit(BaseBubble* hitTarget) {
    BubbleController* board = BubbleScene::Board();
    // A flying ball is on another physics layer than the board's bubbles.
    if (!board || !KindRules::IsShotKind(hitTarget) || !IsHanging || hitTarget->IsHanging ||
        hitTarget->layer() == layer())
        return;
    KindRules::Destroy(this);
    // A shot of another kind still costs the flower, but no colour is cleared.
    if (hitTarget->GetDataType() == BubbleType::Color) {
        // The colour is copied out while the ball is still intact, since the clearing below needs
        // it after the ball is destroyed.
        const BubbleColor color = hitTarget->GetColor();
        KindRules::DestroyShotBall(hitTarget);
        board->DestroyClusterByColor(color);
        KindRules::PlayClip(&GameSfxController::SfxRainbowFlower);
    }
    // Once this is false, a further contact fails the hanging test at the top.
    IsHanging = false;
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->ResetShot(0);
}

}  // namespace hexpop
