/*
 * Gives the normal colour bubble a badge and a cluster pop of its own. Set-up shows the badge and
 * bursting hides it, with the base class doing the rest. A cluster pop enters through
 * actionWhenCombo, which starts the HUD effect and then hands the destroy to the board.
 */
#include "bubbles/BubblePlusColor.h"

#include "bubbles/BubbleScene.h"
#include "gameplay/BubbleController.h"
#include "screens/GameHud.h"

namespace hexpop {

BubblePlusColor::BubblePlusColor(std::string name) : BubbleNormalColor(std::move(name)) {}

Node* BubblePlusColor::Badge() const {
    return Avatar && Avatar->childCount() > 0 ? Avatar->child(0) : nullptr;
}

void BubblePlusColor::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    // The base set-up runs first, so ColorPlus is the kind that stays.
    BubbleNormalColor::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::ColorPlus);
    if (Node* badge = Badge()) badge->setActive(true);
}

void BubblePlusColor::Explode() {
    if (!isActive()) return;
    if (Node* badge = Badge()) badge->setActive(false);
    BubbleNormalColor::Explode();
}

void BubblePlusColor::DestroyAfterCombo(bool explodes, bool selfKill, bool byChecking, float effectDelay,
                                        float dropForce, Node* dropFromObject) {
    if (BubbleController* board = BubbleScene::Board())
        board->DestroyBubble(this, explodes, selfKill, byChecking, effectDelay, dropForce, dropFromObject);
}

void BubblePlusColor::actionWhenCombo(bool explodes, bool selfKill, bool byChecking, float effectDelay,
                                      float dropForce, Node* dropFromObject) {
    // The effect starts from the bubble's position, so it is read before the destroy.
    if (GameHud* hud = BubbleScene::Hud()) hud->showEffectPlus3Bubble(position());
    DestroyAfterCombo(explodes, selfKill, byChecking, effectDelay, dropForce, dropFromObject);
}

}  // namespace hexpop
