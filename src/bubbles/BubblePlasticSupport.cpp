/*
 * Stands in for one cell of a plastic creature and passes hits, area effects and springs on to it
 * through bbPlastic. That link is set by the creature when it gathers its cells; without it a hit
 * destroys just this cell.
 */
#include "bubbles/BubblePlasticSupport.h"

#include "bubbles/BubblePlastic.h"
#include "bubbles/BubbleScene.h"
#include "gameplay/BubbleController.h"

namespace hexpop {

BubblePlasticSupport::BubblePlasticSupport(std::string name) : BaseBubble(std::move(name)) {}

void BubblePlasticSupport::SetUpData(BaseBubbleData newData, bool) {
    // Always passes true, whatever the caller asked for.
    BaseBubble::SetUpData(std::move(newData), true);
    willGiveScore = false;
    if (Avatar) Avatar->setAlpha(0);
    SetType(BubbleType::PlasticSupport);
}

void BubblePlasticSupport::OnHit(BaseBubble* hitTarget) {
    if (!hitTarget || !IsHanging || hitTarget->GetDataType() < BubbleType::Color) return;
    if (BubbleController* board = BubbleScene::Board())
        board->DestroyBubble(hitTarget, true, true, false, 0, 1, nullptr);
    HitCreature();
}

void BubblePlasticSupport::HitCreature() {
    // The creature decides whether the hit counts, so this cell does not destroy itself here.
    if (bbPlastic) {
        bbPlastic->destroyAllCellSupport();
        return;
    }
    if (BubbleController* board = BubbleScene::Board())
        board->DestroyBubble(this, true, true, false, 0, 1, nullptr);
}

void BubblePlasticSupport::EffectSpring(Vec2 dir) {
    if (bbPlastic) bbPlastic->EffectSpring(dir);
}

// Does not tell the creature; it finds out through its ownership test.
void BubblePlasticSupport::Kill(bool, float, float, Node*, bool byChecking) {
    if (!BeginKill()) return;
    dropByChecking = byChecking;
    if (Avatar) Avatar->setActive(false);
    if (BubbleController* board = BubbleScene::Board(); board && !dropByChecking)
        board->CheckBubbleConnections(GetMatrixPos());
    if (onShotEffects) {
        onShotEffects->stop();
        onShotEffects->setActive(false);
    }
    RecycleSelf();
}

void BubblePlasticSupport::RecycleSelf() {
    // Cleared before the base recycles the cell, so the former creature no longer owns it when it
    // is used again.
    bbPlastic = nullptr;
    BaseBubble::RecycleSelf();
}

void BubblePlasticSupport::activeExplode(bool) {
    HitCreature();
}

}  // namespace hexpop
