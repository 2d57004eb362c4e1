/*
 * Forwards what happens to this cell to the creature in bbJellyDino, which the creature itself
 * sets when it gathers its cells. Hits and area effects both go through bbJellyDinoDestroyAllCell,
 * while Kill removes this one cell without telling the creature.
 */
#include "bubbles/BubbleJellySupport.h"

#include "bubbles/BubbleJellyDino.h"
#include "bubbles/BubbleScene.h"
#include "gameplay/BubbleController.h"
#include "services/GameSfxController.h"

namespace hexpop {

BubbleJellySupport::BubbleJellySupport(std::string name) : BaseBubble(std::move(name)) {}

void BubbleJellySupport::SetUpData(BaseBubbleData newData, bool) {
    BaseBubble::SetUpData(std::move(newData), true);
    willGiveScore = false;
    // Transparent rather than inactive: the cell has to stay on the board and receive hits.
    if (Avatar) Avatar->setAlpha(0);
    SetType(BubbleType::JellyDinoSupport);
}

void BubbleJellySupport::OnHit(BaseBubble* hitTarget) {
    if (!hitTarget || !IsHanging || hitTarget->GetDataType() < BubbleType::Color) return;
    if (BubbleController* board = BubbleScene::Board())
        board->DestroyBubble(hitTarget, true, true, false, 0, 1, nullptr);
    // Called after the ball is destroyed. The creature's isHit flag absorbs repeats, so hits on
    // two cells of one body burst it once.
    bbJellyDinoDestroyAllCell();
}

void BubbleJellySupport::EffectSpring(Vec2 dir) {
    if (bbJellyDino) bbJellyDino->EffectSpring(dir);
}

void BubbleJellySupport::Kill(bool, float, float, Node*, bool byChecking) {
    if (!BeginKill()) return;
    dropByChecking = byChecking;
    if (Avatar) Avatar->setActive(false);
    // Bubbles that hung from this cell may have come loose. When the kill is part of a connection
    // check, that check is already dealing with them.
    if (BubbleController* board = BubbleScene::Board(); board && !dropByChecking)
        board->CheckBubbleConnections(GetMatrixPos());
    if (onShotEffects) {
        onShotEffects->stop();
        onShotEffects->setActive(false);
    }
    // No animation has to finish, so the cell is recycled at once; that also clears its link to
    // the creature.
    RecycleSelf();
}

void BubbleJellySupport::RecycleSelf() {
    // A reused cell must not forward hits to the creature of its earlier life.
    bbJellyDino = nullptr;
    BaseBubble::RecycleSelf();
}

void BubbleJellySupport::activeExplode(bool) {
    bbJellyDinoDestroyAllCell();
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxJellyDino);
}

void BubbleJellySupport::bbJellyDinoDestroyAllCell() {
    if (bbJellyDino) {
        bbJellyDino->destroyAllCellSupport();
        return;
    }
    // A cell that no creature took in (a level without the creature) just goes.
    if (BubbleController* board = BubbleScene::Board())
        board->DestroyBubble(this, true, true, false, 0, 1, nullptr);
}

}  // namespace hexpop
