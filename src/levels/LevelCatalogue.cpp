#include "levels/LevelCatalogue.h"

#include <system_error>

#include "levels/AuthoringPaths.h"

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
    // A level the editors saved in the data folder is played instead of the shipped one.
    if (const std::filesystem::path& data = AuthoringPaths::DataFolder(); !data.empty()) {
        std::filesystem::path own = AuthoringPaths::LevelFile(data, FileNumber(level));
        std::error_code ec;
        if (std::filesystem::exists(own, ec)) return LevelForPlay::FromFile(own);
    }
    return LevelForPlay::FromResources(KeyForLevel(level));
}

}  // namespace hexpop::LevelCatalogue
