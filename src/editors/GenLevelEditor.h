#pragma once
// The generator screen "GenLevelEditor": the map editor's grid and fields, plus stacking random
// patterns from the data folder's "Resources/Patterns" into one level to inspect and save, a batch
// of levels 201 to 300 written straight into "Resources/Levels", and a play test of the level.
#include "editors/MapEditor.h"
#include "levels/LevelGenerator.h"

namespace hexpop {

class GenLevelEditor : public MapEditor {
public:
    static constexpr const char* kName = "GenLevelEditor";

    explicit GenLevelEditor(std::filesystem::path dataFolder);
    void build() override;

    std::string inpNumPattern;
    std::string inpNumPatternGenRandom;

    void genLevel();
    void gen100Level();
    void OnPatternPlus();
    void OnPatternMinus();
    void OnNumPatternSelected(const std::string& text);
    void OnPlayTestGame();
    void OnGotoPatternEditor();

    LevelGenerator& generator() { return generator_; }
    /// When the data folder has no patterns yet, the shipped ones are copied there to start from.
    int SeedPatternsFrom(const std::filesystem::path& shippedPatterns);

protected:
    void drawExtraControls() override;
    std::string Title() const override { return "Level generator"; }

private:
    void ShowCounts();

    Random random_;
    LevelGenerator generator_;
};

}  // namespace hexpop
