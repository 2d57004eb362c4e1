#pragma once
// Every scene of the game by name, for the drivers. Scenes of other builds (the editors) register
// themselves here too; a scene that is not registered is a clear no-op where it is asked for.
#include <functional>

#include "platform/SceneManager.h"

namespace hexpop {
class GameHud;
class Node;
}  // namespace hexpop

namespace hexpop::app {

/// `makeHud` gives the game scene its HUD (the window's real one, or a recording stand-in).
void RegisterGameScenes(SceneManager& scenes, std::function<GameHud*(Node& scene)> makeHud);

}  // namespace hexpop::app
