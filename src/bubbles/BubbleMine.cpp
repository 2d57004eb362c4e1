/*
 * Runs a repeating countdown shown on the bubble. decCountDown decides whether this step applies
 * and when, and Count does the step itself: it lowers the number, wraps it around below zero, and
 * refreshes the text and the pulse.
 */
#include "bubbles/BubbleMine.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/CountdownPulse.h"
#include "gameplay/BubbleController.h"
#include "screens/GameHud.h"

namespace hexpop {

BubbleMine::BubbleMine(std::string name) : BaseBubble(std::move(name)) {}

void BubbleMine::SetUpData(BaseBubbleData newData, bool) {
    BaseBubble::SetUpData(std::move(newData), true);
    Explosions.emplace_back(ExplosionType::Brick);
    SetType(BubbleType::Mine);
    countDownValue = kCountDownStart;
    CountdownPulse::Show(textMesh, countDownValue);
}

void BubbleMine::RecycleSelf() {
    // Taken off the board's list before it is recycled, so the list does not keep a mine that is
    // out of play.
    if (BubbleController* board = BubbleScene::Board()) ListExtension::Remove(board->listMineBalls, this);
    BaseBubble::RecycleSelf();
}

void BubbleMine::decCountDown() {
    BubbleController* board = BubbleScene::Board();
    // Above the top border the mine is off screen, and keeps its number.
    if (!board || position().y > board->getWorldTopBorderY()) return;
    Scheduler* routines = BubbleScene::Routines();
    // When no delay can be scheduled the step is taken at once, so the number does not fall
    // behind.
    if (!routines || !isActive()) {
        Count();
        return;
    }
    routines->delay(
        this, kCountDelay, [this] { Count(); }, "MineCount");
}

void BubbleMine::Count() {
    --countDownValue;
    // Zero is a visible step: from 1 the number goes to 0, and the next step reaches -1, which
    // shows the effect and puts the start value back. The text below therefore does not display a
    // negative number.
    if (countDownValue < 0) {
        countDownValue = kCountDownStart;
        if (GameHud* hud = BubbleScene::Hud()) hud->showEffectMinus3Bubble(position());
    }
    CountdownPulse::Show(textMesh, countDownValue);
    CountdownPulse::Pulse(*this, pulse_);
}

}  // namespace hexpop
