/*
 * Resolves the landing of a ball that matches several colours at once. The ball enters the matrix
 * first, and only then are its neighbours' colour groups collected, because it has to count as a
 * member. The result picks one of three endings: with neither group nor iron the ball is removed,
 * with iron alone the iron is hit, and otherwise the ball and the groups burst.
 */
#include "bubbles/BulletRainbow.h"

#include <algorithm>

#include "board/BubbleMatrix.h"
#include "board/BubbleMatrixControllerHelper.h"
#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/BulletActions.h"
#include "gameplay/BubbleController.h"
#include "platform/tween/TweenManager.h"

namespace hexpop {
namespace {

constexpr float kSlideSeconds = 0.05f;

// Only these kinds start a group search in CollectClusters; of the rest, it takes note of iron
// alone.
bool JoinsColourGroups(BubbleType t) {
    return t == BubbleType::Color || t == BubbleType::ColorIce || t == BubbleType::ColorVine ||
           t == BubbleType::ColorPlus || t == BubbleType::ColorMinus || t == BubbleType::MagicBrick;
}

bool Contains(const BubbleList& list, const BaseBubble* b) {
    return std::find(list.begin(), list.end(), b) != list.end();
}

}  // namespace

BulletRainbow::BulletRainbow(std::string name) : BaseBubble(std::move(name)) {}

void BulletRainbow::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::Rainbow);
}

// Two blue bubbles and the ball make 3, so that group is kept; a single blue bubble and the ball
// make 2 and are dropped. The returned groups may overlap: only a shared vine keeps a later one
// out.
std::vector<BubbleList> BulletRainbow::CollectClusters(const BubbleList& neighbours,
                                                       const BubbleMatrix& matrix, BubbleList& warps,
                                                       BaseBubble*& iron) {
    std::vector<BubbleList> clusters;
    iron = nullptr;
    for (BaseBubble* n : neighbours) {
        if (!n) continue;
        bool candidate = false;
        if (JoinsColourGroups(n->GetDataType())) {
            BubbleList cluster = matrix.GetColorCluster(n);
            if (cluster.size() >= 3) {
                candidate = true;
                // The members leave warps even if the group is then left out because of its vine.
                for (BaseBubble* member : cluster)
                    ListExtension::Remove(warps, member);
                // A vine already in a collected group would be cut twice by one shot.
                const bool vineTaken = std::any_of(cluster.begin(), cluster.end(), [&](const BaseBubble* m) {
                    return m->GetDataType() == BubbleType::ColorVine &&
                           std::any_of(clusters.begin(), clusters.end(),
                                       [m](const BubbleList& c) { return Contains(c, m); });
                });
                if (!vineTaken) clusters.push_back(std::move(cluster));
            }
        }
        if (!candidate && n->GetDataType() == BubbleType::Iron) iron = n;
    }
    return clusters;
}

void BulletRainbow::OnTargetCollision(BaseBubble* hitTarget) {
    if (!IsMoving) return;
    IsMoving = false;
    BubbleController* board = BubbleScene::Board();
    if (!board || !board->Matrix) {
        bullet::ResetShot();
        return;
    }
    // From here on each ending must lower the effects again; the return above comes before the
    // raise and so only resets the shot.
    bullet::RaiseEffects();
    board->CollectBubble(this);
    if (onShotEffects) onShotEffects->stop();

    const BubbleMatrixGeometry& geometry = board->Geometry();
    Vec2 cell;
    if (hitTarget) {
        cell = BubbleMatrixControllerHelper::CellForCollision2(*this, *hitTarget, *board->Matrix, geometry);
    } else {
        // With no bubble to measure against, the body is stopped and its own position gives the
        // cell.
        if (Rigid2D) Rigid2D->setVelocity({});
        cell = BubbleMatrixControllerHelper::CellForPosition(localPosition(), geometry);
    }
    bubbleMatrixPos = cell;
    setLocalRotation(0);
    SetUpPos(cell);
    board->Matrix->Insert(this, static_cast<int>(cell.x), static_cast<int>(cell.y), false, false);

    BaseBubble* iron = nullptr;
    const std::vector<BubbleList> clusters =
        CollectClusters(board->Matrix->GetNeighbors(cell, 1), *board->Matrix, board->listWarpBalls, iron);

    if (clusters.empty() && !iron) {
        const Vec3 target = BubbleMatrixControllerHelper::PositionForCell(cell, geometry);
        TweenManager* tweens = BubbleScene::Tweens();
        // The slide lowers the effects only when it completes, 0.05 s later, while the shot is
        // reset at once below. Without tweens, or on an inactive node, the same end is reached
        // immediately.
        if (tweens && isActive()) {
            tweens->localMove(*this, target, kSlideSeconds).ease(Ease::OutBack).onComplete([this] {
                bullet::DestroySelf(*this);
                bullet::LowerEffects();
            });
        } else {
            setLocalPosition(target);
            bullet::DestroySelf(*this);
            bullet::LowerEffects();
        }
        bullet::ResetShot();
        return;
    }
    // A group takes precedence: iron is struck only when no group was completed.
    if (clusters.empty()) {
        iron->OnHit(this);
        bullet::LowerEffects();
        bullet::ResetShot();
        return;
    }
    // The groups were collected beforehand, so taking the ball away here cannot bring one below
    // three.
    board->DestroyBubble(this, true, true, false, 0, 1, nullptr);
    for (const BubbleList& cluster : clusters)
        board->HammerDestroyCluster(cluster, true, false, nullptr, ExplosionType::Rainbow, 1, nullptr);
    bullet::PlaySfx(&GameSfxController::SfxRainbow);
    bullet::LowerEffects();
    bullet::ResetShot();
}

}  // namespace hexpop
