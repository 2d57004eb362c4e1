#include "bubbles/BubbleCloud.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleJailDino.h"
#include "bubbles/BubbleNormalColor.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/CountdownPulse.h"
#include "bubbles/ObstacleRules.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "platform/Random.h"
#include "platform/tween/TweenManager.h"
#include "services/GameSfxController.h"

namespace hexpop {
namespace {

/// What a cloud takes as a lost target: a target, a colour target (a colour bubble on the board, told
/// by its template name) and a jail creature (a brick on the board).
bool IsTarget(const BaseBubble& bubble) {
    return bubble.GetDataType() == BubbleType::Target ||
           bubble.name().find("ColorTarget") != std::string::npos ||
           dynamic_cast<const BubbleJailDino*>(&bubble) != nullptr;
}

void LoseLevel() {
    GameController* flow = BubbleScene::Flow();
    if (!flow || !BubbleScene::IsPlaying()) return;
    flow->willShowSaveMe = false;
    flow->EndGame(GameState::Lose);
}

}  // namespace

BubbleCloud::BubbleCloud(std::string name) : BaseBubble(std::move(name)) {}

void BubbleCloud::SetUpData(BaseBubbleData newData, bool) {
    BaseBubble::SetUpData(std::move(newData), true);
    Explosions.emplace_back(ExplosionType::Brick);
    SetType(BubbleType::Cloud);
    countDownValue = kCountDownStart;
    if (textMesh) textMesh->setActive(true);
    CountdownPulse::Show(textMesh, countDownValue);
}

void BubbleCloud::RecycleSelf() {
    if (BubbleController* board = BubbleScene::Board()) ListExtension::Remove(board->listCloudBalls, this);
    BaseBubble::RecycleSelf();
}

void BubbleCloud::decCountDown() {
    if (!textMesh || !textMesh->activeSelf() || !IsHanging) return;
    --countDownValue;
    CountdownPulse::Show(textMesh, countDownValue);
    if (countDownValue <= 0) {
        genNewBubbleCloud();
        countDownValue = kCountDownStart;
        CountdownPulse::Show(textMesh, countDownValue);
        textMesh->setActive(false);
        ObstacleRules::Play(&GameSfxController::SfxChangeMagic);
    }
    // The warning of a lost target keeps the picture to itself.
    if (!lossPulse_.isActive()) CountdownPulse::Pulse(*this, pulse_);
}

void BubbleCloud::resetCountDownValue() {
    countDownValue = kCountDownStart + 1;
    if (textMesh) textMesh->setActive(true);
    CountdownPulse::Show(textMesh, countDownValue);
}

void BubbleCloud::genNewBubbleCloud() {
    BubbleController* board = BubbleScene::Board();
    if (!board || !board->Matrix) return;
    const Vec2 own = GetMatrixPos();
    BubbleList below;
    for (BaseBubble* n : board->Matrix->GetNeighbors(own, 1))
        if (n->GetMatrixPos().x > own.x && n->GetDataType() != BubbleType::Cloud) below.push_back(n);
    if (below.empty()) return;

    BaseBubble* chosen =
        below[static_cast<std::size_t>(Random::game().range(0, static_cast<int>(below.size())))];
    const Vec2 cell = chosen->GetMatrixPos();
    const bool targetLost = IsTarget(*chosen);
    if (targetLost)
        board->DestroyBubble2WithoutCheckTarget(chosen);
    else
        board->DestroyBubble2(chosen);

    auto* cloud = dynamic_cast<BubbleCloud*>(board->SpawnBubbleOfType(BubbleType::Cloud, false));
    if (!cloud) return;
    board->ArrangeBubbleCell(cloud, cell.x, cell.y, true);
    board->listCloudBalls.push_back(cloud);
    cloud->resetCountDownValue();
    if (targetLost) cloud->PulseLoss();

    // A ball hanging beside the new cloud keeps its place: its pending hang and orphan guard stop.
    for (BaseBubble* n : board->Matrix->GetNeighbors(cell, 1))
        if (auto* colour = dynamic_cast<BubbleNormalColor*>(n)) colour->StopTimedSequences();
}

void BubbleCloud::PulseLoss() {
    if (TweenManager* tweens = BubbleScene::Tweens(); tweens && Avatar && isActive()) {
        lossPulse_ = tweens->scale(*Avatar, InitAvatarScale * kLossPulseScale, kLossPulseSeconds)
                         .loops(kLossPulseLoops, LoopType::Yoyo);
    }
    // The loss is the board's, not the cloud's: it comes when the pulse ends even if this cloud has
    // dropped or burst meanwhile.
    Scheduler* routines = BubbleScene::Routines();
    BubbleController* board = BubbleScene::Board();
    if (!routines || !board) {
        LoseLevel();
        return;
    }
    routines->delay(board, kLossPulseSeconds * kLossPulseLoops, LoseLevel, "CloudTookTarget");
}

}  // namespace hexpop
