/*
 * Holds one optional document per level, level N at index N - 1, empty until LoadLevelData fills
 * it.
 */
#include "levels/LevelDataController.h"

#include <algorithm>

#include "levels/LevelCatalogue.h"

namespace hexpop {

LevelDataController::LevelDataController(int levelLimit) : levels_(std::max(levelLimit, 0)) {}

void LevelDataController::LoadLevelData(int level) {
    if (level < 1 || level > LevelLimit()) return;
    levels_[level - 1] = XMLLevel::LoadFromResources(LevelCatalogue::LevelKey(level));
}

const std::optional<XMLLevel>& LevelDataController::GetLevelData(int level) const {
    static const std::optional<XMLLevel> none;
    // With 300 entries level 450 reads index 299; level 0 or an empty cache falls below 0 and gets
    // the shared empty entry.
    int index = std::min(level, LevelLimit()) - 1;
    if (index < 0) return none;
    return levels_[index];
}

}  // namespace hexpop
