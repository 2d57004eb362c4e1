// Shot resolution on the board side: the cluster pop, the drop of what lost its anchor, combos, the
// countdown passes and the end-of-level clear.
#include <string>

#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "platform/Engine.h"
#include "screens/GameHud.h"
#include "shooter/CannonController.h"

namespace hexpop {

// The popping runs as a routine over several frames, so the cluster is still partly on the board
// when this returns. The check for scrolling follows one second later.
void BubbleController::DestroyCluster2(const BubbleList& cluster, bool, bool) {
    Engine::current()->scheduler().start(this, ClusterPop(cluster), "DestroyCluster2");
    ScheduleMoveDownAllRow(1.0f);
}

// Takes the list by value, because the routine outlives the call that started it.
Routine BubbleController::ClusterPop(BubbleList cluster) {
    // While _counter is above zero the countdown passes and the out-of-balls check hold back, so
    // it must drop again exactly once, at the end.
    ++_counter;
    std::vector<Vec2> cells;
    for (std::size_t i = 0; i < cluster.size(); ++i) {
        BaseBubble* member = cluster[i];
        // The fired ball is never hung, and a member may already be gone: no wait for either.
        if (!member || !member->IsHanging) continue;
        const float d = clusterExplodeDelay * static_cast<float>(i);
        // Cell and colour are read before the bubble is destroyed, since the steps below still
        // need them afterwards.
        const Vec2 cell = member->GetMatrixPos();
        const BubbleColor color = member->GetColor();
        bool handled = false;
        switch (member->GetDataType()) {
            case BubbleType::ColorIce:
                handled = ExplodeIce(*member, true, false, d);
                break;
            case BubbleType::ColorVine:
                handled = ExplodeVine(*member, true, false, d);
                break;
            case BubbleType::ColorPlus:
            case BubbleType::ColorMinus:
                handled = ActionWhenCombo(*member, true, false, d);
                break;
            case BubbleType::MagicBrick:
                handled = ExplodeCloudMagic(*member, true, false, d);
                break;
            default:
                break;
        }
        if (!handled) {
            // Only plainly destroyed members note their cell for the connection check below; the
            // kinds that handled themselves are left out.
            DestroyBubble(member, true, true, true, d, 1, nullptr);
            cells.push_back(cell);
        }
        if (Matrix) {
            for (BaseBubble* neighbour : Matrix->GetNeighbors(cell, 1))
                NeighbourOfPop(*neighbour, color);
        }
        co_await wait(0.05);
    }
    // Connections are checked once the whole cluster has gone. Checking after each member would
    // judge bubbles that still hang from members about to pop.
    for (Vec2 cell : cells)
        CheckBubbleConnections(cell);
    if (CannonController::Instance) CannonController::Instance->FixColorCanShoot();
    --_counter;
}

void BubbleController::CheckBubbleConnections(Vec2 cell) {
    if (!Matrix) return;
    const BubbleList isolated = Matrix->GetIsolatedBubbles(cell);
    for (std::size_t i = 0; i < isolated.size(); ++i) {
        BaseBubble* bubble = isolated[i];
        // Each drop starts clusterExplodeDelay after the one before. The hanging test passes over
        // bubbles that an earlier destroy in this loop has already taken down.
        if (bubble && bubble->IsHanging)
            DestroyBubble(bubble, false, true, false, clusterExplodeDelay * static_cast<float>(i), 1,
                          nullptr);
    }
}

void BubbleController::activeCombo(bool flag) {
    isActiveCombo = flag;
    // Switching combos off clears the count; switching them on again while active keeps it.
    if (!flag) comboScore = 0;
}

void BubbleController::incCombo(Vec3 position) {
    if (!isActiveCombo) return;
    ++comboScore;
    GameHud* hud = GameController::instance ? GameController::instance->gameUI : nullptr;
    if (!hud) return;
    const Node* cam = camera();
    const float camY = cam ? cam->localPosition().y : 0;
    // Takes the camera's scroll out of the height and adds 60 units: a bubble at y 500 with the
    // camera at 100 shows its text at 460.
    hud->showTextEffectCombo({position.x, position.y - (camY - 60), position.z},
                             "Combo\nx" + std::to_string(comboScore));
}

void BubbleController::decCountDownCloudBalls() {
    Engine::current()->scheduler().start(this, CountDownClouds(), "decCountDownCloudBalls");
}

void BubbleController::decCountDownMineBalls() {
    Engine::current()->scheduler().start(this, CountDownMines(), "decCountDownMineBalls");
}

Routine BubbleController::CountDownClouds() {
    co_await wait(0.5);
    // Birds flying to the target counter do not hold the clouds back.
    co_await waitWhile([this] { return _counter - _counterFlyingBird > 0; });
    // The size is read again on each pass, so a list that gets shorter during a call is not read
    // past its end.
    for (std::size_t i = 0; i < listCloudBalls.size(); ++i)
        CloudDecCountDown(*listCloudBalls[i]);
}

Routine BubbleController::CountDownMines() {
    co_await wait(0.5);
    // Unlike the clouds, the mines wait for the full count, flying birds included.
    co_await waitWhile([this] { return _counter > 0; });
    for (std::size_t i = 0; i < listMineBalls.size(); ++i)
        MineDecCountDown(*listMineBalls[i]);
}

// Gives back one hold on _counter, which the caller must have taken once before calling. The reset
// of the shot comes after the release.
void BubbleController::LightningDelayDecCounter() {
    Engine::current()->scheduler().delay(
        this, 0.5,
        [this] {
            --_counter;
            if (CannonController::Instance) CannonController::Instance->myResetShot();
        },
        "LightningDelayDecCounter");
}

void BubbleController::DestroyAllTheRest() {
    Engine::current()->scheduler().delay(
        this, 0.25,
        [this] {
            // The loop ends only because DestroyBubble takes the bubble out of bubblesList before
            // it returns; a destroy that left it listed would run here forever.
            while (!bubblesList.empty())
                DestroyBubble(bubblesList.front(), false, true, true, 0, 1, nullptr);
        },
        "DestroyAllTheRest");
}

}  // namespace hexpop
