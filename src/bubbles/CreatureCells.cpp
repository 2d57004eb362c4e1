/*
 * Handles a creature that fills several cells while one bubble, the anchor, stands for it. Gather
 * lists the support cells around the top cell and tells the two forms apart by their number;
 * DestroyAll and ReleaseCells take such a list, with a predicate for the supports that are still
 * the creature's. Both remove the cells first and check connections afterwards, so that no check
 * of theirs sees a half-removed body.
 */
#include "bubbles/CreatureCells.h"

#include "board/BubbleMatrixControllerHelper.h"
#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/FallingBall.h"
#include "gameplay/BubbleController.h"
#include "platform/ObjectPool.h"

namespace hexpop::CreatureCells {
namespace {

// Six cells surround the top cell and the anchor is one of them, which leaves five for supports.
constexpr int kSevenCellSupports = 5;

}  // namespace

// A cell holds its row in x and its column in y: (4, 2) gives (3, 2), while (5, 2) gives (4, 3).
Vec2 TopCell(Vec2 anchor) {
    const int row = static_cast<int>(anchor.x);
    const float column = row % 2 == 0 ? anchor.y : anchor.y + 1;
    return {anchor.x - 1, column};
}

bool Gather(BaseBubble& creature, BubbleType supportKind, BubbleList& supports,
            const std::function<void(BaseBubble&)>& own) {
    BubbleController* board = BubbleScene::Board();
    if (!board || !board->Matrix) return false;
    BubbleMatrix& matrix = *board->Matrix;
    const Vec2 anchor = creature.GetMatrixPos();
    const Vec2 top = TopCell(anchor);
    for (BaseBubble* b : matrix.GetNeighbors(top, 1)) {
        if (b->GetDataType() != supportKind) continue;
        supports.push_back(b);
        own(*b);
    }
    if (supports.size() == kSevenCellSupports) {
        if (BaseBubble* centre = matrix.GetBubble(static_cast<int>(top.x), static_cast<int>(top.y)))
            board->DestroyBubble(centre);
        return true;
    }
    // These two cells are taken whatever their kind, unlike those in the loop above. A bubble
    // already listed is skipped, so own is not called twice for it.
    for (Vec2 cell : {Vec2{anchor.x, anchor.y + 1}, top}) {
        BaseBubble* b = matrix.GetBubble(static_cast<int>(cell.x), static_cast<int>(cell.y));
        if (!b || b == &creature || ListExtension::Contains(supports, b)) continue;
        supports.push_back(b);
        own(*b);
    }
    return false;
}

Vec3 PictureOffset(bool sevenCells) {
    BubbleController* board = BubbleScene::Board();
    if (!board) return {};
    const BubbleMatrixGeometry& geometry = board->Geometry();
    // From an even anchor row; the offset is the same from an odd one.
    const Vec3 anchor = BubbleMatrixControllerHelper::PositionForCell({2, 0}, geometry);
    const Vec3 top = BubbleMatrixControllerHelper::PositionForCell(TopCell({2, 0}), geometry);
    const Vec3 toTop = top - anchor;
    // The top cell lies midway between the two lower ones, so x needs no change; the box spans two
    // rows, so its middle is half a row step up.
    return sevenCells ? toTop : Vec3{toTop.x, toTop.y * 0.5f, 0};
}

void DestroyAll(BaseBubble& creature, const BubbleList& supports,
                const std::function<bool(const BaseBubble&)>& mine) {
    BubbleController* board = BubbleScene::Board();
    if (!board) return;
    // The bursts come before any destruction, while the supports still have their position and
    // parent.
    if (ObjectPool* pool = BubbleScene::Pool())
        for (BaseBubble* s : supports)
            if (mine(*s) && s->parent()) pool->spawn(kCellBurst, s->position(), s->parent());
    std::vector<Vec2> cells;
    for (BaseBubble* s : supports) {
        if (!mine(*s)) continue;
        // The cell is noted before the bubble goes, for the connection checks at the end.
        cells.push_back(s->GetMatrixPos());
        board->DestroyBubble(s, false, true, true, 0, 1, nullptr);
    }
    cells.push_back(creature.GetMatrixPos());
    board->DestroyBubble(&creature, true, true, true, 0, 1, nullptr);
    for (Vec2 cell : cells)
        board->CheckBubbleConnections(cell);
}

// Unlike DestroyAll, this leaves the creature itself alone and spawns no bursts.
void ReleaseCells(const BubbleList& supports, const std::function<bool(const BaseBubble&)>& mine) {
    BubbleController* board = BubbleScene::Board();
    if (!board) return;
    std::vector<Vec2> cells;
    for (BaseBubble* s : supports) {
        if (!mine(*s)) continue;
        cells.push_back(s->GetMatrixPos());
        board->DestroyBubble(s, false, true, true, 0, 1, nullptr);
    }
    for (Vec2 cell : cells)
        board->CheckBubbleConnections(cell);
}

void ShowOnFallingBall(FallingBall& ball, const SpriteNode& picture) {
    ball.setPosition(picture.position());
    ball.ShowPicture(picture.artKey());
    if (ball.picture) ball.picture->setSize(picture.size());
    ball.setColor(Color::white());
}

}  // namespace hexpop::CreatureCells
