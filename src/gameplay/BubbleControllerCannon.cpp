// What the board tells the cannon: which colours a shot can still reach, the praise of a big shot, and
// the counting of burst bubbles towards the power bar.
#include <algorithm>
#include <cmath>

#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Units.h"
#include "screens/GameHud.h"
#include "services/GameSfxController.h"
#include "services/SoundController.h"
#include "services/UISfxController.h"
#include "shooter/CannonController.h"

namespace hexpop {
namespace {

// With 100 steps of 0.03 world units, the march accepts only goals less than 3 world units from
// the muzzle.
constexpr float kMarchStep = units::worldToDesign(0.03f);
constexpr int kMarchSteps = 100;
// Steps 1 to 21 are not tested for obstacles. The first probe sits 21 steps, or 0.63 world units,
// from the muzzle, so bubbles overlapped only before that point do not block.
constexpr int kFirstProbedStep = 22;

void SortLowestFirst(std::vector<NullConnectBall>& cells) {
    std::stable_sort(cells.begin(), cells.end());
}

}  // namespace

// Walks a point towards the cell and gives up at the first blocking bubble. Without a cannon or a
// board container the answer is false.
bool BubbleController::checkCanMoveToCanonBall(const NullConnectBall& target) {
    CannonController* cannon = CannonController::Instance;
    if (!cannon || !spawnField) return false;
    const Node* muzzle = cannon->BulletBase ? cannon->BulletBase : cannon;
    const Vec3 start = muzzle->position();
    // The cell position is local to the board container, so it must be in world space before it is
    // compared with the muzzle.
    const Vec3 goal = spawnField->localToWorld(target.pos);
    Vec2 point{start.x, start.y};
    const Vec2 end{goal.x, goal.y};
    const PhysicsWorld& physics = Engine::current()->physics();
    const float radius = units::worldToDesign(radiusBall);
    for (int step = 1; step <= kMarchSteps; ++step) {
        const Vec2 toGoal = end - point;
        const float remaining = std::sqrt(toGoal.x * toGoal.x + toGoal.y * toGoal.y);
        // Arrival is tested before the probe and before the division below, so the last stretch is
        // not probed and `remaining` is never zero when it divides.
        if (remaining < kMarchStep) return true;
        if (step >= kFirstProbedStep) {
            for (Node* node : physics.overlapCircle(point, radius, layerMask)) {
                const auto* bubble = dynamic_cast<const BaseBubble*>(node);
                if (!bubble) continue;
                const BubbleType kind = bubble->GetDataType();
                // A bubble of any kind but these two blocks the march; nodes that are not bubbles
                // were skipped above.
                if (kind != BubbleType::Target && kind != BubbleType::Bubble) return false;
            }
        }
        point = point + toGoal * (kMarchStep / remaining);
    }
    return false;
}

// Rebuilds both member lists from scratch, so nothing from an earlier call survives; without a
// matrix both stay empty. The sort order matters to getColorCanShoot, which takes the first cell
// that suits it.
void BubbleController::CollectReachable() {
    list.clear();
    listCanShot.clear();
    if (!Matrix) return;
    Engine::current()->physics().syncTransforms();
    list = Matrix->getAllPosNullAndConnectWithBubble(topBorder);
    SortLowestFirst(list);
    for (const NullConnectBall& cell : list)
        if (checkCanMoveToCanonBall(cell)) listCanShot.push_back(cell);
    SortLowestFirst(listCanShot);
}

// If the reachable cells are red, red, blue in sorted order and `current` is red, the result is
// blue. A random reachable cell decides when `current` is null or every cell has its colour.
BubbleColor BubbleController::getColorCanShoot(const BaseBubble* current) {
    CollectReachable();
    if (listCanShot.empty()) return BubbleColor::None;
    if (current) {
        for (const NullConnectBall& cell : listCanShot)
            if (cell.color != current->GetColor()) return cell.color;
    }
    // The pick is used as an index, so this relies on the upper bound being exclusive; the empty
    // list has already returned.
    const int pick = Random::game().range(0, static_cast<int>(listCanShot.size()));
    return listCanShot[static_cast<std::size_t>(pick)].color;
}

// The lists are refreshed even when `current` is null and the answer is false.
bool BubbleController::checkColorCanShoot(const BaseBubble* current) {
    CollectReachable();
    if (!current) return false;
    return std::any_of(listCanShot.begin(), listCanShot.end(),
                       [current](const NullConnectBall& cell) { return cell.color == current->GetColor(); });
}

// Below six bubbles it returns before the reset at the end, so the per-shot counts keep their
// values.
void BubbleController::checkEffectWithTotalBallDestroyedPerShot() {
    const int destroyed = totalBallDestroyedPerShot;
    if (destroyed < 6) return;
    if (SoundController::Instance && UISfxController::Instance) {
        const auto& voices = UISfxController::Instance->SfxVoiceVictory;
        if (!voices.empty())
            SoundController::Instance->PlaySingle(
                voices[static_cast<std::size_t>(Random::game().range(0, static_cast<int>(voices.size())))]);
    }
    if (GameController* flow = GameController::instance) {
        // The highest threshold reached wins: 12 bubbles give text effect 1, and 20 give confetti
        // instead of text.
        if (destroyed >= 20)
            flow->showConfettiEffect();
        else if (destroyed >= 15)
            flow->showTextEffect(2);
        else if (destroyed >= 10)
            flow->showTextEffect(1);
        else
            flow->showTextEffect(0);
    }
    // The reset happens even when the sound or game controller is absent.
    totalBallDestroyedPerShot = 0;
    totalBallDestroyedPerShotForCheckPowerFillSound = 0;
}

void BubbleController::incTotalBallDestroyed() {
    if (actIncTotalBallDestroyed)
        actIncTotalBallDestroyed();
    else
        incTotalBallDestroyedCounts();
}

void BubbleController::incTotalBallDestroyedCounts() {
    ++totalBallDestroyed;
    ++totalBallDestroyedPerShot;
    ++totalBallDestroyedPerShotForCheckPowerFillSound;
}

void BubbleController::incTotalBallDestroyedWithMonkey() {
    incTotalBallDestroyedCounts();
    GameController* flow = GameController::instance;
    // No game controller counts as a total of zero, so the return below also protects the later
    // use of `flow`.
    const int total = flow ? flow->totalBallInLevel : 0;
    if (total <= 0) return;
    const int d = totalBallDestroyed;
    // Integer division makes this fire a little before the bar is full: with 50 bubbles it matches
    // at 16, while the bar reaches 1 at 17. The equality keeps the sound to that one count.
    if (d == total / 3) {
        if (!GameController::isAvailablePowerBall && SoundController::Instance && GameSfxController::Instance)
            SoundController::Instance->PlaySingle(GameSfxController::Instance->SfxPowerUpFull);
        GameController::isAvailablePowerBall = true;
    }
    float x = static_cast<float>(d) * 3.0f / static_cast<float>(total);
    GameHud* hud = flow->gameUI;
    // Once full, each further burst comes through here again and repeats the effect and the
    // cannon's action; only the bar value is capped.
    if (x >= 1) {
        if (hud) hud->showEffectFullPowerMonkey();
        if (CannonController::Instance && CannonController::Instance->actionPowerBall)
            CannonController::Instance->actionPowerBall();
        x = 1;
    }
    if (hud) hud->UpdateCombo(x);
}

}  // namespace hexpop
