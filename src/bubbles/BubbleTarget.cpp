/*
 * Frees the creature when a flying ball touches it. A trigger contact is narrowed down step by
 * step: first the tag, then the ball's state, kind and layer, and last whether the target still
 * shows. The board is then asked to destroy the target, and Kill passes the release to
 * TargetRelease.
 */
#include "bubbles/BubbleTarget.h"

#include "board/Constants.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/CreatureArt.h"
#include "bubbles/TargetRelease.h"
#include "gameplay/BubbleController.h"
#include "shooter/CannonController.h"

namespace hexpop {

BubbleTarget::BubbleTarget(std::string name) : BaseBubble(std::move(name)) {
    if (Collider) Collider->setTrigger(true);
}

void BubbleTarget::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    willGiveScore = false;
    SetType(BubbleType::Target);
}

void BubbleTarget::onTriggerEnter(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag(Constants::Tag::Bubble)) return;
    // A tagged node that is not a bubble casts to null, which OnHit rejects.
    OnHit(dynamic_cast<BaseBubble*>(contact.other));
}

void BubbleTarget::OnHit(BaseBubble* hitTarget) {
    // The comparison relies on the order of BubbleType: kinds listed before Color cannot free the
    // target.
    if (!hitTarget || hitTarget->IsHanging || hitTarget->GetDataType() < BubbleType::Color) return;
    if (hitTarget->layer() != layer()) OnHit();
}

void BubbleTarget::OnHit() {
    if (!Avatar || !Avatar->activeSelf()) return;
    // Switched off before the destroy, so the ball still passing through makes no second contact.
    if (Collider) Collider->setEnabled(false);
    if (BubbleController* board = BubbleScene::Board())
        board->DestroyBubble(this, false, true, false, 0, 1, nullptr);
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->ResetShot(0);
}

void BubbleTarget::Kill(bool exploded, float, float, Node*, bool byChecking) {
    // The release runs just once BeginKill agrees; delay, drop force and drop object play no part
    // in it.
    if (!BeginKill()) return;
    TargetRelease::Free(*this, exploded, byChecking, true, CreatureArt::DefaultSkin, pulse_);
}

}  // namespace hexpop
