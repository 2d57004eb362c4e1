#pragma once
// Registers the authoring screens "MapEditor", "PatternEditor" and "GenLevelEditor" by name.
#include <filesystem>

#include "platform/SceneManager.h"

namespace hexpop {

void RegisterAuthoringScenes(SceneManager& scenes, std::filesystem::path dataFolder);

}  // namespace hexpop
