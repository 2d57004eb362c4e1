/*
 * Gives the scene manager three factories, each holding its own copy of the data folder, so they
 * stay usable after the call returns. Running a factory builds a new editor on that folder.
 */
#include "editors/AuthoringScenes.h"

#include "editors/GenLevelEditor.h"
#include "editors/MapEditor.h"
#include "editors/PatternEditor.h"

namespace hexpop {

void RegisterAuthoringScenes(SceneManager& scenes, std::filesystem::path dataFolder) {
    scenes.registerScene(MapEditor::kName, [dataFolder] { return std::make_unique<MapEditor>(dataFolder); });
    scenes.registerScene(PatternEditor::kName,
                         [dataFolder] { return std::make_unique<PatternEditor>(dataFolder); });
    scenes.registerScene(GenLevelEditor::kName,
                         [dataFolder] { return std::make_unique<GenLevelEditor>(dataFolder); });
}

}  // namespace hexpop
