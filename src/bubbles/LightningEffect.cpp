/*
 * Animates a lightning bolt and its glow across a row and recycles the node. The constructor
 * anchors both pictures at their left edge; onEnable collapses them, queues sweep, flicker and
 * fade, and starts the return timer.
 */
#include "bubbles/LightningEffect.h"

#include "bubbles/BubbleScene.h"
#include "bubbles/PowerArt.h"
#include "platform/ObjectPool.h"
#include "platform/tween/TweenManager.h"

namespace hexpop {
namespace {

constexpr float kHeight = 56;

}  // namespace

LightningEffect::LightningEffect(std::string name) : Node(std::move(name)) {
    setDrawOrder(20);
    glow = createChild<SpriteNode>("Glow", PowerArt::LightningGlow, Vec2{kWidth, kHeight * 1.6f});
    glow->setPivot({0, 0.5f});
    // With the pivot on the left edge at -340, growing the x scale from 0 to 1 extends the picture
    // rightwards only.
    glow->setLocalPosition({-kWidth / 2, 0, 0});
    bolt = createChild<SpriteNode>("Bolt", PowerArt::LightningBolt, Vec2{kWidth, kHeight});
    bolt->setPivot({0, 0.5f});
    bolt->setLocalPosition({-kWidth / 2, 0, 0});
}

void LightningEffect::onEnable() {
    TweenManager* tweens = BubbleScene::Tweens();
    for (SpriteNode* part : {glow, bolt}) {
        part->setLocalScale(Vec2{0, 1});
        part->setAlpha(1);
        if (!tweens) continue;
        // Leftover tweens of a pooled bolt would otherwise disturb the new run.
        tweens->kill(*part);
        // The sweep, a flicker, then the fade.
        tweens->scale(*part, Vec2{1, 1}, kSweepSeconds).ease(Ease::OutQuad);
        tweens->fade(*part, 0.35f, 0.05f).delay(kSweepSeconds).loops(4, LoopType::Yoyo);
        // The last fade starts at 0.12 + 0.2 = 0.32 s and ends at 0.57 s, just inside the life of
        // 0.6 s.
        tweens->fade(*part, 0, 0.25f).delay(kSweepSeconds + 0.2f);
    }
    Scheduler* routines = BubbleScene::Routines();
    if (!routines) return;
    recycle_.stop();
    recycle_ = routines->delay(
        this, kLife,
        [this] {
            ObjectPool* pool = BubbleScene::Pool();
            if (pool && pool->owns(this)) pool->recycle(this);
        },
        "OnFinished");
}

}  // namespace hexpop
