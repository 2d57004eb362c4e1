/*
 * Counts cracks in hitCount and blocks further ones through isHitting until a scheduled routine
 * lowers that flag. SetUpData puts the count, the flag and the timer back to their start, so each
 * set-up begins with the intact picture.
 */
#include "bubbles/BubbleGlass.h"

#include "board/ExplosionType.h"
#include "bubbles/BubbleScene.h"
#include "bubbles/ObstacleRules.h"
#include "platform/Log.h"
#include "services/GameSfxController.h"

namespace hexpop {

BubbleGlass::BubbleGlass(std::string name) : BaseBubble(std::move(name)) {}

void BubbleGlass::SetUpData(BaseBubbleData newData, bool) {
    BaseBubble::SetUpData(std::move(newData), true);
    Explosions.emplace_back(ExplosionType::Blank);
    SetType(BubbleType::Glass);
    willGiveScore = false;
    hitLimit = 2;
    hitCount = 0;
    isHitting = false;
    coolDown_.stop();
    ObstacleRules::ShowStage(*this, hitSprites, hitCount);
}

void BubbleGlass::OnExploded() {
    log::info("hit count " + std::to_string(hitCount));
    // With hitLimit 2, a first burst takes the count from 0 to 1, bursts during the cool-down
    // return here, and a later one reaches 2 and destroys the glass.
    if (!IsHanging || isHitting) return;
    ++hitCount;
    isHitting = true;
    if (Scheduler* routines = BubbleScene::Routines(); routines && isActive()) {
        coolDown_.stop();
        coolDown_ = routines->delay(
            this, kCrackCoolDown, [this] { isHitting = false; }, "GlassCoolDown");
    } else {
        // With no routine to lower the flag later, it is lowered now; otherwise the glass would
        // refuse every further crack.
        isHitting = false;
    }
    ObstacleRules::ShowStage(*this, hitSprites, hitCount);
    ObstacleRules::Play(&GameSfxController::SfxBrickCracks);
    if (hitCount >= hitLimit) BubbleScene::DestroyBubble(this);
}

}  // namespace hexpop
