/*
 * Cashes a bubble in for three balls along two paths, a touching shot in OnHit and an area effect
 * in activeExplode. Both arm the combo, call plus3Ball, play the effect and destroy the bubble;
 * only OnHit also removes the shot and re-arms the cannon here.
 */
#include "bubbles/BubblePlus3.h"

#include "bubbles/BubbleScene.h"
#include "bubbles/KindRules.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "services/GameSfxController.h"

namespace hexpop {

BubblePlus3::BubblePlus3(std::string name) : BaseBubble(std::move(name)) {}

void BubblePlus3::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::Plus3);
}

void BubblePlus3::StartCombo() {
    if (BubbleController* board = BubbleScene::Board()) {
        // Armed first, so that this bubble is counted in the live chain.
        board->activeCombo(true);
        board->incCombo(localPosition());
    }
}

void BubblePlus3::activeExplode(bool) {
    // A bubble already gone has given its balls.
    if (isKilled) return;
    StartCombo();
    if (GameController* flow = BubbleScene::Flow()) flow->plus3Ball();
    OnExplodeEffect();
    IsHanging = false;
    KindRules::Destroy(this);
}

void BubblePlus3::OnHit(BaseBubble* hitTarget) {
    if (!hitTarget || !IsHanging || !KindRules::IsShotKind(hitTarget)) return;
    // Cleared before anything is destroyed, so a further contact during those calls returns at the
    // check above and gives no second reward.
    IsHanging = false;
    KindRules::Destroy(hitTarget);
    StartCombo();
    KindRules::Destroy(this);
    if (GameController* flow = BubbleScene::Flow()) flow->plus3Ball();
    KindRules::ResetShot();
    OnExplodeEffect();
}

void BubblePlus3::OnExplodeEffect() {
    BaseBubble::OnExplodeEffect();
    KindRules::PlayClip(&GameSfxController::SfxRainbow);
}

}  // namespace hexpop
