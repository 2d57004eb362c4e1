/*
 * Turns taps on the power bar and the bag into special balls for the cannon. Both routes end in
 * handOver, which blocks the cannon, schedules the ball's insertion and lifts the block when the
 * icon's flight ends. The game, board and cannon are looked up through BubbleScene at each use, so
 * a missing one reads as not playing or is skipped. State is changed whether or not a view exists,
 * and the view is only told what to draw. The delays belong to the owner node and need a running
 * Engine.
 */
#include "shooter/PowerBar.h"

#include "bubbles/BubbleScene.h"
#include "gameplay/BubbleController.h"
#include "gameplay/Game.h"
#include "gameplay/GameController.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "progress/DataController.h"
#include "screens/widgets/UiSound.h"
#include "services/GameSfxController.h"
#include "shooter/CannonController.h"

namespace hexpop {
namespace {

bool Playing() {
    GameController* flow = BubbleScene::Flow();
    return flow && flow->hasGame() && flow->Game().State == GameState::Playing;
}

bool BallsAvailable() {
    GameController* flow = BubbleScene::Flow();
    return flow && flow->IsBallAvailable();
}

bool BallOnItsWay() {
    CannonController* cannon = BubbleScene::Cannon();
    return cannon && cannon->isRunningEffectSpecialBall;
}

}  // namespace

PowerBar::PowerBar(Node& owner, PowerBarView* view) : owner_(owner), view_(view) {}

int PowerBar::PowerBallIndex(BubbleType type) {
    for (std::size_t i = 0; i < kMenuBalls.size(); ++i)
        if (kMenuBalls[i] == type) return static_cast<int>(i);
    return -1;
}

void PowerBar::UpdateCombo(float value) {
    value_ = value;
    if (view_) {
        view_->showFill(value);
        view_->flashFill();
    }
}

// The bool only selects this overload and its value is ignored. A value of 3 fills the bar to 0.6.
void PowerBar::UpdateCombo(float value, bool) {
    value_ = value / 5;
    if (view_) view_->showFill(value_);
}

// offerShown_ makes repeated calls do nothing, so the offered ball is not drawn again until
// clearEffectFullPowerMonkey resets it.
void PowerBar::showEffectFullPowerMonkey() {
    if (offerShown_) return;
    offerShown_ = true;
    isFullPowerBallOfMonkey = true;
    const int slot = Random::game().range(0, 4);
    powerBallType = bottomBar.getBulletSlot(slot).Type;
    if (view_) view_->showOffer(powerBallType);
}

void PowerBar::clearEffectFullPowerMonkey() {
    offerShown_ = false;
    isFullPowerBallOfMonkey = false;
    value_ = 0;
    if (view_) {
        view_->clearOffer();
        view_->showFill(0);
    }
}

bool PowerBar::canTakeOffer() const {
    return isFullPowerBallOfMonkey && Playing() && !BallOnItsWay() && BallsAvailable();
}

void PowerBar::clickPowerBallOfMonkey() {
    // Only the full bar catches taps; a bar drawn full on the last ball offers nothing.
    if (!isFullPowerBallOfMonkey) return;
    // The hint goes away on any tap on a full bar, even if the ball cannot be taken yet.
    showHandPowerBall(false);
    if (canTakeOffer()) switchNewPowerBall();
}

void PowerBar::switchNewPowerBall() {
    if (!Playing() || !BallsAvailable() || !Engine::current()) return;
    if (GameController* flow = BubbleScene::Flow()) ++flow->totalBallSpecial;
    if (BubbleController* board = BubbleScene::Board()) board->totalBallDestroyed = 0;
    const BubbleType type = powerBallType;
    // Clearing before the hand-over makes a second tap find no offer, so one full bar gives one
    // ball.
    clearEffectFullPowerMonkey();
    handOver(type, kInsertDelayFromBar, kFlightFromBar, false);
}

bool PowerBar::canUseBag() const {
    return Playing() && !BallOnItsWay() && BallsAvailable();
}

void PowerBar::clickBagOfMonkey() {
    showHandEffectClickBagOfMonkey(false);
    if (!canUseBag()) return;
    playUiClip(UiClip::SfxPopupYes);
    toggleMenu();
}

// The lock lasts 1 s, longer than the 0.55 s flight from the bag, so quick taps cannot queue
// several balls.
void PowerBar::clickMenuBall(BubbleType type) {
    if (BallOnItsWay() || lockClickBooster || !Engine::current()) return;
    lockClickBooster = true;
    unlockClick_.stop();
    unlockClick_ = Engine::current()->scheduler().delay(
        &owner_, kMenuLock, [this] { lockClickBooster = false; }, "UnlockClickBooster");
    powerBallTypeForCallBack = type;
    if (type == BubbleType::LightBullet) showHand(PowerHint::LightningButton, false);
    switchPowerBall(powerBallTypeForCallBack, kInsertDelayFromBag);
}

// toggleMenu flips the menu rather than closing it, so this expects the menu to be open, as it is
// when one of its balls is tapped.
void PowerBar::switchPowerBall(BubbleType type, float delay) {
    if (!Engine::current()) return;
    if (GameController* flow = BubbleScene::Flow()) ++flow->totalBallSpecial;
    handOver(type, delay, kFlightFromBag, true);
    toggleMenu();
}

// Insertion has to come before the end of the flight. From the bar the ball enters the cannon at
// 0.28 s and the block lifts at 0.65 s; from the bag the times are 0.25 s and 0.55 s.
void PowerBar::handOver(BubbleType type, float insertDelay, float flight, bool fromBag) {
    CannonController* cannon = BubbleScene::Cannon();
    if (cannon) {
        // Shoot and SwitchBall both refuse while this is set, so the player cannot fire or swap
        // under the arriving ball.
        cannon->isRunningEffectSpecialBall = true;
        cannon->setActiveGuilines(false);
    }
    Scheduler& scheduler = Engine::current()->scheduler();
    scheduler.delay(
        &owner_, insertDelay,
        [type] {
            // The cannon is looked up again when the delay fires, since a pointer kept from the
            // call could be out of date.
            if (CannonController* c = BubbleScene::Cannon()) c->SwitchToSpecialBall(type);
        },
        "SwitchToSpecialBall");
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxPowerUpAdd);
    if (view_) view_->flyBall(type, fromBag, flight);
    scheduler.delay(
        &owner_, flight,
        [] {
            CannonController* c = BubbleScene::Cannon();
            if (!c) return;
            // Cleared even if the game has stopped meanwhile; only the guide lines depend on it
            // still running.
            c->isRunningEffectSpecialBall = false;
            GameController* flow = BubbleScene::Flow();
            if (flow && flow->isGameRunning) {
                c->setActiveGuilines(true);
                c->ResetGuideLiners();
            }
        },
        "PowerBallArrived");
}

