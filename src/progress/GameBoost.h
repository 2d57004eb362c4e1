#pragma once
// The boosts a player can take into a game; chosen on the level-info popup, applied at game start.

namespace hexpop {

enum class GameBoost { Plus3, Fire, Lightning, Hammer, TripleBomb, Rainbow };

}  // namespace hexpop
