#pragma once
// A cache of loaded level documents indexed by level number. The game flow reads files directly;
// this serves tools that revisit many levels.
#include <optional>
#include <vector>

#include "levels/XMLLevel.h"

namespace hexpop {

class LevelDataController {
public:
    static constexpr int DefaultLevelLimit = 300;

    explicit LevelDataController(int levelLimit = DefaultLevelLimit);

    /// Loads "Levels/Level" + level into its entry; levels outside the cache are ignored.
    void LoadLevelData(int level);
    /// The entry of min(level, cache size); nothing when it was never loaded or level is below 1.
    const std::optional<XMLLevel>& GetLevelData(int level) const;

    int LevelLimit() const { return static_cast<int>(levels_.size()); }

private:
    std::vector<std::optional<XMLLevel>> levels_;
};

}  // namespace hexpop
