/*
 * Runs a bomb that marks the cells of its blast, shakes, and then destroys its neighbours. A
 * shot's contact and an area effect are separate ways in, but both clear IsHanging and go through
 * Arm, which raises the board's counter and leaves the blast to a callback. Release ends both
 * callbacks, lowering the counter again and resetting the shot.
 */
#include "bubbles/BubbleBombH.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/HexagonMarker.h"
#include "bubbles/KindRules.h"
#include "gameplay/BubbleController.h"
#include "platform/ObjectPool.h"
#include "platform/tween/TweenManager.h"
#include "services/GameSfxController.h"

namespace hexpop {
namespace {

constexpr float kShakeSeconds = 0.02f;
constexpr float kShakeStrength = 10;
constexpr int kShakeLoops = 6;

}  // namespace

BubbleBombH::BubbleBombH(std::string name) : BaseBubble(std::move(name)) {}

void BubbleBombH::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::BombH);
}

void BubbleBombH::MarkBlast(Vec2 cell) {
    BubbleController* board = BubbleScene::Board();
    ObjectPool* pool = BubbleScene::Pool();
    if (!board || !board->Matrix || !pool || !parent()) return;
    const BubbleMatrixGeometry& geometry = board->Geometry();
    for (const NullConnectBall& target : board->Matrix->GetAllNullNeighborsSelective(cell, range)) {
        // A wide blast's hexagon reaches past the side walls; only the board's own cells are marked.
        const int lastColumn = geometry.Columns - 1 - (target.row % 2);  // odd rows hold one fewer
        // With 11 columns, even rows end at column 10 and odd rows at column 9.
        if (target.row < 0 || target.col < 0 || target.col > lastColumn) continue;
        auto* marker = pool->spawn<HexagonMarker>(cellTemplate, parent());
        if (!marker) continue;
        marker->setLocalPosition(target.pos);
        marker->PlayAnim(kMarkerAnimation);
    }
}

// Each call must be matched by one Release, or the board's counter stays raised. The caller's
// blast is passed on as the callback of the shake.
void BubbleBombH::Arm(Vec2 cell, std::function<void()> then) {
    BubbleController* board = BubbleScene::Board();
    bubbleMatrixPos = cell;
    Explosions.emplace_back(ExplosionType::Bomb);
    ++board->_counter;
    MarkBlast(cell);
    KindRules::ShakePicture(*this, kShakeSeconds, kShakeStrength, kShakeLoops, std::move(then));
}

void BubbleBombH::Release() {
    if (BubbleController* board = BubbleScene::Board()) --board->_counter;
    KindRules::ResetShot();
    if (TweenManager* tweens = BubbleScene::Tweens(); tweens && Avatar) tweens->kill(*Avatar);
}

void BubbleBombH::GoOff(Vec2 cell) {
    BubbleController* board = BubbleScene::Board();
    if (!board) return;
    OnExplodeEffect();
    // The bomb vanishes and stops taking contacts before its neighbours are destroyed. RecycleSelf
    // restores the collider's radius and switches it on again.
    if (Avatar) Avatar->setActive(false);
    if (Collider) {
        Collider->setEnabled(false);
        Collider->setRadius(0);
    }
    // Only its own cell: a bomb that something else killed meanwhile may have lost it to another bubble.
    if (board->Matrix && board->Matrix->GetBubble(static_cast<int>(cell.x), static_cast<int>(cell.y)) == this)
        board->Matrix->Remove(cell);
    board->incTotalBallDestroyed();
    board->DestroyNeighborsBomb(cell, range);
    // The blast, or something during the shake, may already have killed this bomb.
    if (!isKilled) board->DestroyBubble(this);
}

void BubbleBombH::activeExplode(bool act) {
    activeExplode(data.MatrixPosition, act);
}

void BubbleBombH::activeExplode(Vec2 matrixPos, bool) {
    if (!IsHanging || !BubbleScene::Board()) return;
    // Cleared before the shake so that a further trigger is turned away by the check above while
    // the blast is pending. It also means the general Kill gives no score for the bomb itself.
    IsHanging = false;
    Arm(matrixPos, [this, matrixPos] {
        GoOff(matrixPos);
        Release();
    });
}

void BubbleBombH::OnHit(BaseBubble* hitTarget) {
    // Only a shot ball or bullet sets it off; anything else leaves it hanging.
    if (!hitTarget || !IsHanging || !BubbleScene::Board() || !KindRules::IsShotKind(hitTarget)) return;
    IsHanging = false;
    KindRules::Destroy(hitTarget);
    // Captured by value, so the blast stays centred on the cell where the bomb was hit.
    const Vec2 cell = data.MatrixPosition;
    Arm(cell, [this, cell] {
        OnExplodeEffect();
        if (BubbleController* board = BubbleScene::Board()) board->DestroyNeighborsBomb(cell, range);
        KindRules::Destroy(this);
        Release();
    });
}

void BubbleBombH::OnExplodeEffect() {
    BaseBubble::OnExplodeEffect();
    // A range of 1 plays the first explosion clip; any other range plays the second.
    KindRules::PlayClip(range == 1 ? &GameSfxController::SfxExplosion1 : &GameSfxController::SfxExplosion2);
}

}  // namespace hexpop
