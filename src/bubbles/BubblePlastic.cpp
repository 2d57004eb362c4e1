/*
 * Runs one creature spread over several board cells. getAllCellSupport must link the supports and
 * choose the 3-cell or 7-cell body before hits can show the right damage. Hits on the anchor, and
 * area effects through activeExplode, meet in destroyAllCellSupport, which cracks the body first
 * and breaks it on the next counted hit. Kill then frees the cells, and RecycleSelf cuts the
 * links.
 */
#include "bubbles/BubblePlastic.h"

#include "board/ExplosionType.h"
#include "bubbles/BubblePlasticSupport.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/CreatureCells.h"
#include "bubbles/FallingBall.h"
#include "gameplay/BubbleController.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"
#include "services/GameSfxController.h"
#include "shooter/CannonController.h"

namespace hexpop {
namespace {

constexpr const char* kPieces = "PlasticPieceExp";  // the pieces a hit knocks off each cell

}  // namespace

BubblePlastic::BubblePlastic(std::string name) : BaseBubble(std::move(name)) {}

void BubblePlastic::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    willGiveScore = false;
    listCellSupport.clear();
    Explosions.emplace_back(ExplosionType::Blank);
    hitCount = 0;
    isHit = false;
    if (currentSpriteRenderer && !hitSprites.empty()) currentSpriteRenderer->setArtKey(hitSprites[0]);
    SetType(BubbleType::Plastic);
}

// A support counts only while it hangs and still points to this creature, so one that was recycled
// and reused elsewhere is left out. Any other listed bubble counts while it hangs and is not
// killed.
bool BubblePlastic::Owns(const BaseBubble& support) const {
    const auto* plastic = dynamic_cast<const BubblePlasticSupport*>(&support);
    if (!plastic) return support.IsHanging && !support.isKilled;
    return plastic->bbPlastic == this && plastic->IsHanging;
}

void BubblePlastic::getAllCellSupport() {
    listCellSupport.clear();
    // Gather fills the list and reports whether the 7-cell form was found; the callback gives each
    // support its way back here, which its own hits need.
    const bool seven =
        CreatureCells::Gather(*this, BubbleType::PlasticSupport, listCellSupport, [this](BaseBubble& b) {
            if (auto* support = dynamic_cast<BubblePlasticSupport*>(&b)) support->bbPlastic = this;
        });
    pos0Avatar = CreatureCells::PictureOffset(seven);
    currentSpriteRenderer = seven ? bb7 : bb3;
    hitSprites = seven ? hitBigSprites : hitTriangleSprites;
    if (bb7) bb7->setActive(seven);
    if (bb3) bb3->setActive(!seven);
    for (SpriteNode* form : {bb7, bb3})
        if (form) form->setLocalPosition(pos0Avatar);
    if (currentSpriteRenderer && !hitSprites.empty()) currentSpriteRenderer->setArtKey(hitSprites[0]);
}

void BubblePlastic::OnHit(BaseBubble* hitTarget) {
    if (!hitTarget || hitTarget->GetDataType() < BubbleType::Color) return;
    if (BubbleController* board = BubbleScene::Board())
        board->DestroyBubble(hitTarget, true, true, false, 0, 1, nullptr);
    destroyAllCellSupport();
}

// The flag makes a ball that touches several cells count once. A hit at 0 s gives hitCount 1 and
// shows hitSprites[1], one at 0.2 s is ignored, and one at 0.4 s gives 2 and breaks all owned
// cells.
void BubblePlastic::destroyAllCellSupport() {
    if (isHit) return;
    isHit = true;
    if (!isActive()) return;
    if (Scheduler* routines = BubbleScene::Routines()) {
        cooldown_.stop();
        cooldown_ = routines->delay(
            this, kHitCooldown, [this] { isHit = false; }, "PlasticCooldown");
    }
    ++hitCount;
    log::info("hit count " + std::to_string(hitCount));
    // Pieces are spawned before the cells are destroyed, while the supports still have their
    // owner, parent and position.
    if (ObjectPool* pool = BubbleScene::Pool())
        for (BaseBubble* s : listCellSupport)
            if (Owns(*s) && s->parent()) pool->spawn(kPieces, s->position(), s->parent());
    if (hitCount > 1) {
        CreatureCells::DestroyAll(*this, listCellSupport,
                                  [this](const BaseBubble& support) { return Owns(support); });
    } else if (currentSpriteRenderer && hitCount < static_cast<int>(hitSprites.size())) {
        currentSpriteRenderer->setArtKey(hitSprites[static_cast<std::size_t>(hitCount)]);
    }
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->myResetShot();
}

void BubblePlastic::activeExplode(bool) {
    destroyAllCellSupport();
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxJellyDino);
}

void BubblePlastic::EffectSpring(Vec2 dir) {
    if (isActive()) StartSpring(dir);
}

void BubblePlastic::createFallingBall() {
    if (FallingBall* ball = SpawnFallingBall(); ball && currentSpriteRenderer)
        CreatureCells::ShowOnFallingBall(*ball, *currentSpriteRenderer);
}

// BeginKill lets only the first call through. The cooldown stops so that it cannot clear isHit in
// a later use, and the cells are released before the connection check, so the board is examined
// without them. A falling picture appears only when the creature drops rather than bursts, and
// must be made before recycling.
void BubblePlastic::Kill(bool exploded, float, float, Node*, bool byChecking) {
    if (!BeginKill()) return;
    cooldown_.stop();
    if (Collider) Collider->setEnabled(false);
    dropByChecking = byChecking;
    if (Avatar) Avatar->setActive(false);
    CreatureCells::ReleaseCells(listCellSupport, [this](const BaseBubble& support) { return Owns(support); });
    if (BubbleController* board = BubbleScene::Board(); board && !dropByChecking)
        board->CheckBubbleConnections(GetMatrixPos());
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxTargetBall);
    if (onShotEffects) {
        onShotEffects->stop();
        onShotEffects->setActive(false);
    }
    if (!exploded) createFallingBall();
    RecycleSelf();
}

void BubblePlastic::RecycleSelf() {
    // Only links that still point here are cut, so a support that has another owner keeps it; this
    // needs the list, which is cleared afterwards.
    for (BaseBubble* b : listCellSupport)
        if (auto* support = dynamic_cast<BubblePlasticSupport*>(b); support && support->bbPlastic == this)
            support->bbPlastic = nullptr;
    listCellSupport.clear();
    BaseBubble::RecycleSelf();
}

}  // namespace hexpop
