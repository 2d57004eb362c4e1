#pragma once
// A player that plays through the player's own inputs: it presses, drags and lifts on the aiming pad
// in design-space screen points and clicks the switch control, and reads only what the player sees
// (the board's bubbles, the loaded and the next ball, whether the cannon is ready). Whoever runs the
// game calls `update()` once per frame, from the engine's input hook.
//
// One shot per armed cannon: wait until the cannon is armed and the board has settled, ask the
// strategy, switch first if it says so (and decide again), press at the aim point, drag, lift; then
// wait until the shot has been resolved. A refused shot is retried the next frame; no wait lasts
// longer than `maxFramesPerWait`. A full power bar's offer is taken before deciding; the bag only
// when allowed, and then only when the strategy finds its ball worth more than the colour shot.
#include <memory>
#include <optional>

#include "ai/ShotPredictor.h"
#include "ai/Strategy.h"
#include "platform/Math.h"

namespace hexpop {

class Autoplayer {
public:
    struct Stats {
        int decisions = 0;
        int shots = 0;        ///< shots the cannon took
        int switches = 0;     ///< clicks on the switch control
        int refused = 0;      ///< lifts that fired nothing
        int stalls = 0;       ///< waits cut short by the frame cap
        int offersTaken = 0;  ///< taps on the full power bar
        int bagBalls = 0;     ///< balls taken from the bag
    };

    explicit Autoplayer(std::unique_ptr<Strategy> strategy);

    void update();

    /// Whether the cannon takes a shot now: game running, a ball at the muzzle, nothing moving
    /// between the storage and the cannon, firing allowed.
    static bool IsArmed();
    /// Whether the board is at rest: no effect running, nothing falling, the camera still, and the
    /// cannon's post-shot wait over.
    static bool IsSettled();
    /// What the player sees now; empty without a running game scene.
    static std::optional<BotView> Look();
    /// The point of the aiming pad (design units) whose aim is `angle`, as far from the cannon as
    /// the pad allows; empty when no point of the pad gives that aim.
    static std::optional<Vec2> PadPointFor(float angle);
    /// The angle the cannon takes for the pad point of `angle`.
    static std::optional<float> ReachableAngle(float angle);

    const Stats& stats() const { return stats_; }
    /// Waiting for the cannon to be armed: no aim held and no shot of its own being resolved.
    bool waiting() const { return phase_ == Phase::WaitArmed; }
    Strategy& strategy() { return *strategy_; }
    /// The last shot's aim and its prediction.
    float lastAngle() const { return lastAngle_; }
    const std::optional<ShotPath>& lastPrediction() const { return lastPrediction_; }

    /// Whether the bot may take balls from the bag (it always takes the full power bar's offer).
    bool useBag = false;
    int holdFrames = 2;  ///< frames between the press and the lift, so the guide line follows the aim
    int maxFramesPerWait = 1200;

private:
    enum class Phase { WaitArmed, Holding, Resolving };

    void Enter(Phase phase);
    void Decide();
    /// Taps the full power bar, or takes the strategy's pick from the bag; true when a ball is coming.
    bool TakePowerBall(const BotView& view);
    void Release();

    std::unique_ptr<Strategy> strategy_;
    Stats stats_;
    Phase phase_ = Phase::WaitArmed;
    int frames_ = 0;
    Vec2 point_;
    int shotIndexBefore_ = 0;
    bool switchedThisBall_ = false;
    bool sawReset_ = false;
    float lastAngle_ = 0;
    float plannedAngle_ = 0;
    std::optional<ShotPath> lastPrediction_;
};

}  // namespace hexpop
