#pragma once
// How a freed target leaves: it stays a running effect of the board until its bird has reached the
// HUD's target counter, and only that arrival lowers the level's target count. Shared by every target
// kind and the jelly creature.
#include <string>

#include "platform/Math.h"
#include "platform/Scheduler.h"

namespace hexpop {

class BaseBubble;
class TargetBird;

namespace TargetRelease {

/// The target kill after its prologue: the picture pulses for 0.4 s, then hides; unless
/// `dropByChecking`, the board's connections are checked at the target's cell; the target's clip plays
/// (`withSound`) and a bird wearing `birdSkin` flies off. A hanging target that gives score scores at
/// once. `pulse` keeps the running pulse.
void Free(BaseBubble& target, bool exploded, bool dropByChecking, bool withSound, const std::string& birdSkin,
          RoutineHandle& pulse);

/// A bird wearing `skin` in the HUD, over the board's world position `where`; null without a pool.
TargetBird* SpawnBird(Vec3 where, const std::string& skin);

/// The bird's flight to the target counter; when it arrives the target count goes down by 1, the
/// board's running-effect count too, the bird goes and `freed` is recycled. Without a bird the arrival
/// happens at once.
void movingBird(BaseBubble& freed, TargetBird* bird);

}  // namespace TargetRelease
}  // namespace hexpop
