// The kind operations the board calls, each reached through the class that declares it. A bubble of
// another class reports false, and the caller falls back to its plain destroy.
#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"

namespace hexpop {

void BubbleController::WarpSetRandomColor(BaseBubble&) {}

void BubbleController::WarpRecolor(BaseBubble&) {}

void BubbleController::GatherCellSupport(BaseBubble&) {}

bool BubbleController::ExplodeIce(BaseBubble&, bool, bool, float) {
    return false;
}

bool BubbleController::ExplodeVine(BaseBubble&, bool, bool, float) {
    return false;
}

bool BubbleController::ActionWhenCombo(BaseBubble&, bool, bool, float) {
    return false;
}

bool BubbleController::ExplodeCloudMagic(BaseBubble&, bool, bool, float) {
    return false;
}

bool BubbleController::CreatureExplode(BaseBubble&) {
    return false;
}

bool BubbleController::BombExplodeAtCell(BaseBubble&, Vec2) {
    return false;
}

void BubbleController::ActiveExplode(BaseBubble& bubble) {
    bubble.activeExplode(false);
}

void BubbleController::NeighbourOfPop(BaseBubble&, BubbleColor) {}

void BubbleController::CloudDecCountDown(BaseBubble&) {}

void BubbleController::MineDecCountDown(BaseBubble&) {}

void BubbleController::changeColorAllWarpBalls() {
    for (BaseBubble* warp : listWarpBalls)
        if (warp && warp->isActive()) WarpRecolor(*warp);
}

}  // namespace hexpop
