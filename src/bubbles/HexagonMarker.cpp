/*
 * Flashes a hexagon picture once and returns its marker to the pool. PlayAnim resets the picture,
 * starts the tweens and sets a timer that calls Recycle, so the same marker can be played again
 * after reuse.
 */
#include "bubbles/HexagonMarker.h"

#include <string>

#include "bubbles/BubbleScene.h"
#include "bubbles/PowerArt.h"
#include "platform/Log.h"
#include "platform/ObjectPool.h"
#include "platform/tween/TweenManager.h"

namespace hexpop {

HexagonMarker::HexagonMarker(std::string name) : Node(std::move(name)) {
    setDrawOrder(15);
    hexagon = createChild<SpriteNode>("Hexagon", PowerArt::BlastHexagon, Vec2{64, 64});
}

void HexagonMarker::PlayAnim(std::string_view anim) {
    if (anim != "fadeOutHexagon") {
        log::warning("HexagonMarker: no animation " + std::string(anim));
        Recycle();
        return;
    }
    hexagon->setLocalScale(0.6f);
    hexagon->setAlpha(1);
    if (TweenManager* tweens = BubbleScene::Tweens()) {
        // Tweens from an earlier run would fight the new ones over scale and alpha.
        tweens->kill(*hexagon);
        tweens->scale(*hexagon, 1.05f, 0.12f).ease(Ease::OutBack);
        // The fade starts at 0.15 s and takes 0.3 s, so it ends just as the 0.45 s timer recycles
        // the marker.
        tweens->fade(*hexagon, 0, kSeconds - 0.15f).delay(0.15f).ease(Ease::InQuad);
    }
    Scheduler* routines = BubbleScene::Routines();
    if (!routines) return;
    recycle_.stop();
    recycle_ = routines->delay(
        this, kSeconds, [this] { Recycle(); }, "fadeOutHexagon");
}

void HexagonMarker::Recycle() {
    ObjectPool* pool = BubbleScene::Pool();
    if (pool && pool->owns(this)) pool->recycle(this);
}

}  // namespace hexpop
