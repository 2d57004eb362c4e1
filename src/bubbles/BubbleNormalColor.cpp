/*
 * Resolves a fired colour ball from contact to its end on the board. OnTargetCollision picks a
 * cell, then lets one group of special neighbours take over or waits briefly and calls Settle,
 * which chooses between Pop and TurnToHanging. The cell, the neighbours and the object hit stay in
 * members because the later steps run from delayed callbacks. Where no scheduler or tween manager
 * is available, or the ball is inactive, the steps that move, settle or hang it run at once.
 */
#include "bubbles/BubbleNormalColor.h"

#include "board/BubbleKinds.h"
#include "board/BubbleMatrixControllerHelper.h"
#include "board/ExplosionType.h"
#include "bubbles/BubbleArt.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/EffectCallback.h"
#include "gameplay/BubbleController.h"
#include "platform/Units.h"
#include "platform/tween/TweenManager.h"
#include "services/GameSfxController.h"
#include "shooter/CannonController.h"

namespace hexpop {
namespace {

// Shared by the move to the cell and the wait before Settle, so special and plain landings resolve
// after the same time.
constexpr double kSettleDelay = 0.05;
constexpr double kOrphanGuardDelay = 1.6;
constexpr double kMagicHangDelay = 0.5;
// Negative, because the vector it scales runs from the target to the ball and the spring has to
// point back at the target.
constexpr float kOwnSpringScale = -160;

using BubbleKinds::InMask;
using BubbleKinds::MaskOf;

// Neighbours that a pop leaves alone; every other hanging kind reacts to it.
constexpr std::array kPopQuietKinds = {BubbleType::Color,      BubbleType::ColorIce,  BubbleType::Skull,
                                       BubbleType::ColorMinus, BubbleType::ColorPlus, BubbleType::ColorVine,
                                       BubbleType::Cloud,      BubbleType::Mine,      BubbleType::Bubble,
                                       BubbleType::Target};
// Neighbours that a hanging ball leaves alone.
constexpr std::array kHangQuietKinds = {BubbleType::Color,      BubbleType::ColorIce,  BubbleType::ColorPlus,
                                        BubbleType::ColorMinus, BubbleType::ColorVine, BubbleType::Skull,
                                        BubbleType::Cloud,      BubbleType::Mine,      BubbleType::IceMagic,
                                        BubbleType::Bubble,     BubbleType::Glass,     BubbleType::Target};

void ResetShot() {
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->myResetShot();
}

}  // namespace

BubbleNormalColor::BubbleNormalColor(std::string name) : BaseBubble(std::move(name)) {}

Color BubbleNormalColor::TintColor(BubbleColor c) {
    switch (c) {
        case BubbleColor::Red:
            return Color::rgb(233, 77, 47);
        case BubbleColor::Blue:
            return Color::rgb(27, 57, 173);
        case BubbleColor::Orange:
            return Color::rgb(242, 145, 18);
        case BubbleColor::Green:
            return Color::rgb(147, 236, 52);
        case BubbleColor::Cyan:
            return Color::rgb(65, 199, 228);
        case BubbleColor::Purple:
            return Color::rgb(141, 68, 174);
        default:
            return Color::rgb(65, 199, 228);
    }
}

// The flag is ignored and false goes to the base, so a subclass that passes its own value on
// through here does not change the outcome.
void BubbleNormalColor::SetUpData(BaseBubbleData newData, bool) {
    BaseBubble::SetUpData(std::move(newData), false);
    // TurnToHanging only ever raises this flag; left set from an earlier use, it would keep the
    // ball from hanging.
    HitSpecial = false;
    SetType(BubbleType::Color);
}

void BubbleNormalColor::SetColor(BubbleColor c) {
    BaseBubble::SetColor(c);
    color = TintColor(c);
}

void BubbleNormalColor::OnTargetCollision(BaseBubble* target) {
    // Cleared below on the first contact, so further contacts of the same flight return here and
    // the cloud and mine countdowns run once per shot.
    if (!IsMoving) return;
    BubbleController* board = BubbleScene::Board();
    if (!board || !board->Matrix) return;
    board->decCountDownCloudBalls();
    board->decCountDownMineBalls();

    IsMoving = false;
    if (Collider) Collider->setRadius(kLandedRadius);
    board->CollectBubble(this);
    if (onShotEffects) onShotEffects->stop();
    hitTarget = target;

    const BubbleMatrixGeometry& geometry = board->Geometry();
    Vec2 cell;
    // With a target the cell is worked out from both bodies; with none, the ball is stopped and
    // its own position decides.
    if (target) {
        cell = BubbleMatrixControllerHelper::CellForCollision2(*this, *target, *board->Matrix, geometry);
    } else {
        if (Rigid2D) Rigid2D->setVelocity({});
        cell = BubbleMatrixControllerHelper::CellForPosition(localPosition(), geometry);
    }
    bubbleMatrixPos = cell;
    if (Rigid2D) Rigid2D->setAngularVelocity(0);
    setLocalRotation(0);
    SetUpPos(cell);

    // The neighbours are kept for Pop and TurnToHanging, while the cluster is a snapshot handed to
    // Settle by value.
    neighbors = board->Matrix->GetNeighbors(cell, 1);
    const BubbleList cluster = board->Matrix->GetColorCluster(this);
    const Vec3 cellPosition = BubbleMatrixControllerHelper::PositionForCell(cell, geometry);

    BubbleList irons, lightnings, bombs, trees, mirrors;
    for (BaseBubble* n : neighbors) {
        if (!n || !n->IsHanging) continue;
        switch (n->GetDataType()) {
            case BubbleType::Iron:
                irons.push_back(n);
                break;
            case BubbleType::Lightning:
                lightnings.push_back(n);
                break;
            case BubbleType::BombH:
            case BubbleType::BombH3:
                bombs.push_back(n);
                break;
            case BubbleType::Tree:
                trees.push_back(n);
                break;
            case BubbleType::Mirror:
                mirrors.push_back(n);
                break;
            default:
                break;
        }
    }

    // Only one branch runs, in the order iron, lightning, bomb, mirror, tree. A ball that touches
    // an iron and a bomb triggers just the iron here. Iron and tree use the first neighbour found,
    // the other groups all of theirs.
    if (!irons.empty()) {
        BaseBubble* iron = irons.front();
        MoveToCell(cellPosition, [this, iron] { iron->OnHit(this); });
    } else if (!lightnings.empty() || !bombs.empty()) {
        // A lightning neighbour outranks a bomb; either way the ball goes and they go off.
        BubbleList explosive = !lightnings.empty() ? lightnings : bombs;
        // The list is captured by value because the local one is gone when the move ends.
        MoveToCell(cellPosition, [this, explosive] {
            DestroySelf();
            // Each one's own end re-arms the cannon.
            for (BaseBubble* b : explosive)
                b->activeExplode(false);
        });
    } else if (!mirrors.empty()) {
        // Each touching mirror is told, but one already reached through an earlier mirror's spread
        // has isExploded set and returns, so only separate groups start a repaint of their own.
        MoveToCell(cellPosition, [this, mirrors] {
            for (BaseBubble* m : mirrors)
                m->OnHit(this);
        });
    } else if (!trees.empty()) {
        BaseBubble* tree = trees.front();
        MoveToCell(cellPosition, [this, tree] { tree->OnHit(this); });
    } else {
        // Runs before the snap, so the neighbours' spring is given the contact position; the
        // ball's own spring below is measured from its cell.
        checkRoundConnectEffSpring(position(), position());
        setLocalPosition(cellPosition);
        if (target) {
            // If the ball sits 0.5 world units to the right of its target, x becomes 0.5 * -160 =
            // -80, a pull to the left, towards the target.
            Vec2 toward = units::designToWorld(position().xy() - target->position().xy()) * kOwnSpringScale;
            StartSpring(toward);
        }
        if (Scheduler* routines = BubbleScene::Routines(); routines && isActive()) {
            settle_.stop();
            settle_ = routines->delay(
                this, kSettleDelay, [this, cluster] { Settle(cluster); }, "Settle");
        } else {
            Settle(cluster);
        }
    }
}

// May call `then` before it returns, when there is no tween manager or the ball is inactive, so a
// caller should leave nothing to do after this call that `then` depends on.
void BubbleNormalColor::MoveToCell(Vec3 cellPosition, std::function<void()> then) {
    TweenManager* tweens = BubbleScene::Tweens();
    if (!tweens || !isActive()) {
        setLocalPosition(cellPosition);
        then();
        return;
    }
    tweens->localMove(*this, cellPosition, static_cast<float>(kSettleDelay)).onComplete(std::move(then));
}

// Uses the cluster found at landing: 3 members pop, 2 go on to TurnToHanging, which looks at the
// board again.
void BubbleNormalColor::Settle(const BubbleList& cluster) {
    if (cluster.size() >= 3) {
        Pop(cluster);
    } else {
        TurnToHanging();
    }
}

// The fourth argument is false here, whereas Pop passes true to leave out the ball's own
// connection check.
void BubbleNormalColor::DestroySelf() {
    if (BubbleController* board = BubbleScene::Board())
        board->DestroyBubble(this, true, true, false, 0, 1, nullptr);
}

void BubbleNormalColor::PopCluster(const BubbleList& cluster) {
    BubbleController* board = BubbleScene::Board();
    if (!board) return;
    // Members leave the warp list before the pop, so it does not keep pointers to balls that are
    // being destroyed.
    for (BaseBubble* member : cluster)
        ListExtension::Remove(board->listWarpBalls, member);
    board->DestroyCluster2(cluster, true, false);
}

void BubbleNormalColor::Pop(const BubbleList& cluster) {
    BubbleController* board = BubbleScene::Board();
    if (!board) return;
    // The ball bursts without a connection check of its own: the cluster pop checks afterwards.
    board->DestroyBubble(this, true, true, true, 0, 1, nullptr);
    PopCluster(cluster);
    // The list dates from the landing, so IsHanging is tested again to pass over neighbours that
    // have left the board since. Glass and IceMagic react here but not when a ball merely hangs
    // beside them, as only the hang list names them.
    for (BaseBubble* n : neighbors)
        if (n && n->IsHanging && !InMask(MaskOf(kPopQuietKinds), n->GetDataType())) n->OnHit(this);
    board->incCombo(localPosition());
    ResetShot();
}

// A ball that already hangs, or one that settles when play is over, is destroyed. Otherwise
// special neighbours go first, and if one was hit, the ball's fate is left to its OnHit. Only with
// none hit does the ball pop or hang here. Past the board check, each way out re-arms the cannon.
void BubbleNormalColor::TurnToHanging() {
    BubbleController* board = BubbleScene::Board();
    if (!board || !board->Matrix) return;
    if (IsHanging || !BubbleScene::IsPlaying()) {
        DestroySelf();
        ResetShot();
        return;
    }
    for (BaseBubble* n : neighbors) {
        if (n && n->IsHanging && !InMask(MaskOf(kHangQuietKinds), n->GetDataType())) {
            n->OnHit(this);
            HitSpecial = true;
        }
    }
    if (!HitSpecial) {
        // Searched again because the board may have changed during the settle delay.
        const BubbleList cluster = board->Matrix->GetColorCluster(this);
        if (cluster.size() >= 3) {
            DestroySelf();
            PopCluster(cluster);
        } else {
            board->activeCombo(false);
            board->HangBubble(this, bubbleMatrixPos, false);
            StartOrphanGuard();
            if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxBubbleBall);
        }
    }
    ResetShot();
}

