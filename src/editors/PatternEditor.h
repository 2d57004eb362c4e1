#pragma once
// The pattern editor screen "PatternEditor": the map editor on the generator's patterns, which live in
// the data folder's "Resources/Patterns"; a smaller start grid, and back goes to the generator.
#include "editors/MapEditor.h"

namespace hexpop {

class PatternEditor : public MapEditor {
public:
    static constexpr const char* kName = "PatternEditor";
    static constexpr int StartRows = 6;

    explicit PatternEditor(std::filesystem::path dataFolder);
    void OnBack() override;

protected:
    std::filesystem::path FilePath(int n) const override;
    std::optional<XMLLevel> ReadCurrent() const override;
    std::string Title() const override { return "Pattern editor"; }
    std::string NumberLabel() const override { return "Pattern"; }
};

}  // namespace hexpop
