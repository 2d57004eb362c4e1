#pragma once
// A short-lived pooled effect: its own particle system, optionally more in its children, and a return
// to the pool `selfRecycleDelay` seconds after it is switched on. Headless it draws nothing but keeps
// its timing.
#include <string>

#include "platform/Scheduler.h"
#include "platform/render/ParticleEmitterNode.h"

namespace hexpop {

class EffectCallback : public ParticleEmitterNode {
public:
    /// An effect of the preset `preset` (if registered) that recycles itself after `delay` seconds.
    EffectCallback(std::string name, const std::string& preset, float delay);

    /// Returns `recycleObject` to the pool.
    void OnFinished();

    Node* recycleObject = nullptr;  ///< null means this effect itself
    float selfRecycleDelay = 1;

protected:
    void onEnable() override;

private:
    RoutineHandle finish_;
};

/// Gives a particle system the red, green and blue of `tint`; its start and end alphas stay its own.
/// Nothing for a node that is not a particle system.
void TintParticleSystem(Node& node, Color tint);
/// Tints the effect's own system (with `self`) and that of each of its children.
void TintParticles(Node& effect, Color tint, bool self);

}  // namespace hexpop