// Catches a ball left alone in the air. After 1.6 s it is destroyed if the bubble it hit is now
// inactive and its cell has no neighbours. With no recorded target, or one whose tag lacks
// "Bubble", the guard does nothing.
void BubbleNormalColor::StartOrphanGuard() {
    Scheduler* routines = BubbleScene::Routines();
    if (!routines || !isActive()) return;
    orphanGuard_.stop();
    orphanGuard_ = routines->delay(
        this, kOrphanGuardDelay,
        [this] {
            BubbleController* board = BubbleScene::Board();
            if (!board || !board->Matrix || !hitTarget) return;
            if (hitTarget->tag().find("Bubble") == std::string::npos || hitTarget->isActive()) return;
            if (board->Matrix->GetNeighbors(data.MatrixPosition, 1).empty()) DestroySelf();
        },
        "OrphanGuard");
}

void BubbleNormalColor::StopTimedSequences() {
    orphanGuard_.stop();
    magicHang_.stop();
}

// Relies on bubbleMatrixPos, so the landing cell must have been chosen before this is called.
void BubbleNormalColor::HangBubble() {
    BubbleController* board = BubbleScene::Board();
    if (!board) return;
    board->activeCombo(false);
    board->HangBubble(this, bubbleMatrixPos, false);
}

