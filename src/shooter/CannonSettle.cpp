// After a shot: the short reset, then waiting for the board to settle before re-arming or ending
// the level.
#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "screens/GameHud.h"
#include "shooter/CannonController.h"
#include "shooter/CannonLinks.h"

namespace hexpop {
namespace {

constexpr double kResetShotDelay = 0.1;

// Without a board this reports no effects, so the waits below end instead of running forever.
bool EffectsRunning() {
    BubbleController* board = cannon::Board();
    return board && board->_counter > 0;
}

bool BubblesFalling() {
    BubbleController* board = cannon::Board();
    return board && board->numBubbleFalling > 0;
}

void EnableBoosters(bool flag) {
    if (GameHud* hud = cannon::Hud()) hud->enablePowrerBar(flag);
}

void EndGame(GameState state) {
    if (GameController* flow = cannon::Flow()) flow->EndGame(state);
}

}  // namespace

// Stopping the earlier routine first means a second call within the 0.1 s delay restarts that
// delay rather than resetting twice.
void CannonController::ResetShot(float) {
    mCoResetShot.stop();
    mCoResetShot = Engine::current()->scheduler().start(this, resetShot(), "ResetShot");
}

// Re-arms as soon as the delay ends, without waiting for the board; the settle check runs
// afterwards as its own routine.
Routine CannonController::resetShot() {
    co_await wait(kResetShotDelay);
    GameController* flow = cannon::Flow();
    if (flow && flow->IsBallAvailable()) {
        canShoot = true;
        EnableBoosters(true);
        FixColorCanShoot();
    } else {
        canShoot = false;
        EnableBoosters(false);
    }
    if (actionResetHighLightBalls) actionResetHighLightBalls();
    if (cannon::IsGameRunning()) waitCheckCheckWinLose();
}

// Special balls return early and keep their look and guide lines. A Color ball is recoloured only
// if the board rejects it, trying getColorCanShoot, then the nearest single colour, then Red.
void CannonController::FixColorCanShoot() {
    BaseBubble* ball = currentBall();
    if (!ball || ball->GetDataType() != BubbleType::Color) return;
    BubbleController* board = cannon::Board();
    if (board && !board->checkColorCanShoot(ball)) {
        BubbleColor color = board->getColorCanShoot(nullptr);
        if (color == BubbleColor::None) color = board->GetNearestColorSingle();
        if (color == BubbleColor::None) color = BubbleColor::Red;
        ball->SetColor(color);
    }
    ResetGuideLiners();
}

Routine CannonController::checkWinLose() {
    BubbleController* board = cannon::Board();
    if (board) board->CheckToMoveDownAllRow();
    // Shoot sets timeCounter to 1, so this lasts about a second, and longer while effects still
    // run; the counter may then drop below zero.
    while (timeCounter > 0 || EffectsRunning()) {
        timeCounter -= Clock::kFrameDt;
        co_await nextFrame();
    }
    // The board is fetched again after each wait, because frames have passed since the pointer was
    // last read.
    board = cannon::Board();
    if (board) board->checkEffectWithTotalBallDestroyedPerShot();
    co_await waitWhile([this] { return waitCamMoving; });
    board = cannon::Board();
    if (board) board->CheckToMoveDownAllRow();

    // Bubbles remain: with balls left, play goes on with a usable colour, otherwise the level is
    // lost. Either way the routine ends here and never reaches the win below.
    if (board && !board->checkNoMoreBubbleOnStage()) {
        GameController* flow = cannon::Flow();
        if (flow && flow->IsBallAvailable()) {
            FixColorCanShoot();
        } else {
            EnableBoosters(false);
            EndGame(GameState::Lose);
        }
        co_return;
    }
    co_await waitWhile(BubblesFalling);
    EnableBoosters(false);
    EndGame(GameState::Win);
}

void CannonController::waitCheckCheckWinLose() {
    coCheckWinLose.stop();
    coCheckWinLose = Engine::current()->scheduler().start(this, checkWinLose(), "waitCheckCheckWinLose");
}

// Uses the same handle as waitCheckCheckWinLose, so starting one stops the other and two checks
// cannot both end the game.
void CannonController::waitBallEffectWhenNoMoreTarget() {
    coCheckWinLose.stop();
    coCheckWinLose =
        Engine::current()->scheduler().start(this, noMoreTargetWait(), "waitBallEffectWhenNoMoreTarget");
}

Routine CannonController::noMoreTargetWait() {
    if (actionShowCover) actionShowCover();
    // All four conditions must be clear in the same frame before the rest of the board is
    // destroyed.
    while (timeCounter > 0 || EffectsRunning() || waitCamMoving || BubblesFalling()) {
        timeCounter -= Clock::kFrameDt;
        co_await nextFrame();
    }
    if (BubbleController* board = cannon::Board()) board->DestroyAllTheRest();
    // DestroyAllTheRest can set more bubbles falling, so the win waits for them too.
    co_await waitWhile(BubblesFalling);
    EndGame(GameState::Win);
}

}  // namespace hexpop
