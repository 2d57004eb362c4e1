#pragma once
// The pool templates of the targets, the multi-cell creatures and the fairy bubble, with what they spawn:
// the bird, the flying fairy and the creatures' burst effects.
#include <memory>

#include "board/BubbleType.h"

namespace hexpop {

class BaseBubble;
class ObjectPool;

namespace CreatureTemplates {

/// A new entity of a target, creature or fairy kind with its pictures; null for any other kind.
std::unique_ptr<BaseBubble> Create(BubbleType type);
/// Registers the bird, the flying fairy and the creatures' effects in `pool`.
void Register(ObjectPool& pool);

}  // namespace CreatureTemplates
}  // namespace hexpop