// Searches the cluster afresh and ignores its argument. The combo ends at once when fewer than 3
// match, even though the hang itself waits.
void BubbleNormalColor::checkWithBubbleMagic(BaseBubble*) {
    BubbleController* board = BubbleScene::Board();
    if (isKilled || !board || !board->Matrix) return;
    const BubbleList cluster = board->Matrix->GetColorCluster(this);
    if (cluster.size() >= 3) {
        DestroySelf();
        board->DestroyCluster2(cluster, true, false);
        return;
    }
    board->activeCombo(false);
    Scheduler* routines = BubbleScene::Routines();
    if (!routines || !isActive()) {
        board->HangBubble(this, bubbleMatrixPos, false);
        return;
    }
    // Replaces a hang still pending, so repeated calls leave a single one, timed from the last
    // call.
    magicHang_.stop();
    magicHang_ = routines->delay(
        this, kMagicHangDelay,
        [this] {
            if (BubbleController* b = BubbleScene::Board()) b->HangBubble(this, bubbleMatrixPos, false);
        },
        "HangAfterMagic");
}

// Templates that yield no effect are skipped, so `tint` can rely on a real node.
void BubbleNormalColor::SpawnExplosions(const std::function<void(Node&)>& tint) {
    for (const std::string& name : Explosions)
        if (Node* effect = SpawnEffect(name)) tint(*effect);
}

void BubbleNormalColor::PlayPopSound() {
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(PickClip(sfx->SfxBallPops));
}

void BubbleNormalColor::OnExplodeEffect() {
    // Uses the tint stored by SetColor; an effect without children keeps its own colours.
    SpawnExplosions([this](Node& effect) {
        if (effect.childCount() > 0) TintParticleSystem(*effect.child(0), color);
    });
    PlayPopSound();
}

}  // namespace hexpop
