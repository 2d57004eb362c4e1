/*
 * Runs the climb of a fire bubble as a chain of steps. StartClimb swaps the picture for a pooled
 * blade, DestroyUpper moves it one row up, and Arrive deals with the bubble found there and calls
 * DestroyUpper again, until the top border ends the chain. The fire node itself stays alive but
 * hidden throughout, since it holds the climb's state and the tween callbacks point back to it.
 */
#include "bubbles/BubbleFire.h"

#include "board/BubbleMatrixControllerHelper.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/KindRules.h"
#include "gameplay/BubbleController.h"
#include "platform/ObjectPool.h"
#include "platform/tween/TweenManager.h"
#include "services/GameSfxController.h"

namespace hexpop {
namespace {

constexpr float kStepSeconds = 0.2f;
constexpr float kSpinDegreesPerSecond = 1600;

/// Kinds the blade sets off rather than destroys.
bool GoesOffByItself(BubbleType t) {
    return t == BubbleType::Lightning || t == BubbleType::Plus3 || t == BubbleType::Fire ||
           t == BubbleType::BombH || t == BubbleType::BombH3;
}

}  // namespace

BubbleFire::BubbleFire(std::string name) : BaseBubble(std::move(name)) {}

void BubbleFire::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::Fire);
}

void BubbleFire::activeExplode(bool) {
    if (!IsHanging || !BubbleScene::Board()) return;
    IsHanging = false;
    if (Collider) Collider->setEnabled(false);
    StartClimb();
}

void BubbleFire::OnHit(BaseBubble* hitTarget) {
    if (!IsHanging || !KindRules::IsShotKind(hitTarget) || !BubbleScene::Board()) return;
    KindRules::Destroy(hitTarget);
    StartClimb();
    IsHanging = false;
    KindRules::ResetShot();
}

void BubbleFire::StartClimb() {
    bubbleMatrixPos = data.MatrixPosition;
    // A blade left from an earlier climb goes first, or the assignment below would lose track of
    // it.
    RemoveBlade();
    ObjectPool* pool = BubbleScene::Pool();
    Shuriken = pool && parent() ? pool->spawn(effectShuriken, parent()) : nullptr;
    if (Shuriken) {
        Shuriken->setLocalPosition(localPosition());
        TweenManager* tweens = BubbleScene::Tweens();
        if (tweens && Shuriken->childCount() > 0) {
            Node& blade = *Shuriken->child(0);
            blade.setLocalRotation(0);
            // One turn takes 360 / 1600 = 0.225 s and repeats without end, so the spin stops only
            // when RemoveBlade kills it.
            tweens->localRotate(blade, 360, 360 / kSpinDegreesPerSecond).ease(Ease::Linear).loops(-1);
        }
    }
    if (Avatar) Avatar->setActive(false);
    DestroyUpper(bubbleMatrixPos, position().y);
}

void BubbleFire::DestroyUpper(Vec2 currentCell, float py) {
    BubbleController* board = BubbleScene::Board();
    if (!board) return;
    // Tested before the counter is raised, so ending the climb leaves no step open.
    if (py > board->getWorldTopBorderY()) {
        EndClimb();
        return;
    }
    // Each step raises the board's counter once, and Arrive lowers it once on either of its paths
    // after the board check. A new early exit in between must lower it too.
    ++board->_counter;
    // Direction 5 from an even row and 0 from an odd one are both (row - 1, same column): the cell
    // straight above in the staggered rows, so the blade climbs a vertical line.
    const bool evenRow = static_cast<int>(currentCell.x) % 2 == 0;
    const Vec2 next = BubbleMatrixControllerHelper::GetAdjacenceLocation(evenRow ? 5 : 0, currentCell);
    const Vec3 at = BubbleMatrixControllerHelper::PositionForCell(next, board->Geometry());
    KindRules::PlayClip(&GameSfxController::SfxShuriken);
    TweenManager* tweens = BubbleScene::Tweens();
    if (!Shuriken || !tweens) {
        // With no blade or no tweens the step ends at once, and the climb runs through in nested
        // calls with no delay.
        Arrive(next, at);
        return;
    }
    tweens->localMove(*Shuriken, at, kStepSeconds).ease(Ease::Linear).onComplete([this, next, at] {
        Arrive(next, at);
    });
}

void BubbleFire::Arrive(Vec2 next, Vec3 at) {
    BubbleController* board = BubbleScene::Board();
    if (!board) return;
    // Something took the fire itself meanwhile: the climb stops with it.
    if (isKilled) {
        --board->_counter;
        RemoveBlade();
        return;
    }
    // The fire follows the blade, so its own height can stand in for the blade's in the call
    // below; without this a climb with no blade would never pass the top.
    setLocalPosition(at);
    BaseBubble* reached = board->Matrix
                              ? board->Matrix->GetBubble(static_cast<int>(next.x), static_cast<int>(next.y))
                              : nullptr;
    if (reached) {
        if (GoesOffByItself(reached->GetDataType())) {
            reached->activeExplode(false);
        } else {
            KindRules::Destroy(reached);
        }
    }
    // Closes this step before DestroyUpper opens the next, so a climb holds at most one count at a
    // time.
    --board->_counter;
    DestroyUpper(next, Shuriken ? Shuriken->position().y : position().y);
}

void BubbleFire::EndClimb() {
    KindRules::Destroy(this);
    RemoveBlade();
}

// Tweens are killed before recycling, or the endless spin and any unfinished move would go on
// driving a node the pool may hand out again. Clearing the pointer makes a second call do nothing.
void BubbleFire::RemoveBlade() {
    if (!Shuriken) return;
    if (TweenManager* tweens = BubbleScene::Tweens()) {
        tweens->kill(*Shuriken);
        if (Shuriken->childCount() > 0) tweens->kill(*Shuriken->child(0));
    }
    ObjectPool* pool = BubbleScene::Pool();
    if (pool && pool->owns(Shuriken)) pool->recycle(Shuriken);
    Shuriken = nullptr;
}

}  // namespace hexpop
