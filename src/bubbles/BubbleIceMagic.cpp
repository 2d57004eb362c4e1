/*
 * Replaces the bubble with a newly spawned colour bubble in the same cell instead of changing its
 * own kind. activeNewColorBall first destroys this bubble and shows its effect, then leaves the
 * spawning to a closure that runs after a short delay, or at once when no routine can run. The
 * closure carries all it needs by value, because this bubble is gone from the board by then.
 */
#include "bubbles/BubbleIceMagic.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/KindRules.h"
#include "gameplay/BubbleController.h"
#include "services/GameSfxController.h"

namespace hexpop {
namespace {

constexpr double kTurnDelay = 0.05;

}  // namespace

BubbleIceMagic::BubbleIceMagic(std::string name) : BaseBubble(std::move(name)) {}

void BubbleIceMagic::SetUpData(BaseBubbleData newData, bool) {
    BaseBubble::SetUpData(std::move(newData), true);
    Explosions.emplace_back(ExplosionType::Ice);
    willGiveScore = false;
    isExploded = false;
    SetType(BubbleType::IceMagic);
}

void BubbleIceMagic::activeNewColorBall(BubbleColor bbColor) {
    // Several members of one cluster may touch the bubble; the flag lets the first decide the
    // colour and turns the rest away.
    if (isExploded) return;
    isExploded = true;
    // Read before the destruction below, so the cell is still known whatever that does to the
    // bubble's data.
    const int row = static_cast<int>(data.MatrixPosition.x);
    const int column = static_cast<int>(data.MatrixPosition.y);
    KindRules::Destroy(this);
    OnExplodeEffect();
    auto turn = [row, column, bbColor] {
        KindRules::PlayClip(&GameSfxController::SfxChangeMagic);
        // The board is looked up when the closure runs, not when it is made, since it may have
        // changed during the delay.
        BubbleController* board = BubbleScene::Board();
        // Should anything have taken the cell meanwhile, it keeps it.
        if (!board || !board->Matrix || board->Matrix->GetBubble(row, column)) return;
        BaseBubble* bubble = board->SpawnBubbleOfType(BubbleType::Color, false);
        if (!bubble) return;
        bubble->SetColor(bbColor);
        board->ArrangeBubbleCell(bubble, static_cast<float>(row), static_cast<float>(column), true);
        KindRules::ResetShot();
    };
    Scheduler* routines = BubbleScene::Routines();
    // The destruction above may have left the bubble inactive; the swap then happens at once.
    if (!routines || !isActive()) {
        turn();
        return;
    }
    turn_.stop();
    turn_ = routines->delay(this, kTurnDelay, std::move(turn), "activeNewColorBall");
}

}  // namespace hexpop
