/*
 * Replaces a skull with a minus bubble in the same cell, in two steps. The skull is destroyed
 * first; a short delayed routine then fills the cell, hands back the shot and plays the clip. The
 * routine works from copied values and looks the board up again, as the scene may have changed in
 * between.
 */
#include "bubbles/BubbleSkull.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/KindRules.h"
#include "gameplay/BubbleController.h"
#include "platform/Log.h"
#include "services/GameSfxController.h"

namespace hexpop {
namespace {

constexpr double kSkullTurnDelay = 0.05;

}  // namespace

BubbleSkull::BubbleSkull(std::string name) : BaseBubble(std::move(name)) {}

void BubbleSkull::SetUpData(BaseBubbleData newData, bool) {
    BaseBubble::SetUpData(std::move(newData), true);
    Explosions.emplace_back(ExplosionType::Normal);
    Explosions.emplace_back(ExplosionType::Normal);
    // Cleared on each set-up, so a skull that is used again can turn again.
    isExploded = false;
    SetType(BubbleType::Skull);
}

void BubbleSkull::activeNewMinusBall(BubbleColor bbColor) {
    if (isExploded) return;
    isExploded = true;
    // The cell is saved before the destroy. MatrixPosition holds the row in x and the column in y,
    // so a skull at x 4, y 7 is replaced in row 4, column 7.
    const int row = static_cast<int>(data.MatrixPosition.x);
    const int column = static_cast<int>(data.MatrixPosition.y);
    KindRules::Destroy(this);
    OnExplodeEffect();
    auto turn = [row, column, bbColor] {
        BubbleController* board = BubbleScene::Board();
        // Should anything have taken the cell meanwhile, it keeps it.
        if (!board || !board->Matrix || board->Matrix->GetBubble(row, column)) return;
        BaseBubble* minus = board->SpawnBubbleOfType(BubbleType::ColorMinus, false);
        if (!minus) return;
        minus->SetColor(bbColor);
        log::debug("px " + std::to_string(row) + "  py " + std::to_string(column));
        board->ArrangeBubbleCell(minus, static_cast<float>(row), static_cast<float>(column), true);
        KindRules::ResetShot();
        KindRules::PlayClip(&GameSfxController::SfxChangeMagic);
    };
    Scheduler* routines = BubbleScene::Routines();
    // With no scheduler, or with the skull already inactive after the destroy, the turn is made at
    // once instead of being lost.
    if (!routines || !isActive()) {
        turn();
        return;
    }
    turn_.stop();
    turn_ = routines->delay(this, kSkullTurnDelay, std::move(turn), "activeNewMinusBall");
}

}  // namespace hexpop
