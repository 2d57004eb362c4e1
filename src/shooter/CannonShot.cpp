// Aiming, firing and switching balls.
#include <algorithm>
#include <cmath>

#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "gameplay/Game.h"
#include "gameplay/GameController.h"
#include "platform/Engine.h"
#include "progress/Global.h"
#include "progress/Utility.h"
#include "screens/GameHud.h"
#include "services/GameSfxController.h"
#include "shooter/CannonController.h"
#include "shooter/CannonLinks.h"
#include "shooter/GuideLinerController.h"

namespace hexpop {
namespace {

constexpr float kBomb3LimitReduction = 15;
constexpr float kSwitchJump = 30.12f;
constexpr float kSpecialSwitchJump = 40.12f;
constexpr float kShowSpecialDelay = 0.28f;

const GameSfxController* Sfx() {
    return GameSfxController::Instance;
}

}  // namespace

// Bomb3 gets a narrower arc: a rotationLimit of 75 becomes 60 while it is loaded.
float CannonController::GetRotationLimit() const {
    BaseBubble* ball = currentBall();
    if (ball && ball->GetDataType() == BubbleType::Bomb3) return rotationLimit - kBomb3LimitReduction;
    return rotationLimit;
}

// The clamp keeps the side of the aim: with a limit of 60, -80 becomes -60. With no stored balls
// the angle is taken as given.
void CannonController::Rotate(float angle) {
    if (!storeBalls.empty()) {
        const float limit = GetRotationLimit();
        if (std::fabs(angle) > limit) angle = std::copysign(limit, angle);
    }
    Angle = angle;
    if (Avatar) Avatar->setLocalRotation(Angle);
}

void CannonController::Rotate(Vec3 point) {
    Node* pivot = childCount() > 0 ? child(0) : this;
    Rotate(Utility::GetAngleBetweenPos(pivot->position().xy(), point.xy()));
}

// Turns the cannon even when the shot is then refused. A shot that passes the guards launches its
// balls, settles the pending flags and prepares the next ball, all within this call.
void CannonController::Shoot(Vec3 point) {
    if (actionShowCover) actionShowCover();
    Rotate(Utility::GetAngleBetweenPos(position().xy(), point.xy()));
    if (!canShoot || isRunningEffectSpecialBall) return;
    GameHud* hud = cannon::Hud();
    if (hud) hud->enablePowrerBar(!IsOnRange);

    BaseBubble* ball = currentBall();
    // Firing raises shotIndex and OnMovingDone raises checkShotIndex, so unequal values mean the
    // previous shot has not been completed.
    if (!ball || !IsOnRange || isSwitching || checkShotIndex != shotIndex || !isPrepareBallDone ||
        isRunningEffectSpecialBall)
        return;

    BubbleController* board = cannon::Board();
    if (board) {
        board->totalBallDestroyedPerShot = 0;
        board->totalBallDestroyedPerShotForCheckPowerFillSound = 0;
    }
    isSwitching = true;
    isBallTweening = true;
    isPending = true;
    ++shotIndex;
    ++Global::data_collect_ev.data_collect_ev_level_shots;
    // checkWinLose counts this down, which keeps the result from being decided in the first second
    // after firing.
    timeCounter = 1.0f;

    const BubbleType type = ball->GetDataType();
    // Each ball needs its own guide line, so a Quantity of 3 with only one line fires one ball.
    const int count = std::min<int>(ball->Quantity(), static_cast<int>(guideLiners.size()));
    for (int i = 0; i < count; ++i) {
        const auto line = static_cast<std::size_t>(i);
        // A line's Angle is measured from +x, while the cannon's Angle is 0 when pointing straight
        // up, hence the added 90: Angle 0 with offset 0 gives 90, an impulse of (0, 1) times
        // shootingForce.
        const float theta = guideLiners[line] ? guideLiners[line]->Angle : Angle + guideLineAngles[line] + 90;
        const Vec2 impulse = Vec2{std::cos(theta * kDegToRad), std::sin(theta * kDegToRad)} * shootingForce;
        BaseBubble* shot = ball;
        // The loaded ball is the first shot; the others are spawned and placed at the muzzle. One
        // that cannot be spawned is skipped and the rest still fire.
        if (i > 0) {
            shot = board ? board->SpawnBubbleOfType(type, true) : nullptr;
            if (!shot) continue;
            shot->setPosition(BulletBase->position());
        } else {
            StopPulse(*ball);
        }
        if (shot->Collider) shot->Collider->setRadius(BaseBubble::kFlyingRadius);
        shot->Move(impulse);
        if (Sfx()) cannon::PlaySfx(type == BubbleType::Color ? Sfx()->SfxBallShot : Sfx()->SfxPowerupShot);
    }

    GameController* flow = cannon::Flow();
    if (type != BubbleType::Color) {
        if (flow) ++flow->numBallSpecUsed;
        if (board) board->DarkenBackground();
    }
    if (flow) flow->UpdateCurrentBall(-1);
    if (hud && game)
        hud->showHandEffectClickBagOfMonkey(game->CurrentBallCount == 2 && !hud->isFullPowerBallOfMonkey());

    // Completes the shot at once instead of when the ball lands; without this flag OnMovingDone
    // would only enable colliders, leaving isSwitching set and blocking the next shot or switch.
    IsPendingForcedDone = true;
    OnMovingDone();

    // Shoot refuses while this is false, so it is cleared before the fired ball leaves the queue
    // and PrepareBall begins.
    isPrepareBallDone = false;
    storeBalls.erase(storeBalls.begin());
    PrepareBall();
}

void CannonController::OnMovingDone() {
    if (BubbleController* board = cannon::Board()) board->enableBallCollidersInCamera();
    if (!IsPendingForcedDone) return;
    IsPendingForcedDone = false;
    if (!cannon::IsGameRunning() || !isPending) return;
    // Must be cleared before the stored action runs, since a postponed SwitchBall returns at once
    // while isSwitching is set.
    isSwitching = false;
    isPending = false;
    ++checkShotIndex;
    if (onMovingDone) {
        // Moved out and cleared first, because the action may store a new one, which clearing
        // afterwards would wipe out.
        auto action = std::move(onMovingDone);
        onMovingDone = nullptr;
        action();
    }
}

// Moves the front ball to the back: A, B, C becomes B, C, A. The queue must not be empty.
void CannonController::RotateQueue() {
    std::rotate(storeBalls.begin(), storeBalls.begin() + 1, storeBalls.end());
}

void CannonController::JumpLoadedBallToStorage(float height) {
    BaseBubble* loaded = currentBall();
    if (!loaded) return;
    StopPulse(*loaded);
    Engine::current()->tweens().jump(*loaded, GetStoragePos(), height, 1, 0.3f).ease(Ease::Linear);
}

void CannonController::SwitchBall() {
    if (isSwitching || !cannon::IsGameRunning() || isRunningEffectSpecialBall) return;
    isSwitching = true;
    isBallTweening = true;
    // A shot is still pending, so the switch is stored and OnMovingDone runs it later.
    if (isPending) {
        onMovingDone = [this] { SwitchBall(); };
        return;
    }
    if (storeBalls.size() >= 2) {
        setActiveGuilines(false);
        // Has to come before RotateQueue, because it moves whichever ball currentBall returns at
        // that moment.
        JumpLoadedBallToStorage(kSwitchJump);
        RotateQueue();
        CharacterToCannon();
    } else {
        isSwitching = false;
    }
    if (Sfx()) cannon::PlaySfx(Sfx()->SfxSwitchBubble);
    if (showHighLightBalls) showHighLightBalls();
}

void CannonController::clickSwitchBall() {
    SwitchBall();
    if (Sfx()) cannon::PlaySfx(Sfx()->SfxSwitchBubble);
}

// Adds one to the ball count for the extra ball, which Shoot takes off again when a ball is fired.
void CannonController::SwitchToSpecialBall(BubbleType type) {
    if (!cannon::IsGameRunning()) return;
    if (GameController* flow = cannon::Flow()) flow->UpdateCurrentBall(1);
    myType = type;
    BaseBubble* special = SpawnBallAtStorage(type, BubbleColor::None);
    if (!special) return;
    // Done before SwitchBallSpecial, whose rotation decides by queue position which ball gets
    // loaded.
    std::swap(storeBalls[static_cast<std::size_t>(carryBallIndex())],
              storeBalls[static_cast<std::size_t>(pendingBallIndex())]);
    // Hidden while the old ball jumps away, then shown 0.28 s later. After the power bar's own
    // insert delay that is 0.28 + 0.28 = 0.56 s, inside the icon's 0.65 s flight; from the bag it
    // is 0.53 s of 0.55 s.
    special->setActive(false);
    SwitchBallSpecial();
    Engine::current()->scheduler().delay(
        this, kShowSpecialDelay,
        [special] {
            if (!cannon::IsGameRunning()) return;
            special->setActive(true);
            // Hiding the ball ended its grow-in, so it shows at its full size.
            if (SpriteNode* avatar = special->Avatar) {
                avatar->setAlpha(1);
                // A running tween is left to finish; setting the scale here would fight with it.
                if (!Engine::current()->tweens().isTweening(*avatar))
                    avatar->setLocalScale(special->InitAvatarScale);
            }
        },
        "showSpecialBall");
}

// Unlike SwitchBall, this does not check isRunningEffectSpecialBall, because the power bar has
// already set that flag when the ball is inserted.
void CannonController::SwitchBallSpecial() {
    if (isSwitching || !cannon::IsGameRunning()) return;
    isSwitching = true;
    isBallTweening = true;
    if (isPending) {
        onMovingDone = [this] { SwitchBall(); };
        return;
    }
    if (storeBalls.size() < 2) return;
    JumpLoadedBallToStorage(kSpecialSwitchJump);
    RotateQueue();
    CharacterToCannonImmediate();
}

}  // namespace hexpop
