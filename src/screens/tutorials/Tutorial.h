#pragma once
// What the game's lessons show at this moment, for whoever plays through the player's inputs.
#include <optional>

#include "platform/Math.h"

namespace hexpop::Tutorial {

/// A lesson is guiding the player's hand: the aiming pad is off.
bool Showing();
/// Where a tap moves the lesson on (design units), once the lesson takes taps.
std::optional<Vec2> TapPoint();

}  // namespace hexpop::Tutorial
