/*
 * Plays a particle preset for a set time and then hands the node to the pool. Switching the effect
 * on starts a delayed call to OnFinished, which recycles either recycleObject or the effect
 * itself. The tint helpers work on a copy of a system's settings and set it back whole.
 */
#include "bubbles/EffectCallback.h"

#include "bubbles/BubbleScene.h"
#include "platform/ObjectPool.h"

namespace hexpop {

EffectCallback::EffectCallback(std::string name, const std::string& preset, float delay)
    : ParticleEmitterNode(std::move(name)), selfRecycleDelay(delay) {
    usePreset(preset);
}

void EffectCallback::onEnable() {
    ParticleEmitterNode::onEnable();
    Scheduler* routines = BubbleScene::Routines();
    // With a delay of zero or less no timer starts, so the effect stays on until something else
    // recycles it.
    if (selfRecycleDelay <= 0 || !routines) return;
    // A pooled effect can be switched on again, and a timer left from its last use would end the
    // new run early.
    finish_.stop();
    finish_ = routines->delay(
        this, selfRecycleDelay, [this] { OnFinished(); }, "OnFinished");
}

void EffectCallback::OnFinished() {
    Node* target = recycleObject ? recycleObject : this;
    ObjectPool* pool = BubbleScene::Pool();
    if (pool && pool->owns(target)) pool->recycle(target);
}

void TintParticleSystem(Node& node, Color tint) {
    auto* system = dynamic_cast<ParticleEmitterNode*>(&node);
    if (!system) return;
    ParticleSettings settings = system->settings();
    settings.startColor = tint.withAlpha(settings.startColor.a);
    settings.endColor = tint.withAlpha(settings.endColor.a);
    system->setSettings(std::move(settings));
}

void TintParticles(Node& effect, Color tint, bool self) {
    if (self) TintParticleSystem(effect, tint);
    // Only direct children are tinted; deeper descendants keep their colours.
    for (const auto& child : effect.children())
        TintParticleSystem(*child, tint);
}

}  // namespace hexpop
