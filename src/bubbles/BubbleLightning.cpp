/*
 * Runs a strike in two phases: a trigger marks the bubble as spent and raises the board's counter,
 * then the end of the shake destroys the bubble and clears its row. OnHit and activeExplode are
 * the two triggers and share Shake and StrikeRow. Whichever comes first lowers IsHanging, which
 * shuts out the other.
 */
#include "bubbles/BubbleLightning.h"

#include "bubbles/BubbleScene.h"
#include "bubbles/KindRules.h"
#include "gameplay/BubbleController.h"
#include "services/GameSfxController.h"

namespace hexpop {
namespace {

// Ten loops of 0.05 s give the half second before the strike.
constexpr float kStrikeShakeSeconds = 0.05f;
constexpr float kStrikeShakeStrength = 15;
constexpr int kStrikeShakeLoops = 10;

}  // namespace

BubbleLightning::BubbleLightning(std::string name) : BaseBubble(std::move(name)) {}

void BubbleLightning::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    SetType(BubbleType::Lightning);
}

void BubbleLightning::Shake(std::function<void()> then) {
    KindRules::ShakePicture(*this, kStrikeShakeSeconds, kStrikeShakeStrength, kStrikeShakeLoops,
                            std::move(then));
}

void BubbleLightning::StrikeRow(int row) {
    BubbleController* board = BubbleScene::Board();
    if (!board) return;
    board->DestroyClusterHorizontal(row);
    // Balances the increment made by the trigger, so each raise of the counter needs one
    // StrikeRow.
    board->LightningDelayDecCounter();
}

void BubbleLightning::activeExplode(bool) {
    BubbleController* board = BubbleScene::Board();
    if (!IsHanging || !board) return;
    // Lowered before the shake starts, so an area effect or a ball arriving during that half
    // second cannot set off a second strike.
    IsHanging = false;
    ++board->_counter;
    // The row is copied now because the closure uses it after the bubble has been destroyed.
    const int row = static_cast<int>(data.MatrixPosition.x);
    Shake([this, row] {
        OnExplodeEffect();
        KindRules::Destroy(this);
        StrikeRow(row);
    });
}

void BubbleLightning::OnHit(BaseBubble* hitTarget) {
    BubbleController* board = BubbleScene::Board();
    // Only a shot ball or bullet sets it off; anything else leaves it hanging.
    if (!hitTarget || !IsHanging || !board || !KindRules::IsShotKind(hitTarget)) return;
    IsHanging = false;
    // The ball is removed before the shake, so it does not wait on the board for the strike.
    KindRules::Destroy(hitTarget);
    // Counted from the start, so the cannon cannot re-arm (or the level end) while the strike is due.
    ++board->_counter;
    const int row = static_cast<int>(data.MatrixPosition.x);
    Shake([this, row] {
        KindRules::Destroy(this);
        OnExplodeEffect();
        StrikeRow(row);
    });
}

void BubbleLightning::OnExplodeEffect() {
    BaseBubble::OnExplodeEffect();
    // The bolt takes its height from the bubble but has x at 0, so it lies the same way whichever
    // column the bubble was in.
    if (Node* bolt = SpawnEffect(kEffectTemplate))
        bolt->setLocalPosition({0, localPosition().y, localPosition().z});
    KindRules::PlayClip(&GameSfxController::SfxLightning);
}

}  // namespace hexpop
