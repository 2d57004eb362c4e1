/*
 * Swaps a ball that lands beside the tree for another tree. The hit handler bursts the ball, fills
 * its cell from the board's spawner and ends the shot.
 */
#include "bubbles/BubbleTree.h"

#include "bubbles/BubbleScene.h"
#include "bubbles/ObstacleRules.h"
#include "gameplay/BubbleController.h"
#include "services/GameSfxController.h"

namespace hexpop {

BubbleTree::BubbleTree(std::string name) : BaseBubble(std::move(name)) {}

void BubbleTree::SetUpData(BaseBubbleData newData, bool) {
    BaseBubble::SetUpData(std::move(newData), true);
    SetType(BubbleType::Tree);
    willGiveScore = false;
}

void BubbleTree::OnHit(BaseBubble* hitTarget) {
    BubbleController* board = BubbleScene::Board();
    if (!hitTarget || !IsHanging || !ObstacleRules::HitsAsShot(*hitTarget) || !board) return;
    // Copied before the ball is destroyed: a ball in cell (5, 3) leaves that cell to the new tree.
    const Vec2 cell = hitTarget->GetMatrixPos();
    // The ball bursts and counts for the power bar; the tree grows in its place.
    board->DestroyBubble(hitTarget);
    if (BaseBubble* tree = board->SpawnBubbleOfType(BubbleType::Tree, false)) {
        board->ArrangeBubbleCell(tree, cell.x, cell.y, true);
        // Runs after the arranging, because it takes the position the tree has in its cell.
        tree->checkRoundConnectEffSpring(tree->position(), tree->position());
    }
    // The shot ends even when no tree could be spawned, as the ball is gone either way.
    ObstacleRules::ResetShotWithRows();
    ObstacleRules::Play(&GameSfxController::SfxBubbleBush);
}

}  // namespace hexpop
