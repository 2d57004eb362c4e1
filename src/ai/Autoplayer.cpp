/*
 * Plays the game by sending pointer events and button clicks, one step per update, in a cycle of
 * three phases: wait until cannon and board are ready, hold the aim, then watch the shot resolve.
 * For each decision Look gathers the live controllers' state into a BotView, the strategy answers
 * with a swap or an angle, and PadPointFor turns the angle into a point on the touch pad. The
 * press made in Decide stays down until Release lifts it and learns from the cannon's shot index
 * whether a ball was fired. The phases share one frame counter, which Enter resets and which
 * bounds the waits.
 */
#include "ai/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/BubbleMatrixControllerHelper.h"
#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Units.h"
#include "platform/render/InputEvent.h"
#include "progress/Utility.h"
#include "screens/GameHud.h"
#include "screens/tutorials/Tutorial.h"
#include "shooter/CannonController.h"
#include "shooter/PowerBar.h"
#include "shooter/TouchPad.h"

namespace hexpop {
namespace {

/// How far into the pad's extent the aim point goes: short of its edge, so it is surely inside.
constexpr float kPadReach = 0.99f;

bool GameRunning() {
    return GameController::instance && GameController::instance->isGameRunning;
}

// Null while there is no controller or HUD, which TakePowerBall takes as nothing to use.
PowerBar* Bar() {
    GameController* flow = GameController::instance;
    return flow && flow->gameUI ? flow->gameUI->powerBar() : nullptr;
}

/// The barrel's pivot, from which a pad point gives the aim (the cannon's first child).
Vec2 Pivot(const CannonController& cannon) {
    const Node* pivot = cannon.childCount() > 0 ? cannon.child(0) : &cannon;
    return pivot->position().xy();
}

/// A tap on the screen at a design point, through the scene's own input path (the HUD first).
void TapScreen(Vec2 design) {
    Scene* scene = Engine::current() ? Engine::current()->scenes().current() : nullptr;
    if (!scene) return;
    // The whole tap is delivered within one call, in the order move, down, up, and the button
    // counts as pressed in the down event alone.
    for (InputType type : {InputType::PointerMove, InputType::PointerDown, InputType::PointerUp}) {
        InputEvent event;
        event.type = type;
        event.pointer = 1;
        event.design = design;
        event.pressed = type == InputType::PointerDown;
        scene->handleInput(event);
    }
}

// Goes straight to the pad, past the scene's input path. Press, drags and release carry the same
// pointer number, so they form one gesture.
void Feed(InputType type, Vec2 design, bool pressed) {
    InputEvent event;
    event.type = type;
    event.pointer = 1;
    event.design = design;
    event.pressed = pressed;
    TouchPad::Instance->HandleInput(event);
}

/// The pad's design point → scene position map is affine (the camera's transform); its inverse.
struct PadFrame {
    // The images of (0, 0), (1, 0) and (0, 1) fix the map completely: world = origin + ex * x + ey
    // * y.
    Vec2 origin, ex, ey;
    static PadFrame Of(const TouchPad& pad) {
        const Vec2 o = pad.ToWorld({0, 0}).xy();
        return {o, pad.ToWorld({1, 0}).xy() - o, pad.ToWorld({0, 1}).xy() - o};
    }
    Vec2 ToDesign(Vec2 world) const {
        // Solves that equation for x and y by Cramer's rule. With origin (0, 0), ex (0.01, 0) and
        // ey (0, 0.01), the world point (3, 5) has det 0.0001 and gives (300, 500).
        const float det = ex.x * ey.y - ex.y * ey.x;
        // A map that flattens the plane has no inverse; the zero point is returned instead of
        // dividing by almost nothing.
        if (std::fabs(det) < 1e-12f) return {};
        const Vec2 d = world - origin;
        return {(d.x * ey.y - d.y * ey.x) / det, (ex.x * d.y - ex.y * d.x) / det};
    }
};

/// The first row whose bubbles hang below the anchor line (the rows above it the cannon's colour
/// choice does not see).
int FirstRowBelow(const BubbleController& board, const BoardSnapshot& snapshot) {
    const float line = board.AnchorLineWorldY();
    for (int r = std::max(snapshot.AnchorRow(), 0); r < snapshot.Rows(); ++r) {
        const Vec3 local =
            BubbleMatrixControllerHelper::PositionForCell({static_cast<float>(r), 0.f}, board.Geometry());
        // The cell in column 0 stands for its whole row. Without a spawn field the local height is
        // compared with the line as it is.
        const float y = board.spawnField ? board.spawnField->localToWorld(local).y : local.y;
        if (y <= line) return r;
    }
    // No row is below the line, so the answer is one past the last row.
    return snapshot.Rows();
}

}  // namespace

Autoplayer::Autoplayer(std::unique_ptr<Strategy> strategy) : strategy_(std::move(strategy)) {}

// Concerns the cannon alone: a ball is loaded, and no switch, preparation, pending action or
// special effect is under way. IsSettled covers the board and the aftermath of a shot, and a
// decision needs both.
bool Autoplayer::IsArmed() {
    const CannonController* cannon = CannonController::Instance;
    if (!GameRunning() || !cannon || !TouchPad::Instance) return false;
    return cannon->currentBall() && !cannon->isSwitching && cannon->isPrepareBallDone && cannon->canShoot &&
           !cannon->isPending && cannon->checkShotIndex == cannon->shotIndex &&
           !cannon->isRunningEffectSpecialBall;
}

bool Autoplayer::IsSettled() {
    const CannonController* cannon = CannonController::Instance;
    const BubbleController* board = BubbleController::Instance;
    if (!cannon || !board) return false;
    return board->_counter == 0 && board->numBubbleFalling == 0 && !board->isMoving &&
           !cannon->waitCamMoving && !cannon->mCoResetShot.running() && !cannon->coCheckWinLose.running();
}

// Works in design coordinates, where the pad is an upright rectangle: the aim ray from the pivot
// is clipped to it and a point near the far end is chosen. Empty when the ray misses the pad.
std::optional<Vec2> Autoplayer::PadPointFor(float angle) {
    const CannonController* cannon = CannonController::Instance;
    const TouchPad* pad = TouchPad::Instance;
    if (!cannon || !pad) return std::nullopt;
    const PadFrame frame = PadFrame::Of(*pad);
    const Vec2 pivotWorld = Pivot(*cannon);
    const float a = angle * kDegToRad;
    const Vec2 p0 = frame.ToDesign(pivotWorld);
    // Angle 0 points straight up and positive angles lean left: 90 gives (-1, 0). Normalizing
    // removes the factor 100, so enter and leave below are distances in design units.
    const Vec2 d = (frame.ToDesign(pivotWorld + Vec2{-std::sin(a), std::cos(a)} * 100) - p0).normalized();
    // The ray's stretch inside the pad's rectangle.
    float enter = 0, leave = 1e9f;
    // Narrows the stretch to the part between two parallel edges. From 200 with direction 0.5 and
    // edges 0 and 1000, the crossings are at -400 and 1600; enter stays at 0, since nothing behind
    // the pivot counts.
    auto slab = [&](float from, float dir, float lo, float hi) {
        // A ray parallel to the edges never crosses them, so it is either between them all along
        // or never.
        if (std::fabs(dir) < 1e-9f) return from >= lo && from <= hi;
        float t0 = (lo - from) / dir, t1 = (hi - from) / dir;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        return true;
    };
    if (!slab(p0.x, d.x, 0, units::kDesignWidth) || !slab(p0.y, d.y, TouchPad::kBottom, TouchPad::kTop))
        return std::nullopt;
    if (leave <= enter) return std::nullopt;
    // With enter 100 and leave 500 the point lies 100 + 0.99 * 400 = 496 along the ray.
    const Vec2 point = p0 + d * (enter + kPadReach * (leave - enter));
    if (!pad->Contains(point)) return std::nullopt;
    return point;
}

// Goes from the angle to the pad point and back, so the result is the angle the cannon would take
// from that point, within its rotation limit.
std::optional<float> Autoplayer::ReachableAngle(float angle) {
    const CannonController* cannon = CannonController::Instance;
    const std::optional<Vec2> point = PadPointFor(angle);
    if (!cannon || !point) return std::nullopt;
    float taken = Utility::GetAngleBetweenPos(Pivot(*cannon), TouchPad::Instance->ToWorld(*point).xy());
    const float limit = cannon->GetRotationLimit();
    // Keeps the side of the aim: with a limit of 75, -80 becomes -75.
    if (std::fabs(taken) > limit) taken = std::copysign(limit, taken);
    return taken;
}

std::optional<BotView> Autoplayer::Look() {
    const CannonController* cannon = CannonController::Instance;
    const BubbleController* board = BubbleController::Instance;
    const GameController* flow = GameController::instance;
    if (!cannon || !board || !board->Matrix || !flow || !flow->hasGame()) return std::nullopt;
    std::optional<ShotPredictor> predictor = ShotPredictor::ForScene();
    if (!predictor) return std::nullopt;

    BotView view;
    view.board = BoardSnapshot::Capture(*board->Matrix);
    // Must come before predictOver is called below, because the predictor keeps a copy of the
    // board as it is then.
    view.board.SetVisibleRow(FirstRowBelow(*board, view.board));
    if (const BaseBubble* loaded = cannon->currentBall()) {
        view.loadedType = loaded->GetDataType();
        view.loaded = loaded->GetColor();
    }
    const auto carry = static_cast<std::size_t>(cannon->carryBallIndex());
    // The next ball is reported only when the cannon stores at least two and the carried slot is
    // filled.
    if (cannon->storeBalls.size() >= 2 && cannon->storeBalls[carry]) {
        view.hasNext = true;
        view.nextType = cannon->storeBalls[carry]->GetDataType();
        view.next = cannon->storeBalls[carry]->GetColor();
    }
    view.rotationLimit = cannon->GetRotationLimit();
    auto& game = const_cast<GameController*>(flow)->Game();
    view.ballsLeft = game.CurrentBallCount;
    view.targetsLeft = game.TargetBallCount;
    // Reads the live cannon and pad whenever it is called, unlike the predictions, which work on a
    // captured board.
    view.reachable = [](float angle) { return ReachableAngle(angle); };
    // Obstacles are computed once per board and then used for every angle tried on it. A strategy
    // can pass in a changed snapshot to predict a shot on a board that does not exist yet.
    view.predictOver = [p = *predictor](const BoardSnapshot& board) -> std::function<ShotPath(float)> {
        return [p, board, obstacles = p.Obstacles(board)](float angle) {
            return p.Predict(angle, board, obstacles);
        };
    };
    view.predict = view.predictOver(view.board);
    return view;
}

void Autoplayer::Enter(Phase phase) {
    phase_ = phase;
    frames_ = 0;
}

void Autoplayer::update() {
    ++frames_;
    // Entering the phase anew on every such frame keeps the counter at 0, so time outside a
    // running game is not counted as a stall.
    if (!GameRunning() || !TouchPad::Instance || !CannonController::Instance) {
        if (phase_ == Phase::Holding) Feed(InputType::PointerUp, point_, false);
        Enter(Phase::WaitArmed);
        return;
    }
    switch (phase_) {
        case Phase::WaitArmed:
            // A lesson on screen is answered as the player would: by a tap where it points.
            if (Tutorial::Showing()) {
                if (std::optional<Vec2> tap = Tutorial::TapPoint()) TapScreen(*tap);
                break;
            }
            if (IsArmed() && IsSettled()) {
                Decide();
            } else if (frames_ > maxFramesPerWait) {
                // The phase stays the same and the count starts over, so a long wait adds a stall
                // each time the limit is passed.
                ++stats_.stalls;
                frames_ = 0;
            }
            break;
        case Phase::Holding:
            // The drag is repeated on each held frame. With holdFrames 3 the release comes in the
            // third update after the press, following its move.
            Feed(InputType::PointerMove, point_, true);
            if (frames_ >= holdFrames) Release();
            break;
        case Phase::Resolving: {
            const CannonController* cannon = CannonController::Instance;
            // Just after the release the board can still look settled because the shot's follow-up
            // has not started. The turn therefore ends only once one of these two coroutines has
            // been seen running.
            if (cannon->mCoResetShot.running() || cannon->coCheckWinLose.running()) sawReset_ = true;
            if (sawReset_ && IsSettled()) {
                Enter(Phase::WaitArmed);
            } else if (frames_ > maxFramesPerWait) {
                // A shot that never resolves is given up here, so the player cannot hang in this
                // phase.
                ++stats_.stalls;
                Enter(Phase::WaitArmed);
            }
            break;
        }
    }
}

void Autoplayer::Decide() {
    std::optional<BotView> view = Look();
    // The phase is unchanged, so the next update tries again.
    if (!view) return;
    // One switch per ball. The flag is cleared only by a fired shot, so the strategy cannot swap
    // back and forth without end.
    view->maySwitch = !switchedThisBall_;
    if (TakePowerBall(*view)) return;
    ++stats_.decisions;
    const Decision decision = strategy_->Decide(*view);
    if (decision.swap && view->maySwitch && view->hasNext) {
        CannonController::Instance->clickSwitchBall();
        ++stats_.switches;
        switchedThisBall_ = true;
        frames_ = 0;
        // Nothing is fired yet: once the cannon is armed again, a new decision is made with the
        // other ball loaded.
        return;
    }
    const std::optional<Vec2> point = PadPointFor(decision.angle);
    if (!point) return;
    point_ = *point;
    // The prediction is made for the angle the pad will really give, which can differ from the one
    // asked for.
    plannedAngle_ = ReachableAngle(decision.angle).value_or(decision.angle);
    lastPrediction_ = view->predict(plannedAngle_);
    log::debug("autoplayer: ball " + std::to_string(static_cast<int>(view->loaded)) + " next " +
               std::to_string(static_cast<int>(view->next)) + " aim " + std::to_string(plannedAngle_) +
               " rests " + std::to_string(lastPrediction_->cell.row) + "," +
               std::to_string(lastPrediction_->cell.column) + " value " + std::to_string(decision.score) +
               " bubbles " + std::to_string(view->board.Count()));
    // Recorded before the press, so that Release can tell a fired shot from a refused one.
    shotIndexBefore_ = CannonController::Instance->shotIndex;
    // The pointer comes onto the pad, presses, and drags in place so the aim shows.
    Feed(InputType::PointerMove, point_, false);
    Feed(InputType::PointerDown, point_, true);
    Enter(Phase::Holding);
}

// True means that something was clicked and the current view is out of date, so Decide stops and a
// later update looks again.
bool Autoplayer::TakePowerBall(const BotView& view) {
    PowerBar* bar = Bar();
    if (!bar) return false;
    // An offer is taken whatever useBag says, and before the bag is considered.
    if (bar->canTakeOffer()) {
        bar->clickPowerBallOfMonkey();
        ++stats_.offersTaken;
        frames_ = 0;
        return true;
    }
    if (!useBag || !bar->canUseBag() || bar->lockClickBooster) return false;
    // The bag is weighed against the shot the strategy would make with the loaded ball. This extra
    // decision is not counted in the statistics.
    const std::optional<BubbleType> pick = strategy_->PickFromBag(view, strategy_->Decide(view));
    if (!pick) return false;
    if (!bar->menuOpen()) bar->clickBagOfMonkey();
    bar->clickMenuBall(*pick);
    ++stats_.bagBalls;
    frames_ = 0;
    return true;
}

void Autoplayer::Release() {
    Feed(InputType::PointerUp, point_, false);
    // The index has to change during the release event itself; if it has not, the shot counts as
    // refused.
    if (CannonController::Instance->shotIndex != shotIndexBefore_) {
        ++stats_.shots;
        lastAngle_ = plannedAngle_;
        switchedThisBall_ = false;
        // Cleared for each shot, so a reset seen after an earlier one cannot end this wait too
        // soon.
        sawReset_ = false;
        Enter(Phase::Resolving);
    } else {
        // switchedThisBall_ is left as it is, since the same ball is still to be played.
        ++stats_.refused;
        Enter(Phase::WaitArmed);
    }
}

}  // namespace hexpop
