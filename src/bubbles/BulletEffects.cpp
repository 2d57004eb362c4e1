/*
 * Builds two visual helpers for bullets: a pooled hammer swing that goes back to its pool by a
 * delayed routine, and a looping particle trail hung on the bullet as a child. The pool can make
 * the swing only after RegisterTemplates has run.
 */
#include "bubbles/BulletEffects.h"

#include <memory>

#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleScene.h"
#include "platform/ObjectPool.h"
#include "platform/tween/TweenManager.h"

namespace hexpop {
namespace {

constexpr float kSwingSeconds = 0.7f;
constexpr float kRaisedDegrees = -63;
constexpr float kStruckDegrees = 24;
constexpr float kHammerFadeSeconds = 0.4f;

// Restarts the timer held in handle, so a replay postpones the return instead of leaving two
// pending. Ownership is asked when the timer fires, and an effect the pool does not own is left
// alone.
void RecycleLater(Node& effect, RoutineHandle& handle, double seconds) {
    Scheduler* routines = BubbleScene::Routines();
    if (!routines) return;
    handle.stop();
    handle = routines->delay(
        &effect, seconds,
        [&effect] {
            if (ObjectPool* pool = BubbleScene::Pool(); pool && pool->owns(&effect)) pool->recycle(&effect);
        },
        "RecycleEffect");
}

}  // namespace

HammerSwing::HammerSwing() : Node(kTemplate) {
    // The handle's end sits to the right of the bubble, so the head comes down on it.
    hammer = createChild<SpriteNode>("Hammer", "effect_hammer", Vec2{84, 84});
    hammer->setPivot({0.85f, 0.1f});
    hammer->setLocalPosition({70, -30, 0});
    hammer->setDrawOrder(20);
}

void HammerSwing::PlayAnimation(const std::string&) {
    TweenManager* tweens = BubbleScene::Tweens();
    hammer->setAlpha(1);
    hammer->setLocalRotation(kRaisedDegrees);
    if (!tweens) return;
    // A replay drops the former swing and fade first, or old and new tweens would drive the same
    // rotation and alpha.
    tweens->kill(*hammer);
    tweens->localRotate(*hammer, kStruckDegrees, kSwingSeconds).ease(Ease::InBack);
    tweens->fade(*hammer, 0, kHammerFadeSeconds).delay(kSwingSeconds);
    RecycleLater(*this, done_, kSwingSeconds + kHammerFadeSeconds);
}

namespace BulletEffects {

void AddFlightTrail(BaseBubble& bullet, Color tint) {
    ParticleSettings s;
    s.loop = true;
    s.playOnEnable = false;
    // In world space the sparks stay where they were emitted, which is what draws a trail;
    // otherwise they would travel along with the bullet.
    s.worldSpace = true;
    s.rate = 45;
    s.lifetime = {0.25f, 0.4f};
    s.speed = {20, 70};
    s.spawnRadius = 12;
    s.drag = 2;
    s.startSize = {9, 16};
    s.endSizeFactor = 0.2f;
    s.startColor = tint;
    s.endColor = tint.withAlpha(0);
    bullet.onShotEffects = bullet.createChild<ParticleEmitterNode>("FlightTrail", s);
    bullet.onShotEffects->setActive(false);
}

void RegisterTemplates(ObjectPool& pool) {
    pool.registerTemplate(HammerSwing::kTemplate, [] { return std::make_unique<HammerSwing>(); });
}

}  // namespace BulletEffects
}  // namespace hexpop
