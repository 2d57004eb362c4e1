// The cannon's queue: new balls at the storage, the hand-over through the character to the muzzle,
// and the colour each ball takes.
#include <string>

#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleArt.h"
#include "gameplay/BubbleController.h"
#include "gameplay/Game.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Units.h"
#include "shooter/CannonController.h"
#include "shooter/CannonLinks.h"
#include "shooter/GuideLinerController.h"

namespace hexpop {
namespace {

// Arc heights of the two hand-over jumps, hand to muzzle and storage to hand.
constexpr float kHandToCannonJump = 60.12f;
constexpr float kStorageToHandJump = 50.12f;
constexpr float kStorageToHandDuration = 0.15f;
constexpr float kSpecialPulseDelay = 0.6f;
constexpr float kPulseScale = 1.1f;
constexpr float kHopHeight = 10;
constexpr float kHopDuration = 0.2f;
constexpr float kFadeInDuration = 0.1f;
constexpr float kGrowDuration = 0.3f;
/// With a queue other than two, new balls alternate either side of the storage point by this much.
constexpr float kStorageStaggerWorld = 0.01f;

// Needs a current engine, as the scheduler calls below do.
TweenManager& Tweens() {
    return Engine::current()->tweens();
}

bool IsPlaying(const Game* game) {
    return game && game->State == GameState::Playing;
}

std::string ColorName(BubbleColor color) {
    return color == BubbleColor::None ? std::string() : BubbleArt::ColorName(color);
}

// Ends the name of the character's carry animation: after the prefix "carryball_", a Dynamite ball
// gives "carryball_mine". An empty result means there is no such animation.
std::string CarryName(const BaseBubble& ball) {
    switch (ball.GetDataType()) {
        case BubbleType::Color:
            return ColorName(ball.GetColor());
        case BubbleType::Dynamite:
            return "mine";
        case BubbleType::Hammer:
            return "hammer";
        case BubbleType::Bomb:
            return "bomb";
        case BubbleType::Bomb3:
            return "multi_bomb";
        case BubbleType::Rainbow:
            return "rainbow";
        case BubbleType::Shuriken:
            return "shuriken";
        case BubbleType::LightBullet:
            return "lighting";
        default:
            return "";
    }
}

/// A colour still on the board for a ball whose colour is gone: `first`, else the nearest single
/// colour, else any colour.
BubbleColor Replacement(BubbleController& board, BubbleColor first) {
    if (first != BubbleColor::None) return first;
    BubbleColor single = board.GetNearestColorSingle();
    return single != BubbleColor::None ? single : RandomBubbleColor(Random::game());
}

}  // namespace

void CannonController::PrepareBall() {
    // No game counts as no balls left.
    const int left = game ? game->CurrentBallCount : 0;
    if (left < 1) {
        setActiveGuilines(false);
        return;
    }
    // Spawning stops at the balls left: with numStoreBalls 2 and one left, an empty queue gets one
    // ball. Each colour is chosen after the previous ball has joined, so the second is picked with
    // the loaded one in view. A failed spawn must end the loop, or it could run forever.
    while (static_cast<int>(storeBalls.size()) < numStoreBalls &&
           static_cast<int>(storeBalls.size()) < left) {
        if (!SpawnBallAtStorage(BubbleType::Color, ChooseNewBallColor())) break;
    }
    CharacterToCannon();
    Engine::current()->scheduler().start(this, warpWait(), "warpWait");
}

Routine CannonController::warpWait() {
    // Warp balls change colour only once things settle: a second passes, the board's _counter
    // drops to 0 or below, then waitCamMoving turns false. The board is looked up afresh each time
    // because it may go during the waits.
    co_await wait(1.0);
    co_await waitWhile([] { return cannon::Board() && cannon::Board()->_counter > 0; });
    co_await waitWhile([this] { return waitCamMoving; });
    if (BubbleController* board = cannon::Board()) board->changeColorAllWarpBalls();
}

BubbleColor CannonController::ChooseNewBallColor() {
    BubbleController* board = cannon::Board();
    BubbleColor color = BubbleColor::None;
    // With an empty queue there is no loaded ball to search from, so the first ball takes the
    // nearest single colour, or Red, and the result is never None.
    if (board && !storeBalls.empty()) color = board->getColorCanShoot(storeBalls[currentBallIndex]);
    if (color != BubbleColor::None) return color;
    log::info("can't find any ball");
    if (board) color = board->GetNearestColorSingle();
    return color != BubbleColor::None ? color : BubbleColor::Red;
}

Vec3 CannonController::GetStoragePos() {
    if (numStoreBalls == 2) return Storage->position();
    // The sign flips on every call, so asking for the position changes state: from 1, the first
    // ball lands left of the storage point and the next one right.
    storagePosIndex = -storagePosIndex;
    return Storage->position() + Vec3{units::worldToDesign(kStorageStaggerWorld) * storagePosIndex, 0, 0};
}

BaseBubble* CannonController::SpawnBallAtStorage(BubbleType type, BubbleColor color) {
    BubbleController* board = cannon::Board();
    BaseBubble* ball = board ? board->SpawnBubbleOfType(type, true) : nullptr;
    // Nothing has joined the queue yet, so a null result leaves it unchanged.
    if (!ball) return nullptr;
    ball->setPosition(GetStoragePos());
    if (SpriteNode* avatar = ball->Avatar) {
        avatar->setActive(true);
        // Starts invisible and at size zero, so the tweens below bring the picture in from
        // nothing.
        avatar->setAlpha(0);
        avatar->setLocalScale(0);
        avatar->setLocalPosition({});
        Tweens().fade(*avatar, 1, kFadeInDuration);
        Tweens().scale(*avatar, ball->InitAvatarScale, kGrowDuration).ease(Ease::OutBack);
        // One hop in place: the picture rises and falls back onto the entity.
        Tweens()
            .value(0.f, 1.f, kHopDuration,
                   [avatar](float t) {
                       // 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so the peak is 10 units and
                       // the picture ends on its entity.
                       avatar->setLocalPosition({0, kHopHeight * 4 * t * (1 - t), 0});
                   })
            .target(*avatar)
            .ease(Ease::OutBounce)
            .onComplete([this] { isPrepareBallDone = true; });
    }
    // For other types the color argument is ignored.
    if (type == BubbleType::Color) ball->SetColor(color);
    storeBalls.push_back(ball);
    return ball;
}

void CannonController::StartPulse(BaseBubble& ball) {
    if (!ball.Avatar) return;
    // Each way takes ballJumpDuration, so a full pulse lasts 0.6 s at the default 0.3. The target
    // comes from InitAvatarScale, not the current scale, so repeated starts do not add up. It
    // loops until killed.
    Tweens()
        .scale(*ball.Avatar, ball.InitAvatarScale * kPulseScale, ballJumpDuration)
        .loops(-1, LoopType::Yoyo);
}

void CannonController::StopPulse(BaseBubble& ball) {
    if (!ball.Avatar) return;
    // The tween goes first; left running, it would overwrite the restored scale.
    Tweens().kill(*ball.Avatar);
    ball.Avatar->setLocalScale(ball.InitAvatarScale);
}

void CannonController::CharacterToCannon() {
    // Makes IsAvailable() false until the ball has landed and any second ball has reached the
    // hand.
    isSwitching = true;
    BaseBubble* ball = currentBall();
    if (!ball || !IsPlaying(game)) return;
    cannon::PlayCharacterAnim(cannon::CharacterPlaceAnim(), false);
    // StorageToCharacter may have hidden the picture while the character carried the ball.
    if (ball->Avatar) ball->Avatar->setActive(true);
    ball->setPosition(posSecondStoreBall->position());

    Engine::current()->scheduler().delay(
        ball, cannon::CharacterPlaceAnimDelay(),
        [this, ball] {
            Tweens()
                .jump(*ball, BulletBase->position(), kHandToCannonJump, 1, ballJumpDuration)
                .ease(Ease::Linear)
                .onComplete([this, ball] {
                    // The game may have stopped playing during the delay and the jump, so its
                    // state is checked again.
                    if (IsPlaying(game)) cannon::PlayCharacterAnim("idle", true);
                    // Must precede StorageToCharacter, which uses the carryBallName refreshed
                    // here, and ResetGuideLiners, which takes the ball's colour.
                    FixBallColor();
                    isBallTweening = false;
                    // With a second ball, StorageToCharacter clears isSwitching after its own
                    // jump; a lone ball clears it here, unless isPending holds it.
                    if (storeBalls.size() >= 2)
                        StorageToCharacter();
                    else if (!isPending)
                        isSwitching = false;
                    StartPulse(*ball);
                    isPrepareBallDone = true;
                    // Shows all the lines, so ResetGuideLiners must follow to hide the side ones
                    // for a single shot.
                    setActiveGuilines(true);
                    ResetGuideLiners();
                });
        },
        "CharacterToCannon");
}

// Loads the ball as CharacterToCannon does, but puts it straight on the muzzle, with no place
// animation, delay or jump, and does not touch the guide lines.
void CannonController::CharacterToCannonImmediate() {
    isSwitching = true;
    BaseBubble* ball = currentBall();
    if (!ball || !IsPlaying(game)) return;
    if (ball->Avatar) ball->Avatar->setActive(true);
    ball->setPosition(BulletBase->position());
    cannon::PlayCharacterAnim("idle", true);
    FixBallColor();
    isBallTweening = false;
    if (storeBalls.size() >= 2)
        StorageToCharacter();
    else if (!isPending)
        isSwitching = false;
    Engine::current()->scheduler().delay(
        this, kSpecialPulseDelay,
        [this, ball] {
            // Within 0.6 s the ball may have been fired or switched out, so the pointer is
            // compared with the queue's front before it is used.
            if (!storeBalls.empty() && storeBalls[currentBallIndex] == ball) StartPulse(*ball);
        },
        "specialPulse");
    isPrepareBallDone = true;
}

void CannonController::StorageToCharacter() {
    if (storeBalls.empty()) return;
    // With a single ball carryBallIndex() is 0 and the loaded ball itself would go to the hand, so
    // both hand-over methods check for two balls first.
    BaseBubble* ball = storeBalls[static_cast<std::size_t>(carryBallIndex())];
    if (!ball) return;
    Tweens()
        .jump(*ball, posSecondStoreBall->position(), kStorageToHandJump, 1, kStorageToHandDuration)
        .ease(Ease::Linear)
        .onComplete([this, ball] {
            // The character's carry animation replaces the ball's own picture; with an empty name
            // the picture stays visible in the hand.
            if (!carryBallName.empty()) {
                if (ball->Avatar) ball->Avatar->setActive(false);
                if (IsPlaying(game)) {
                    nameCarryAnimBall = cannon::CharacterCarryAnimPrefix() + carryBallName;
                    cannon::PlayCharacterAnim(nameCarryAnimBall, true);
                }
            }
            if (!isPending) isSwitching = false;
        });
}

void CannonController::FixBallColor() {
    BubbleController* board = cannon::Board();
    // A board without coloured bubbles offers nothing to match, so the balls keep their colours.
    if (storeBalls.empty() || !board || !board->HasColorBubble()) return;
    BaseBubble* loaded = storeBalls[currentBallIndex];
    if (loaded && loaded->GetDataType() == BubbleType::Color && !board->HasColor(loaded->GetColor()))
        loaded->SetColor(Replacement(*board, board->GetNearestColorCluster()));
    // With one ball in the queue this is the loaded ball again.
    BaseBubble* carried = storeBalls[static_cast<std::size_t>(carryBallIndex())];
    if (carried && carried->GetDataType() == BubbleType::Color && !board->HasColor(carried->GetColor()))
        carried->SetColor(Replacement(*board, board->GetAnotherNearestColorCluster()));
    // Runs after the recolouring, because the carry name is made from the ball's new colour.
    FixCarryBallAnim();
}

void CannonController::FixCarryBallAnim() {
    // Without a second ball the old name must go, or StorageToCharacter could play an earlier
    // ball's animation.
    if (storeBalls.size() < 2 || !storeBalls[1]) {
        carryBallName.clear();
        return;
    }
    carryBallName = CarryName(*storeBalls[1]);
}

}  // namespace hexpop
