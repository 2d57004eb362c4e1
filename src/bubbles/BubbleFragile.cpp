/*
 * Keeps a fragile bubble's collider a trigger, so a ball passes through and bursts it instead of
 * landing. Contacts arrive in onTriggerEnter, which filters by tag, and OnTargetTrigger decides
 * whether the ball counts.
 */
#include "bubbles/BubbleFragile.h"

#include "board/Constants.h"
#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "services/GameSfxController.h"

namespace hexpop {

BubbleFragile::BubbleFragile(std::string name) : BaseBubble(std::move(name)) {
    MakeTouchArea();
}

void BubbleFragile::MakeTouchArea() {
    if (!Collider) return;
    Collider->setTrigger(true);
    Collider->setRadius(kTouchRadius);
}

void BubbleFragile::SetUpData(BaseBubbleData newData, bool) {
    BaseBubble::SetUpData(std::move(newData), true);
    Explosions.emplace_back(ExplosionType::Blank);
    SetType(BubbleType::Bubble);
    willGiveScore = false;
    // Set after the base setup, so whatever that does to the collider, the trigger and its radius
    // of 24 hold.
    MakeTouchArea();
}

void BubbleFragile::RecycleSelf() {
    BaseBubble::RecycleSelf();
    // Repeated after the base recycle for the same reason.
    MakeTouchArea();
}

void BubbleFragile::onTriggerEnter(const Contact& contact) {
    // The cast gives null for a tagged node that is no BaseBubble, which OnTargetTrigger turns
    // away.
    if (contact.other && contact.other->compareTag(Constants::Tag::Bubble))
        OnTargetTrigger(dynamic_cast<BaseBubble*>(contact.other));
}

void BubbleFragile::OnTargetTrigger(BaseBubble* hitTarget) {
    // A board bubble shares the board's layer; only a ball from the cannon bursts it.
    if (!hitTarget || !IsHanging || hitTarget->layer() == layer()) return;
    BubbleScene::DestroyBubble(this);
    if (const GameSfxController* sfx = BubbleScene::Sfx(); sfx && !sfx->SfxBallPops.empty())
        BubbleScene::PlaySfx(sfx->SfxBallPops.front());
}

}  // namespace hexpop
