/*
 * Keeps the cells of one creature in listCellSupport and treats them as a single body.
 * getAllCellSupport collects them and links each jelly support back to this anchor, so a hit on a
 * support ends in the same destroyAllCellSupport as a hit on the anchor. Kill then runs for the
 * anchor: it lets the cells go, checks what has come loose, and sends off the bird. RecycleSelf
 * cuts the links again.
 */
#include "bubbles/BubbleJellyDino.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleJellySupport.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/CreatureArt.h"
#include "bubbles/CreatureCells.h"
#include "bubbles/FallingBall.h"
#include "bubbles/TargetRelease.h"
#include "gameplay/BubbleController.h"
#include "services/GameSfxController.h"

namespace hexpop {
namespace {

void PlayJellyClip() {
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxJellyDino);
}

}  // namespace

BubbleJellyDino::BubbleJellyDino(std::string name) : BaseBubble(std::move(name)) {}

void BubbleJellyDino::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    willGiveScore = false;
    listCellSupport.clear();
    // Lowered for each new life; while it is up, destroyAllCellSupport does nothing.
    isHit = false;
    SetType(BubbleType::JellyDino);
}

// The list holds plain pointers, and a cell may have left the board since it was gathered. A jelly
// support therefore counts as owned while it hangs and still points back here; one recycled
// meanwhile has lost that link.
bool BubbleJellyDino::Owns(const BaseBubble& support) const {
    const auto* jelly = dynamic_cast<const BubbleJellySupport*>(&support);
    // A cell of another kind that the 3-cell form took in is its own until it goes.
    if (!jelly) return support.IsHanging && !support.isKilled;
    return jelly->bbJellyDino == this && jelly->IsHanging;
}

void BubbleJellyDino::getAllCellSupport() {
    listCellSupport.clear();
    // The result tells whether the 7-cell form was found. It selects the offset and which of the
    // two bodies is shown, so the two are not visible together.
    const bool seven =
        CreatureCells::Gather(*this, BubbleType::JellyDinoSupport, listCellSupport, [this](BaseBubble& b) {
            if (auto* support = dynamic_cast<BubbleJellySupport*>(&b)) support->bbJellyDino = this;
        });
    pos0Avatar = CreatureCells::PictureOffset(seven);
    if (bb7) bb7->setActive(seven);
    if (bb3) bb3->setActive(!seven);
    for (SpriteNode* form : {bb7, bb3})
        if (form) form->setLocalPosition(pos0Avatar);
}

void BubbleJellyDino::OnHit(BaseBubble* hitTarget) {
    if (!hitTarget || hitTarget->GetDataType() < BubbleType::Color) return;
    // The ball goes before the body bursts, and it goes even if the creature is already being
    // destroyed.
    if (BubbleController* board = BubbleScene::Board())
        board->DestroyBubble(hitTarget, true, true, false, 0, 1, nullptr);
    destroyAllCellSupport();
    PlayJellyClip();
}

void BubbleJellyDino::destroyAllCellSupport() {
    if (isHit || isKilled) return;
    // Raised before the cells are destroyed, so a call that comes back here through one of them
    // returns at once instead of starting a second round.
    isHit = true;
    CreatureCells::DestroyAll(*this, listCellSupport,
                              [this](const BaseBubble& support) { return Owns(support); });
}

void BubbleJellyDino::activeExplode(bool) {
    destroyAllCellSupport();
    PlayJellyClip();
}

void BubbleJellyDino::EffectSpring(Vec2 dir) {
    if (isActive()) StartSpring(dir);
}

void BubbleJellyDino::createFallingBall() {
    // The 3-cell body is the fallback, also when there is no 7-cell node.
    SpriteNode* shown = bb7 && bb7->activeSelf() ? bb7 : bb3;
    if (FallingBall* ball = SpawnFallingBall(); ball && shown)
        CreatureCells::ShowOnFallingBall(*ball, *shown);
}

void BubbleJellyDino::Kill(bool exploded, float, float, Node*, bool byChecking) {
    if (!BeginKill()) return;
    if (Collider) Collider->setEnabled(false);
    dropByChecking = byChecking;
    const SpriteNode* shown = bb7 && bb7->activeSelf() ? bb7 : bb3;
    // Taken from the visible body, which is offset from the anchor, so the bird starts where the
    // player sees the creature. It is read before the picture is hidden and the cells are
    // released.
    const Vec3 birdAt = shown ? shown->position() : position();
    if (Avatar) Avatar->setActive(false);
    // The cells must go before the connection check below, or they could still hold up bubbles
    // that hung from the body.
    CreatureCells::ReleaseCells(listCellSupport, [this](const BaseBubble& support) { return Owns(support); });
    BubbleController* board = BubbleScene::Board();
    // A kill that itself comes from a connection check skips this, so the check does not start
    // another one from within.
    if (!dropByChecking && board) board->CheckBubbleConnections(GetMatrixPos());
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxTargetBall);
    if (onShotEffects) {
        onShotEffects->stop();
        onShotEffects->setActive(false);
    }
    // A burst body leaves nothing to fall; a creature that was cut loose shows both a falling body
    // and a bird.
    if (!exploded) createFallingBall();
    TargetBird* bird = TargetRelease::SpawnBird(birdAt, CreatureArt::DefaultSkin);
    // Raised before the bird sets off, so the flight is counted from its start.
    if (board) ++board->_counter;
    TargetRelease::movingBird(*this, bird);
}

void BubbleJellyDino::RecycleSelf() {
    for (BaseBubble* b : listCellSupport)
        if (auto* support = dynamic_cast<BubbleJellySupport*>(b); support && support->bbJellyDino == this)
            support->bbJellyDino = nullptr;
    listCellSupport.clear();
    BaseBubble::RecycleSelf();
}

}  // namespace hexpop
