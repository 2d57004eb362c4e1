/*
 * Swallows the balls it is able to take, resets the shot and keeps its own picture turning. A
 * contact hands the ball to the swallowing helper, then schedules the picture's return to full
 * opacity.
 */
#include "bubbles/BubbleBlackHole.h"

#include "bubbles/BubbleScene.h"
#include "bubbles/ObstacleRules.h"
#include "bubbles/Swallowing.h"
#include "platform/tween/TweenManager.h"
#include "services/GameSfxController.h"

namespace hexpop {

BubbleBlackHole::BubbleBlackHole(std::string name) : BaseBubble(std::move(name)) {}

void BubbleBlackHole::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::BlackHole);
    willGiveScore = false;
}

void BubbleBlackHole::OnHit(BaseBubble* hitTarget) {
    if (!Swallowing::CanSwallow(hitTarget)) return;
    Swallowing::Swallow(*this, *hitTarget);
    ObstacleRules::ResetShot();
    ObstacleRules::Play(&GameSfxController::SfxBlackHole);
    Scheduler* routines = BubbleScene::Routines();
    if (!routines || !isActive()) return;
    // A second ball swallowed during the wait restarts it, so only the latest swallow brings the
    // picture back.
    showAvatar_.stop();
    showAvatar_ = routines->delay(
        this, kShowAvatarDelay,
        [this] {
            TweenManager* tweens = BubbleScene::Tweens();
            if (tweens && Avatar) tweens->fade(*Avatar, 1, 0.01f);
        },
        "ShowAvatar");
}

void BubbleBlackHole::update(float dt) {
    // It spins all the time, so it does not stand still as other bubbles do when at rest.
    FixedUpdate();
    // Scaled by dt, so the speed does not depend on the frame rate: half a second turns it by -80
    // degrees.
    if (Avatar) Avatar->setLocalRotation(Avatar->localRotation() + kSpinDegreesPerSecond * dt);
}

}  // namespace hexpop
