/*
 * Turns the landing of one ball into a list of cells to repaint. OnHit plays the burst, hangs the
 * ball if it is still loose, collects cells through touching mirrors and gives the list to
 * ReplaceListBubble with the ball's colour. The isExploded flag, cleared in SetUpData, makes each
 * mirror take part once.
 */
#include "bubbles/BubbleMirror.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/BubbleTargetColor.h"
#include "bubbles/MirrorRepaint.h"
#include "gameplay/BubbleController.h"

namespace hexpop {

BubbleMirror::BubbleMirror(std::string name) : BubbleNormalColor(std::move(name)) {}

void BubbleMirror::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BubbleNormalColor::SetUpData(std::move(newData), willReplaceExplosion);
    Explosions.emplace_back(ExplosionType::Normal);
    willGiveScore = false;
    isExploded = false;
    SetType(BubbleType::Mirror);
}

void BubbleMirror::OnHit(BaseBubble* target) {
    if (!target || !IsHanging || isExploded) return;
    if (static_cast<int>(target->GetDataType()) <= static_cast<int>(BubbleType::BulletStart)) return;
    BubbleController* board = BubbleScene::Board();
    if (!board) return;
    OnExplodeEffect();
    if (!target->IsHanging)
        if (auto* ball = dynamic_cast<BubbleNormalColor*>(target)) ball->HangBubble();
    std::vector<Vec2> listPos;
    getColorBallsNeighborForReplace(listPos, target);
    ReplaceListBubble(*board, std::move(listPos), target->GetColor());
}

bool BubbleMirror::checkPosInListPos(Vec2 pos, const std::vector<Vec2>& listPos) {
    for (Vec2 p : listPos)
        if (p.x == pos.x && p.y == pos.y) return true;
    return false;
}

// Marks the mirror before it visits its neighbours, which ends the recursion: if A and B touch, A
// marks itself and calls B, and B's call back to A returns at once.
void BubbleMirror::getColorBallsNeighborForReplace(std::vector<Vec2>& listPos, const BaseBubble* bb) {
    if (isExploded) return;
    isExploded = true;
    listPos.push_back(data.MatrixPosition);
    BubbleController* board = BubbleScene::Board();
    if (!board || !board->Matrix || !bb) return;
    for (BaseBubble* n : board->Matrix->GetNeighbors(data.MatrixPosition, 1)) {
        if (!n || n == bb || n->GetDataType() == BubbleType::Target || dynamic_cast<BubbleTargetColor*>(n))
            continue;
        if (n->GetColor() == bb->GetColor() && n->GetDataType() == BubbleType::Color) continue;
        // A mirror adds its own cell in the nested call, so it is not listed here.
        if (n->GetDataType() == BubbleType::Mirror) {
            if (auto* mirror = dynamic_cast<BubbleMirror*>(n))
                mirror->getColorBallsNeighborForReplace(listPos, bb);
            continue;
        }
        // A cell beside two joined mirrors is reached twice but listed once.
        if (!checkPosInListPos(n->GetMatrixPos(), listPos)) listPos.push_back(n->GetMatrixPos());
    }
}

}  // namespace hexpop
