/*
 * Shows the plus-5 effect where the bubble stands when its cluster combos, then passes the
 * arguments unchanged to the shared destroy, which runs even without a HUD.
 */
#include "bubbles/BubblePlus5Color.h"

#include "bubbles/BubbleScene.h"
#include "screens/GameHud.h"

namespace hexpop {

BubblePlus5Color::BubblePlus5Color(std::string name) : BubblePlusColor(std::move(name)) {}

void BubblePlus5Color::actionWhenCombo(bool explodes, bool selfKill, bool byChecking, float effectDelay,
                                       float dropForce, Node* dropFromObject) {
    if (GameHud* hud = BubbleScene::Hud()) hud->showEffectPlus5Bubble(position());
    DestroyAfterCombo(explodes, selfKill, byChecking, effectDelay, dropForce, dropFromObject);
}

}  // namespace hexpop
