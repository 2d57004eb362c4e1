#pragma once
// The pool templates of every bubble entity and of the effects bubbles spawn: each kind under its
// BubbleType name, the falling ball "AvatarBall", the explosion effects under their ExplosionType names
// and the landing splash "EggCollideGround".
#include <memory>

#include "board/BubbleType.h"

namespace hexpop {

class BaseBubble;
class Node;
class ObjectPool;

namespace BubbleFactory {

/// A new entity of that kind with its pictures, or null for BulletStart and Magic, which no level
/// spawns. Made with a physics world when an engine exists.
std::unique_ptr<BaseBubble> Create(BubbleType type);
/// A new pooled effect of that template name, or null for a name that is not an effect.
std::unique_ptr<Node> CreateEffect(const std::string& name);
/// The particle presets of the effects; safe to call more than once.
void RegisterParticlePresets();
/// Registers every template above in `pool` (and the particle presets).
void RegisterTemplates(ObjectPool& pool);

}  // namespace BubbleFactory
}  // namespace hexpop
