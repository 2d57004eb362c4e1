/*
 * Frees a creature from a shell that uses up the ball. A valid ball is destroyed first, then the
 * overload without arguments destroys the target and resets the shot. That overload needs no ball,
 * so it also serves a release that no ball caused.
 */
#include "bubbles/BubbleTarget2.h"

#include "bubbles/BubbleScene.h"
#include "bubbles/CreatureArt.h"
#include "bubbles/TargetRelease.h"
#include "gameplay/BubbleController.h"
#include "shooter/CannonController.h"

namespace hexpop {

BubbleTarget2::BubbleTarget2(std::string name) : BaseBubble(std::move(name)) {}

void BubbleTarget2::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    willGiveScore = false;
    SetType(BubbleType::Target2);
}

void BubbleTarget2::OnHit(BaseBubble* hitTarget) {
    if (!hitTarget || hitTarget->IsHanging || hitTarget->GetDataType() < BubbleType::Color) return;
    if (hitTarget->layer() == layer()) return;
    // The ball goes before the target's own test, so it is used up even if the picture is already
    // hidden.
    if (BubbleController* board = BubbleScene::Board())
        board->DestroyBubble(hitTarget, true, true, false, 0, 1, nullptr);
    OnHit();
}

void BubbleTarget2::OnHit() {
    // A hidden or missing picture means there is nothing left to free, so a repeated call ends
    // here without another shot reset.
    if (!Avatar || !Avatar->activeSelf()) return;
    if (Collider) Collider->setEnabled(false);
    if (BubbleController* board = BubbleScene::Board())
        board->DestroyBubble(this, false, true, false, 0, 1, nullptr);
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->ResetShot(0);
}

void BubbleTarget2::Kill(bool exploded, float, float, Node*, bool byChecking) {
    if (!BeginKill()) return;
    // The false is where BubbleTarget passes true; it is the one difference between the two
    // releases.
    TargetRelease::Free(*this, exploded, byChecking, false, CreatureArt::DefaultSkin, pulse_);
}

}  // namespace hexpop
