/*
 * Composes level and pattern paths under a data folder the caller passes in, counts pattern files,
 * and holds the run's own data folder. The path helpers don't consult that held folder, so callers
 * hand it over themselves.
 */
#include "levels/AuthoringPaths.h"

#include <string>
#include <system_error>

namespace hexpop::AuthoringPaths {

std::filesystem::path LevelsFolder(const std::filesystem::path& dataFolder) {
    return dataFolder / "Resources" / "Levels";
}

std::filesystem::path PatternsFolder(const std::filesystem::path& dataFolder) {
    return dataFolder / "Resources" / "Patterns";
}

std::filesystem::path LevelFile(const std::filesystem::path& dataFolder, int number) {
    return LevelsFolder(dataFolder) / ("Level" + std::to_string(number) + ".xml");
}

std::filesystem::path PatternFile(const std::filesystem::path& dataFolder, int number) {
    return PatternsFolder(dataFolder) / ("Pattern" + std::to_string(number) + ".xml");
}

int CountPatternFiles(const std::filesystem::path& dataFolder) {
    std::error_code ec;
    // With the error code, a folder that can't be opened gives 0 instead of an exception.
    std::filesystem::directory_iterator it(PatternsFolder(dataFolder), ec);
    if (ec) return 0;
    int count = 0;
    for (const auto& entry : it) {
        // The extension alone decides, so gaps in the numbering don't matter.
        if (entry.path().extension() == ".xml") ++count;
    }
    return count;
}

namespace {
std::filesystem::path& dataFolder() {
    // Empty until SetDataFolder assigns it.
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

const std::filesystem::path& DataFolder() {
    return dataFolder();
}

void SetDataFolder(std::filesystem::path folder) {
    dataFolder() = std::move(folder);
}

}  // namespace hexpop::AuthoringPaths
