#pragma once
// How iron and black holes take a shot ball: it stops, is drawn into the swallower, shrinks, darkens,
// fades and vanishes. It is neither popped nor counted.
namespace hexpop {

class BaseBubble;

namespace Swallowing {

/// A shot ball still in play: not hanging, a colour ball or a rainbow bullet, its collider on.
bool CanSwallow(const BaseBubble* ball);
/// Draws `ball` into `swallower`; 0.6 s later it is back in the pool.
void Swallow(const BaseBubble& swallower, BaseBubble& ball);

}  // namespace Swallowing
}  // namespace hexpop
