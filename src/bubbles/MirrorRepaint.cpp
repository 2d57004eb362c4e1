/*
 * Repaints a list of cells one after another in a coroutine. ReplaceListBubble starts Repaint on
 * the board, which blocks shooting, swaps each cell's bubble through RepaintCell, then allows
 * shooting and re-arms the cannon.
 */
#include "bubbles/MirrorRepaint.h"

#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleScene.h"
#include "gameplay/BubbleController.h"
#include "platform/tween/TweenManager.h"
#include "services/GameSfxController.h"
#include "shooter/CannonController.h"

namespace hexpop {
namespace {

constexpr float kFadeIn = 0.25f;
constexpr double kCellStep = 0.13;

void SetCanShoot(bool flag) {
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->canShoot = flag;
}

/// The bubble at the cell makes way for a bubble of the ball's colour, fading in.
void RepaintCell(BubbleController& board, Vec2 cell, BubbleColor bbColor) {
    BaseBubble* old = board.Matrix ? board.Matrix->GetBubble(cell) : nullptr;
    // An empty cell is skipped, though it still takes its 0.13 s step and plays the sound.
    if (!old) return;
    // The old bubble goes first, so the cell is free when the new one is arranged in it.
    board.DestroyBubble2(old);
    BaseBubble* fresh = board.SpawnBubbleOfType(BubbleType::Color, false);
    if (!fresh) return;
    fresh->SetColor(bbColor);
    board.ArrangeBubbleCell(fresh, cell.x, cell.y, true);
    if (!fresh->Avatar) return;
    fresh->Avatar->setAlpha(0);
    if (TweenManager* tweens = BubbleScene::Tweens()) tweens->fade(*fresh->Avatar, 1, kFadeIn);
}

// The list is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first wait.
Routine Repaint(BubbleController& board, std::vector<Vec2> listPos, BubbleColor bbColor) {
    SetCanShoot(false);
    for (Vec2 cell : listPos) {
        RepaintCell(board, cell, bbColor);
        // Each cell adds 0.13 s to the hold on the cannon: five cells take 0.65 s.
        co_await wait(kCellStep);
        if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxMirror);
    }
    SetCanShoot(true);
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->myResetShot();
}

}  // namespace

void ReplaceListBubble(BubbleController& board, std::vector<Vec2> listPos, BubbleColor bbColor) {
    if (Scheduler* routines = BubbleScene::Routines())
        routines->start(&board, Repaint(board, std::move(listPos), bbColor), "ReplaceListBubble");
}

}  // namespace hexpop
