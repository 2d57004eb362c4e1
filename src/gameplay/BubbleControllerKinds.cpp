// The kind operations the board calls, each reached through the class that declares it. A bubble of
// another class reports false, and the caller falls back to its plain destroy. The kinds that go off by
// themselves (the power bubbles and the multi-cell creatures) act through the base entity's virtual
// `activeExplode`.
#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleBombH.h"
#include "bubbles/BubbleCloud.h"
#include "bubbles/BubbleGlass.h"
#include "bubbles/BubbleIceColor.h"
#include "bubbles/BubbleIceMagic.h"
#include "bubbles/BubbleJellyDino.h"
#include "bubbles/BubbleMagicBrick.h"
#include "bubbles/BubbleMine.h"
#include "bubbles/BubblePlastic.h"
#include "bubbles/BubblePlusColor.h"
#include "bubbles/BubbleSkull.h"
#include "bubbles/BubbleVineColor.h"
#include "bubbles/BubbleWarp.h"
#include "gameplay/BubbleController.h"

namespace hexpop {

// Gives the warp its colour at once, where WarpRecolor goes through the fading variant. SetUpLevel
// uses this one while placing tiles, before the opening camera move.
void BubbleController::WarpSetRandomColor(BaseBubble& bubble) {
    if (auto* warp = dynamic_cast<BubbleWarp*>(&bubble)) warp->setRandomColor();
}

// The fading counterpart of WarpSetRandomColor, which changeColorAllWarpBalls applies to the whole
// warp list.
void BubbleController::WarpRecolor(BaseBubble& bubble) {
    if (auto* warp = dynamic_cast<BubbleWarp*>(&bubble)) warp->setRandomColor_WithFadeIOEffect();
}

// The two casts are tested independently, and a bubble of neither class is left alone. SetUpLevel
// calls this in its second pass, once the tiles have been placed in the matrix.
void BubbleController::GatherCellSupport(BaseBubble& bubble) {
    if (auto* jelly = dynamic_cast<BubbleJellyDino*>(&bubble)) jelly->getAllCellSupport();
    if (auto* plastic = dynamic_cast<BubblePlastic*>(&bubble)) plastic->getAllCellSupport();
}

// The result says whether the cast matched, not what the explosion did. ClusterPop reads false as
// "not handled" and then destroys the bubble itself, so returning true for a bubble that was not
// exploded would leave it hanging.
bool BubbleController::ExplodeIce(BaseBubble& bubble, bool explodes, bool dropByChecking, float delay) {
    auto* ice = dynamic_cast<BubbleIceColor*>(&bubble);
    if (ice) ice->explodeIce(explodes, true, dropByChecking, delay, 1, nullptr);
    return ice != nullptr;
}

bool BubbleController::ExplodeVine(BaseBubble& bubble, bool explodes, bool dropByChecking, float delay) {
    auto* vine = dynamic_cast<BubbleVineColor*>(&bubble);
    if (vine) vine->explodeVine(explodes, true, dropByChecking, delay, 1, nullptr);
    return vine != nullptr;
}

bool BubbleController::ActionWhenCombo(BaseBubble& bubble, bool explodes, bool dropByChecking, float delay) {
    auto* plus = dynamic_cast<BubblePlusColor*>(&bubble);
    if (plus) plus->actionWhenCombo(explodes, true, dropByChecking, delay, 1, nullptr);
    return plus != nullptr;
}

bool BubbleController::ExplodeCloudMagic(BaseBubble& bubble, bool explodes, bool dropByChecking,
                                         float delay) {
    auto* brick = dynamic_cast<BubbleMagicBrick*>(&bubble);
    if (brick) brick->explodeCloudMagic(explodes, true, dropByChecking, delay, 1, nullptr);
    return brick != nullptr;
}

// There is no class check here and the result is always true, so the caller must already have
// chosen a kind that goes off by itself.
bool BubbleController::CreatureExplode(BaseBubble& bubble) {
    bubble.activeExplode(false);
    return true;
}

// Needs the cast because this activeExplode takes the cell to explode at, unlike the virtual one
// reached through the base class.
bool BubbleController::BombExplodeAtCell(BaseBubble& bubble, Vec2 cell) {
    auto* bomb = dynamic_cast<BubbleBombH*>(&bubble);
    if (bomb) bomb->activeExplode(cell, false);
    return bomb != nullptr;
}

void BubbleController::ActiveExplode(BaseBubble& bubble) {
    bubble.activeExplode(false);
}

// ClusterPop calls this for each bubble next to a popped member, passing the popped member's
// colour. Ice and skull bubbles receive that colour, while glass reacts the same way to any
// colour.
void BubbleController::NeighbourOfPop(BaseBubble& neighbour, BubbleColor color) {
    if (auto* iceMagic = dynamic_cast<BubbleIceMagic*>(&neighbour)) iceMagic->activeNewColorBall(color);
    if (auto* skull = dynamic_cast<BubbleSkull*>(&neighbour)) skull->activeNewMinusBall(color);
    if (auto* glass = dynamic_cast<BubbleGlass*>(&neighbour)) glass->OnExploded();
}

void BubbleController::CloudDecCountDown(BaseBubble& bubble) {
    if (auto* cloud = dynamic_cast<BubbleCloud*>(&bubble)) cloud->decCountDown();
}

void BubbleController::MineDecCountDown(BaseBubble& bubble) {
    if (auto* mine = dynamic_cast<BubbleMine*>(&bubble)) mine->decCountDown();
}

// The list holds plain pointers, so null entries and bubbles that are no longer active are passed
// over.
void BubbleController::changeColorAllWarpBalls() {
    for (BaseBubble* warp : listWarpBalls)
        if (warp && warp->isActive()) WarpRecolor(*warp);
}

}  // namespace hexpop
