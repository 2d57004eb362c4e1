/*
 * Makes a colour bubble take two cluster pops by counting hit points. explodeVine spends one point
 * per call and asks the board for the destroy when none are left. Recycling, not set-up, restores
 * the points and the vine.
 */
#include "bubbles/BubbleVineColor.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "gameplay/BubbleController.h"
#include "services/GameSfxController.h"

namespace hexpop {

BubbleVineColor::BubbleVineColor(std::string name) : BubbleNormalColor(std::move(name)) {}

void BubbleVineColor::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BubbleNormalColor::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::ColorVine);
}

void BubbleVineColor::explodeVine(bool explodes, bool selfKill, bool byChecking, float effectDelay,
                                  float dropForce, Node* dropFromObject) {
    // With hp 2, the first call leaves 1 and cuts the vine, the second leaves 0 and destroys the
    // bubble, and a third stops here.
    if (hp <= 0) return;
    --hp;
    if (vine && vine->activeSelf()) {
        if (vineEffects) vineEffects->play();
        vine->setActive(false);
        if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxVine);
        // Replaces the whole list, so one Normal explosion is left for the final burst.
        Explosions.assign(1, std::string(ExplosionType::Normal));
    }
    if (hp <= 0)
        if (BubbleController* board = BubbleScene::Board())
            board->DestroyBubble(this, explodes, selfKill, byChecking, effectDelay, dropForce,
                                 dropFromObject);
}

void BubbleVineColor::Explode() {
    // A destroy that skips explodeVine can arrive with the vine still showing.
    if (vine) vine->setActive(false);
    BubbleNormalColor::Explode();
}

void BubbleVineColor::RecycleSelf() {
    hp = 2;
    if (vine) vine->setActive(true);
    BubbleNormalColor::RecycleSelf();
}

}  // namespace hexpop
