/*
 * Hands both of its events to others: a landing ball goes to the board to be hung, and the jail's
 * own end goes to TargetRelease, which frees the creature. The jail keeps no hit count, so balls
 * landing beside it do not wear it down.
 */
#include "bubbles/BubbleJailDino.h"

#include "bubbles/BubbleScene.h"
#include "bubbles/CreatureArt.h"
#include "bubbles/TargetRelease.h"
#include "gameplay/BubbleController.h"
#include "shooter/CannonController.h"

namespace hexpop {

BubbleJailDino::BubbleJailDino(std::string name) : BaseBubble(std::move(name)) {}

void BubbleJailDino::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    willGiveScore = false;
    SetType(BubbleType::JailDino);
}

void BubbleJailDino::OnHit(BaseBubble* hitTarget) {
    // A pop next to the jail has already destroyed the ball: it must not come back on the board.
    if (!hitTarget || hitTarget->isKilled || !IsHanging || hitTarget->GetDataType() < BubbleType::Color)
        return;
    // The ball is hung at the matrix position it already carries, so that must be set before OnHit
    // runs.
    if (BubbleController* board = BubbleScene::Board())
        board->HangBubble(hitTarget, hitTarget->GetMatrixPos(), false);
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->myResetShot();
}

void BubbleJailDino::Kill(bool exploded, float, float, Node*, bool byChecking) {
    // If BeginKill refuses, the creature is not released, which keeps one jail from yielding two
    // birds.
    if (!BeginKill()) return;
    TargetRelease::Free(*this, exploded, byChecking, true, CreatureArt::DefaultSkin, pulse_);
}

}  // namespace hexpop
