#pragma once
// The cannon at the bottom of the board: the queue of balls waiting to be shot, the hand-over from
// the storage through the character to the muzzle, aiming, firing, the colour of every new ball, the
// guide lines in step with the aim, and the settle-and-decide wait after each shot.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "board/BubbleColor.h"
#include "board/BubbleType.h"
#include "bubbles/AnimatedEntity.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "platform/Scheduler.h"

namespace hexpop {

class BaseBubble;
class BaseCharacter;
class Game;
class GuideLinerController;

class CannonController : public AnimatedEntity {
public:
    /// The scene's cannon; set on creation, cleared when that cannon goes.
    static inline CannonController* Instance = nullptr;

    CannonController();
    ~CannonController() override;

    // Flow.
    void SetUpGame(Game* game);
    void SetUpStats();
    void LockShoot(bool flag) { canShoot = !flag; }
    bool IsAvailable() const { return !isSwitching && !isPending; }
    void HideOnWin();
    void removeAllBallFromStoreCannon();
    void setStoreToFront();

    // The queue.
    /// Tops the queue up from the balls left and loads the cannon.
    void PrepareBall();
    BaseBubble* SpawnBallAtStorage(BubbleType type, BubbleColor color);
    Vec3 GetStoragePos();
    void CharacterToCannon();
    void CharacterToCannonImmediate();
    void StorageToCharacter();
    void FixBallColor();
    void FixCarryBallAnim();
    /// The colour a new ball takes: reachable and unlike the loaded one, else the nearest colour.
    BubbleColor ChooseNewBallColor();

    // Aiming and firing.
    void Rotate(float angle);
    /// Aims from the cannon's first child (the barrel's pivot) at a world point.
    void Rotate(Vec3 point);
    float GetRotationLimit() const;
    /// Aims from the cannon's own position at a world point and fires if allowed.
    void Shoot(Vec3 point);
    void OnMovingDone();
    void SwitchBall();
    /// A click on the switch control: switch, then the switch sound even when refused.
    void clickSwitchBall();
    void SwitchToSpecialBall(BubbleType type);
    void SwitchBallSpecial();

    // After a shot.
    void myResetShot() { ResetShot(0); }
    /// The delay is not used: the reset always waits 0.1 s.
    void ResetShot(float delay);
    void FixColorCanShoot();
    /// (Re)starts the settle-and-decide wait in `coCheckWinLose`.
    void waitCheckCheckWinLose();
    void waitBallEffectWhenNoMoreTarget();
    void checkPrepareWhenPlus3Ball() { PrepareBall(); }

    // Guide lines.
    void ResetGuideLiners();
    void setActiveGuilines(bool flag);
    void setActiveMainGuiline();
    void setActiveGuideLine0() { setActiveMainGuiline(); }
    void disableAllGuideLines() { setActiveGuilines(false); }
    void updateGuideLinePos();
    void updateGuideLineAndStoreBallPos();

    /// Colour of the loaded ball if it is a Color ball, else None.
    BubbleColor getCurrentBubbleColor() const;
    /// The loaded ball, or null.
    BaseBubble* currentBall() const;
    BaseCharacter* character() const;

    void update(float dt) override;

    // The queue. Index 0 is the loaded ball; the carry index the ball in the character's hand.
    std::vector<BaseBubble*> storeBalls;
    static constexpr int currentBallIndex = 0;
    int carryBallIndex() const { return storeBalls.size() >= 2 ? 1 : 0; }
    int pendingBallIndex() const { return static_cast<int>(storeBalls.size()) - 1; }
    int numStoreBalls = 2;
    int storagePosIndex = 1;
    float ballJumpDuration = 0.3f;
    std::string carryBallName;
    std::string nameCarryAnimBall;
    BubbleType myType = BubbleType::Color;

    // Aim and firing.
    float Angle = 0;
    float rotationLimit = 75;
    float shootingForce = 2.5f;  ///< world units per second given to a fired ball
    bool IsOnRange = true;
    bool canShoot = true;
    bool isSwitching = false;
    bool isBallTweening = false;
    bool isPrepareBallDone = false;
    bool isPending = false;
    bool IsPendingForcedDone = false;
    std::function<void()> onMovingDone;
    int shotIndex = 0;
    int checkShotIndex = 0;
    bool isRunningEffectSpecialBall = false;
    bool isPlayingGame = false;
    bool waitCamMoving = false;
    float timeCounter = 0;

    // Anchors, children of the cannon made on creation (the barrel, `Avatar`, is the first child).
    Node* BulletBase = nullptr;
    Node* Storage = nullptr;
    Node* posSecondStoreBall = nullptr;
    Node* coverBGForTut = nullptr;
    Node* canvasScore = nullptr;
    Node* frontStore = nullptr;

    std::array<GuideLinerController*, 3> guideLiners{};
    std::array<float, 3> guideLineAngles{};
    float guideStartPosOffset = 0.08f;  ///< world units from the muzzle to a line's first point

    std::function<void()> showHighLightBalls;
    std::function<void()> actionShowCover;
    std::function<void()> actionResetHighLightBalls;
    std::function<void()> actionPowerBall;

    RoutineHandle mCoResetShot;
    RoutineHandle coCheckWinLose;

    Game* game = nullptr;

private:
    /// The guide line pool's template, registered when the scene's pool lacks it.
    GuideLinerController* SpawnGuideLiner();
    /// The loaded ball's pulse: 1.1 times its scale and back, endlessly.
    void StartPulse(BaseBubble& ball);
    void StopPulse(BaseBubble& ball);
    /// The queue turns by one: the carried ball is loaded, the loaded one goes last.
    void RotateQueue();
    /// The loaded ball's jump back to the storage when it is switched out.
    void JumpLoadedBallToStorage(float height);
    /// The highlight of the first level: the loaded ball's colour stands out over a dark cover.
    void HighlightBalls(bool logStoreBalls);
    void ResetBoardSortingOrders();
    void InstallFirstLevelHooks();

public:
    /// The dark cover over the board, below the bubbles lifted to order 8.
    void ShowTutorialCover();
    /// Lifts one bubble above the cover (or back to the board's order).
    static void LiftBubble(BaseBubble& bubble, bool lifted);

private:
    Routine warpWait();
    Routine resetShot();
    Routine checkWinLose();
    Routine noMoreTargetWait();
};

}  // namespace hexpop
