/*
 * Turns a struck fairy bubble into flying fairies. OnHit destroys the shot and then this bubble,
 * plays the burst, and FreeAllFairy launches pooled fairies from the bubble's position, each with
 * its own target from the board's list. The cannon is reset last.
 */
#include "bubbles/BubbleFairy.h"

#include <algorithm>
#include <cmath>

#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/FairyFly.h"
#include "gameplay/BubbleController.h"
#include "platform/ObjectPool.h"
#include "platform/Random.h"
#include "services/GameSfxController.h"
#include "shooter/CannonController.h"

namespace hexpop {
namespace {

constexpr float kLaunchSpeed = 0.45f;  // world units per second
constexpr int kLaunchDirections = 36;  // every 10 degrees

}  // namespace

BubbleFairy::BubbleFairy(std::string name)
    : BaseBubble(std::move(name)), fairyTemplate(FairyFly::kTemplate) {}

void BubbleFairy::SetUpData(BaseBubbleData newData, bool willReplaceExplosion) {
    BaseBubble::SetUpData(std::move(newData), willReplaceExplosion);
    // OnExplodeEffect hides the picture, so a reused bubble has to show it again.
    if (Avatar) Avatar->setActive(true);
    Explosions.emplace_back(ExplosionType::Blank);
    SetType(BubbleType::Fairy);
}

void BubbleFairy::OnHit(BaseBubble* hitTarget) {
    if (!hitTarget || !IsHanging) return;
    // Cleared before anything is destroyed, so a further hit arriving meanwhile returns at the
    // check above and frees no second group.
    IsHanging = false;
    BubbleController* board = BubbleScene::Board();
    if (board) board->DestroyBubble(hitTarget, true, true, false, 0, 1, nullptr);
    if (hitTarget->GetDataType() < BubbleType::Color) return;
    if (board) board->DestroyBubble(this, true, true, false, 0, 1, nullptr);
    OnExplodeEffect();
    FreeAllFairy();
    if (CannonController* cannon = BubbleScene::Cannon()) cannon->myResetShot();
}

void BubbleFairy::OnExplodeEffect() {
    if (Avatar) Avatar->setActive(false);
    BaseBubble::OnExplodeEffect();
    if (const GameSfxController* sfx = BubbleScene::Sfx()) BubbleScene::PlaySfx(sfx->SfxFairy);
}

void BubbleFairy::FreeAllFairy() {
    BubbleController* board = BubbleScene::Board();
    ObjectPool* pool = BubbleScene::Pool();
    if (!board || !pool || !parent()) return;
    // With 2 bubbles listed, 2 fairies fly. With none, the loop does not run, so no index is drawn
    // from an empty list.
    const int n = std::min(kMaxFairies, static_cast<int>(board->bubblesList.size()));
    Random& random = Random::game();
    for (int i = 0; i < n; ++i) {
        auto* fairy = pool->spawn<FairyFly>(fairyTemplate, position(), parent());
        if (!fairy) return;
        fairy->setLocalRotation(0);
        // The draw gives 0 to 35, so angles run from 0 to 350 degrees; a 9 means 90 degrees,
        // straight along y at 0.45.
        const float angle = 10.0f * static_cast<float>(random.range(0, kLaunchDirections)) * kDegToRad;
        fairy->velocity = Vec2{std::cos(angle), std::sin(angle)} * kLaunchSpeed;
        // Draws are independent, so two fairies may pick the same bubble.
        const int pick = random.range(0, static_cast<int>(board->bubblesList.size()));
        fairy->flyToTarget(board->bubblesList[static_cast<std::size_t>(pick)]);
    }
}

}  // namespace hexpop
