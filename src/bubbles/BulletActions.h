#pragma once
// What every special bullet does around its own pattern: destroy itself, hand the turn back to the
// cannon, hold the board's running-effect count while its destruction goes on, and play its clip.
#include <string>

#include "services/GameSfxController.h"

namespace hexpop {

class BaseBubble;
class Node;

namespace bullet {

/// The bullet's own end: the board's full destroy with explodes and selfKill, no connection check by
/// default (the bullet never hung, so nothing hangs from its cell).
void DestroySelf(BaseBubble& bullet, bool dropByChecking = true);
/// The cannon's `myResetShot`.
void ResetShot();
/// The board's `_counter` up and down by one.
void RaiseEffects();
void LowerEffects();
/// Plays one of the game's clips, chosen by its field.
void PlaySfx(std::string GameSfxController::*clip);

}  // namespace bullet
}  // namespace hexpop

namespace hexpop::bullet {

/// Spawns the effect `name` from the pool beside `bubble`: under its parent, at its local position.
Node* SpawnBeside(const std::string& name, const BaseBubble& bubble);

}  // namespace hexpop::bullet
