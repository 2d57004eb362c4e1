#include "levels/LevelCatalogue.h"

namespace hexpop::LevelCatalogue {

int FileNumber(int level) {
    if (level <= LevelLimit) return level;
    return LevelStartLoop + (level - LevelLimit) % (LevelLimit - LevelStartLoop);
}

std::string LevelKey(int fileNumber) {
    return Path + std::to_string(fileNumber);
}

std::string PatternKey(int patternNumber) {
    return PathPattern + std::to_string(patternNumber);
}

std::string KeyForLevel(int level) {
    return LevelKey(FileNumber(level));
}

LevelForPlay LoadForPlay(int level) {
    return LevelForPlay::FromResources(KeyForLevel(level));
}

}  // namespace hexpop::LevelCatalogue
