/*
 * Turns a level number into a resource key or a loaded board, by arithmetic first and file lookups
 * second. FileNumber loops numbers past the limit; PlayedFileNumber then asks the resources for
 * that file and, when it is absent, folds the original number onto the unbroken run counted by
 * LastShippedFile. LoadForPlay looks in the data folder before any of this.
 */
#include "levels/LevelCatalogue.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "levels/AuthoringPaths.h"
#include "platform/Resources.h"

namespace hexpop::LevelCatalogue {

int FileNumber(int level) {
    if (level <= LevelLimit) return level;
    // 1001 gives 100 + 1 % 900 = 101, 1899 gives 999 and 1900 wraps to 100.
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

int FoldOntoShipped(int level, int lastFile) {
    if (lastFile < 1 || level <= lastFile) return level;
    // With 60 files the loop starts at 6 and spans 54 numbers: level 61 plays 7 and level 114
    // plays 6.
    const int start = std::max(1, lastFile * LevelStartLoop / LevelLimit);
    // A run of one file leaves an empty span, and the modulo below would divide by zero.
    if (lastFile - start <= 0) return lastFile;
    return start + (level - lastFile) % (lastFile - start);
}

int LastShippedFile() {
    // Counted once per assets folder: the shipped files do not change while the game runs.
    static std::filesystem::path countedRoot;
    static int counted = -1;
    const Resources& resources = Resources::shared();
    if (counted >= 0 && countedRoot == resources.root()) return counted;
    int last = 0;
    while (last < LevelLimit && resources.pathFor(LevelKey(last + 1)))
        ++last;
    countedRoot = resources.root();
    counted = last;
    return last;
}

int PlayedFileNumber(int level) {
    const int file = FileNumber(level);
    if (Resources::shared().pathFor(LevelKey(file))) return file;
    return FoldOntoShipped(level, LastShippedFile());
}

LevelForPlay LoadForPlay(int level) {
    // A level the editors saved in the data folder is played instead of the shipped one.
    if (const std::filesystem::path& data = AuthoringPaths::DataFolder(); !data.empty()) {
        std::filesystem::path own = AuthoringPaths::LevelFile(data, FileNumber(level));
        std::error_code ec;
        if (std::filesystem::exists(own, ec)) return LevelForPlay::FromFile(own);
    }
    return LevelForPlay::FromResources(LevelKey(PlayedFileNumber(level)));
}

}  // namespace hexpop::LevelCatalogue
