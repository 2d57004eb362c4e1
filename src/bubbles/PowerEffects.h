#pragma once
// The pool templates and particle presets of the power bubbles' effects: the lightning's bolt, the
// bomb's cell markers and fireball, and the fire's climbing blade.
namespace hexpop {

class ObjectPool;

namespace PowerEffects {

/// The fireball's and the blade's flames; run after the shared explosion presets, which it recolours.
void RegisterPresets();
void RegisterTemplates(ObjectPool& pool);

}  // namespace PowerEffects
}  // namespace hexpop
