/*
 * Shows the minus-3 effect at the bubble's place when its cluster combos, then hands every
 * argument on to the shared destroy. The HUD call comes first, while the bubble still has its
 * position; without a HUD the bubble is still destroyed.
 */
#include "bubbles/BubbleMinusColor.h"

#include "bubbles/BubbleScene.h"
#include "screens/GameHud.h"

namespace hexpop {

BubbleMinusColor::BubbleMinusColor(std::string name) : BubblePlusColor(std::move(name)) {}

void BubbleMinusColor::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BubblePlusColor::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::ColorMinus);
}

void BubbleMinusColor::actionWhenCombo(bool explodes, bool selfKill, bool byChecking, float effectDelay,
                                       float dropForce, Node* dropFromObject) {
    if (GameHud* hud = BubbleScene::Hud()) hud->showEffectMinus3Bubble(position());
    DestroyAfterCombo(explodes, selfKill, byChecking, effectDelay, dropForce, dropFromObject);
}

}  // namespace hexpop
