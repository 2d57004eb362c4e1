#pragma once
// The pool templates of the obstacle kinds, with their pictures and countdown numbers, and of the
// effects only they spawn.
#include <memory>

#include "board/BubbleType.h"

namespace hexpop {

class BaseBubble;
class ObjectPool;

namespace ObstacleFactory {

/// A new obstacle entity of that kind; null for a kind that is not an obstacle.
std::unique_ptr<BaseBubble> Create(BubbleType type);
/// Registers the obstacles' own effects ("effect_metal") in `pool`.
void RegisterEffects(ObjectPool& pool);

}  // namespace ObstacleFactory
}  // namespace hexpop
