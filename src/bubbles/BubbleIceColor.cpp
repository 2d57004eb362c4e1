/*
 * Uses hp as a two-step gate in front of the normal colour bubble's destruction. The first
 * explodeIce lowers hp from 2 to 1 and hides the shell; the second lowers it to 0 and passes its
 * arguments on to the board.
 */
#include "bubbles/BubbleIceColor.h"

#include "bubbles/BubbleScene.h"
#include "gameplay/BubbleController.h"

namespace hexpop {

BubbleIceColor::BubbleIceColor(std::string name) : BubbleNormalColor(std::move(name)) {}

void BubbleIceColor::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BubbleNormalColor::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::ColorIce);
}

void BubbleIceColor::explodeIce(bool explodes, bool selfKill, bool byChecking, float effectDelay,
                                float dropForce, Node* dropFromObject) {
    // At 0 the destruction has already been requested, so a further pop must not request it again.
    if (hp <= 0) return;
    --hp;
    if (ice && ice->activeSelf()) {
        if (iceEffects) iceEffects->play();
        ice->setActive(false);
    }
    if (hp <= 0)
        if (BubbleController* board = BubbleScene::Board())
            board->DestroyBubble(this, explodes, selfKill, byChecking, effectDelay, dropForce,
                                 dropFromObject);
}

void BubbleIceColor::Explode() {
    // A destruction that did not come through explodeIce can find the shell still showing.
    if (ice) ice->setActive(false);
    BubbleNormalColor::Explode();
}

void BubbleIceColor::RecycleSelf() {
    // SetUpData does not touch hp or the shell, so they are restored here for the next use.
    hp = 2;
    if (ice) ice->setActive(true);
    BubbleNormalColor::RecycleSelf();
}

}  // namespace hexpop
