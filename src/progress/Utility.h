#pragma once
// Small shared geometry of the game's aiming.
#include "platform/Math.h"

namespace hexpop::Utility {

/// The rotation in degrees that turns "straight up" towards `to` seen from `from`:
/// 0 up, positive counter-clockwise (up-left), negative clockwise (up-right), ±180 straight down.
float GetAngleBetweenPos(Vec2 from, Vec2 to);

}  // namespace hexpop::Utility