void PowerBar::toggleMenu() {
    menuOpen_ = !menuOpen_;
    if (view_) view_->showMenu(menuOpen_);
}

// The check matters because toggleMenu would open a closed menu.
void PowerBar::hideBagOfMonkey() {
    if (!menuOpen_) return;
    toggleMenu();
}

// Skips handOver, so there is no flight, no block on the cannon and no count in totalBallSpecial.
void PowerBar::clickLightBulletFromTut() {
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->SwitchToSpecialBall(BubbleType::LightBullet);
}

void PowerBar::playAnimMonkeyReady() {
    if (view_) view_->monkeyEntrance();
    UpdateCombo(0, true);
}

void PowerBar::hideAnimMonkey() {
    if (view_) view_->hideMonkey();
}

void PowerBar::hideBagMonkey() {
    if (view_) view_->hideBag();
}

// The state is stored even without a view, so handShown still answers correctly.
void PowerBar::showHand(PowerHint hint, bool show) {
    hands_[static_cast<std::size_t>(hint)] = show;
    if (view_) view_->showHint(hint, show);
}

void PowerBar::showHandPowerBall(bool show) {
    showHand(PowerHint::Bar, show);
}

// On level 2 showing the bag hint also shows the lightning one. Hiding the bag hint leaves that
// one up until the lightning ball is picked in clickMenuBall.
void PowerBar::showHandEffectClickBagOfMonkey(bool show) {
    showHand(PowerHint::Bag, show);
    GameController* flow = BubbleScene::Flow();
    if (show && flow && flow->Level == 2) showHand(PowerHint::LightningButton, true);
}

void PowerBar::updateValueSlots() {
    if (DataController* data = DataController::Instance)
        bottomBar.updateValueSlots(data->Player.SpecialBullets);
}

}  // namespace hexpop
