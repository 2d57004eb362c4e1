#pragma once
// Builds levels by stacking pattern files from the data folder's "Resources/Patterns": one level of
// random patterns for the editor to show, or a batch of levels written straight into its
// "Resources/Levels".
#include <filesystem>
#include <optional>

#include "levels/PatternStack.h"
#include "levels/XMLLevel.h"
#include "platform/Random.h"

namespace hexpop {

class LevelGenerator {
public:
    static constexpr int BatchFirstLevel = 201;
    static constexpr int BatchLastLevel = 300;
    static constexpr int BatchPatternOffset = 20;  ///< batch levels use patterns 21 … 40
    static constexpr int BatchPatternChoices = 20;

    LevelGenerator(std::filesystem::path dataFolder, Random& random);

    int numPattern = 1;            ///< patterns drawn from 1 … numPattern
    int numPatternGenRandom = 10;  ///< patterns stacked by genLevel

    /// numPattern := the number of pattern files in the folder.
    void CountPatterns();
    void OnPatternPlus() { ++numPatternGenRandom; }
    void OnPatternMinus() {
        if (numPatternGenRandom > 1) --numPatternGenRandom;
    }

    /// One level of numPatternGenRandom random patterns (shots are not summed).
    PatternStack genLevel();
    /// A batch level: 5 to 8 random patterns among 21 … 40, shots summed.
    PatternStack genLevelWith5to8Pattern();
    /// Writes a stacked level as level `levelIndex`, replacing any file there; false when it failed.
    bool SaveLevel(int levelIndex, const PatternStack& level) const;

    struct BatchResult {
        int written = 0;
        int failed = 0;
    };
    /// Builds and writes levels 201 … 300.
    BatchResult gen100Level();

    /// Pattern `number`, or nothing when it is missing, unreadable or not a sound level document.
    std::optional<XMLLevel> LoadPattern(int number) const;

private:
    void stack(PatternStack& level, int number, bool addTotalBalls) const;

    std::filesystem::path dataFolder_;
    Random& random_;
};

}  // namespace hexpop
