/*
 * Shows the minus-5 effect where the bubble stands when its cluster combos, then passes the
 * arguments unchanged to the shared destroy, which runs even without a HUD.
 */
#include "bubbles/BubbleMinusColor5.h"

#include "bubbles/BubbleScene.h"
#include "screens/GameHud.h"

namespace hexpop {

BubbleMinusColor5::BubbleMinusColor5(std::string name) : BubblePlusColor(std::move(name)) {}

void BubbleMinusColor5::actionWhenCombo(bool explodes, bool selfKill, bool byChecking, float effectDelay,
                                        float dropForce, Node* dropFromObject) {
    if (GameHud* hud = BubbleScene::Hud()) hud->showEffectMinus5Bubble(position());
    DestroyAfterCombo(explodes, selfKill, byChecking, effectDelay, dropForce, dropFromObject);
}

}  // namespace hexpop
