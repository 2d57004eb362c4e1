/*
 * Runs a shot that cuts its way up in timed steps. Launch swaps the resting picture for a spinning
 * one; the first contact with a bubble cuts it and starts StrikeUp, which moves one cell, cuts
 * there and calls itself until the limit is reached. A contact without a bubble ends the flight at
 * once. While stepping_ is set, a raised effects count is still owed, and RecycleSelf settles it.
 */
#include "bubbles/BulletShuriken.h"

#include "board/BubbleMatrixControllerHelper.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/BulletActions.h"
#include "gameplay/BubbleController.h"
#include "platform/tween/TweenManager.h"

namespace hexpop {
namespace {

constexpr float kDegreesPerSecond = 1600;
constexpr float kShurikenStepSeconds = 0.2f;

}  // namespace

BulletShuriken::BulletShuriken(std::string name) : BaseBubble(std::move(name)) {
    activeAvatar = createChild<SpriteNode>("ActiveAvatar", "bullet_shuriken_spin", Vec2{60, 60});
    activeAvatar->setActive(false);
}

void BulletShuriken::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::Shuriken);
    // Undoes what an earlier flight left behind: spinning picture hidden, resting one shown, limit
    // back at 5.
    activeAvatar->setActive(false);
    if (Avatar) Avatar->setActive(true);
    affectLimit = 5;
    stepping_ = false;
}

void BulletShuriken::OnShotEffect() {
    BaseBubble::OnShotEffect();
    activeAvatar->setActive(true);
    activeAvatar->setLocalRotation(0);
    // One turn takes 360 / 1600 = 0.225 s; linear easing lets the endless turns join without a
    // visible pause.
    if (TweenManager* tweens = BubbleScene::Tweens())
        tweens->localRotate(*activeAvatar, -360, 360 / kDegreesPerSecond).ease(Ease::Linear).loops(-1);
    if (Avatar) Avatar->setActive(false);
}

void BulletShuriken::StopSpinning() {
    activeAvatar->setActive(false);
    if (TweenManager* tweens = BubbleScene::Tweens()) {
        tweens->kill(*activeAvatar);
        // The climb's tween runs on this node, so it has to go too, or a late arrival could still
        // cut a cell.
        tweens->kill(*this);
    }
}

void BulletShuriken::OnTargetCollision(BaseBubble* hitTarget) {
    if (isKilled) return;
    BubbleController* board = BubbleScene::Board();
    if (!hitTarget) {
        StopSpinning();
        bullet::DestroySelf(*this);
        bullet::ResetShot();
        return;
    }
    if (!IsMoving) return;
    IsMoving = false;
    // The climb passes bubbles and the ceiling; none of them is a new contact.
    if (Collider) Collider->setEnabled(false);
    if (board) board->CollectBubble(this);
    BaseBubble::OnTargetCollision(hitTarget);
    setLocalRotation(0);
    // Read before the bubble is destroyed, since the climb starts from this cell.
    const Vec2 cell = hitTarget->GetMatrixPos();
    if (board) board->DestroyBubble3(hitTarget, true, true, false, 0, 1, nullptr);
    StrikeUp(1, cell);
    bullet::ResetShot();
}

// With a limit of 5, counts 1 to 4 each take a step and the call with 5 removes the spinner. After
// a hit at (6, 3) the steps cut (5, 3), (4, 3), (3, 3) and (2, 3).
void BulletShuriken::StrikeUp(int count, Vec2 cell) {
    if (count >= affectLimit) {
        StopSpinning();
        bullet::DestroySelf(*this);
        return;
    }
    BubbleController* board = BubbleScene::Board();
    // Straight up the grid's column: up-right from an even row, up-left from an odd one.
    const Vec2 next{cell.x - 1, cell.y};
    bullet::RaiseEffects();
    stepping_ = true;
    auto arrive = [this, count, next] {
        // Cleared before the cut, so that a RecycleSelf during it does not lower the count a
        // second time.
        stepping_ = false;
        if (BubbleController* b = BubbleScene::Board())
            b->DestroyBubbleAtCell3(static_cast<int>(next.x), static_cast<int>(next.y), true, true);
        bullet::LowerEffects();
        StrikeUp(count + 1, next);
    };
    TweenManager* tweens = BubbleScene::Tweens();
    bullet::PlaySfx(&GameSfxController::SfxShuriken);
    // When nothing can be animated, the remaining steps run at once through recursion, and each
    // raise still meets its lower.
    if (!board || !tweens || !isActive()) {
        arrive();
        return;
    }
    tweens
        ->localMove(*this, BubbleMatrixControllerHelper::PositionForCell(next, board->Geometry()),
                    kShurikenStepSeconds)
        .ease(Ease::OutQuad)
        .onComplete(arrive);
}

void BulletShuriken::RecycleSelf() {
    // Taken back mid-climb, the spinner still gives the board's count back.
    if (stepping_) {
        stepping_ = false;
        bullet::LowerEffects();
    }
    StopSpinning();
    BaseBubble::RecycleSelf();
}

}  // namespace hexpop
