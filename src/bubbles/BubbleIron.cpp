/*
 * Counts swallowed balls up to swallowLimit and hides the iron's picture behind a pooled hit
 * animation for each of them. OnHit does all the work: it counts, requests the iron's own
 * destruction if the limit is reached, swallows the ball, starts the animation and schedules the
 * picture's return.
 */
#include "bubbles/BubbleIron.h"

#include "bubbles/BubbleScene.h"
#include "bubbles/ObstacleRules.h"
#include "bubbles/SkeletonAnimController.h"
#include "bubbles/Swallowing.h"
#include "gameplay/BubbleController.h"
#include "platform/ObjectPool.h"
#include "platform/tween/TweenManager.h"
#include "services/GameSfxController.h"

namespace hexpop {
namespace {

constexpr float kVanishDelay = 0.2f;

}  // namespace

BubbleIron::BubbleIron(std::string name) : BaseBubble(std::move(name)) {}

void BubbleIron::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::Iron);
    willGiveScore = false;
    swallowedCount = 0;
}

void BubbleIron::OnHit(BaseBubble* hitTarget) {
    // With a limit of 3, the balls bring the count to 1, 2 and 3; a fourth that arrives while the
    // iron is still vanishing is refused here.
    if (!Swallowing::CanSwallow(hitTarget) || swallowedCount >= swallowLimit) return;
    ++swallowedCount;
    if (swallowedCount >= swallowLimit) {
        // The destruction carries a delay of 0.2 s, and the code below still runs for the last
        // ball, so it is swallowed and animated like the others.
        if (BubbleController* board = BubbleScene::Board())
            board->DestroyBubble(this, true, true, false, kVanishDelay, 1, nullptr);
        ObstacleRules::Play(&GameSfxController::SfxMetalVanish);
    }
    Swallowing::Swallow(*this, *hitTarget);
    // The picture is faded out almost instantly, so it does not show through the hit animation.
    if (TweenManager* tweens = BubbleScene::Tweens(); tweens && Avatar && isActive())
        tweens->fade(*Avatar, 0, 0.01f);
    PlayHitEffect();
    ObstacleRules::ResetShot();
    ObstacleRules::Play(&GameSfxController::SfxMetal);
    Scheduler* routines = BubbleScene::Routines();
    if (!routines || !isActive()) return;
    // A ball that lands before the picture is back restarts the full wait; the earlier timer would
    // otherwise uncover the picture during the newer animation.
    showAvatar_.stop();
    showAvatar_ = routines->delay(
        this, kShowAvatarDelay,
        [this] {
            if (Avatar) Avatar->setColor(Color::white());
        },
        "ShowAvatar");
}

void BubbleIron::PlayHitEffect() {
    // Beside the picture rather than inside it: a child would fade out with the hidden picture.
    ObjectPool* pool = BubbleScene::Pool();
    if (!pool || !parent()) return;
    Node* effect = pool->spawn(kHitEffect, parent());
    if (!effect) return;
    // Both nodes share a parent, so the iron's local position places the effect exactly over it.
    effect->setLocalPosition(localPosition());
    if (auto* skeleton = dynamic_cast<SkeletonAnimController*>(effect->findChild("Skeleton")))
        skeleton->PlayAnim("action", false, false, 0);
}

}  // namespace hexpop
