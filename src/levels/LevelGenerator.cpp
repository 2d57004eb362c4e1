/*
 * Draws pattern numbers at random, loads each from the data folder and adds it to a PatternStack,
 * which SaveLevel turns into a level file. Both generators go through stack and LoadPattern, so a
 * missing or faulty pattern is skipped the same way in each. gen100Level repeats build and save
 * for a fixed span of level numbers.
 */
#include "levels/LevelGenerator.h"

#include <system_error>

#include "levels/AuthoringPaths.h"
#include "levels/LevelChecker.h"
#include "platform/Log.h"

namespace hexpop {

LevelGenerator::LevelGenerator(std::filesystem::path dataFolder, Random& random)
    : dataFolder_(std::move(dataFolder)), random_(random) {}

void LevelGenerator::CountPatterns() {
    numPattern = AuthoringPaths::CountPatternFiles(dataFolder_);
}

std::optional<XMLLevel> LevelGenerator::LoadPattern(int number) const {
    std::filesystem::path path = AuthoringPaths::PatternFile(dataFolder_, number);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return std::nullopt;
    // A broken pattern would spread its faults into every level stacked from it.
    std::vector<std::string> problems = LevelChecker::CheckFile(path).problems;
    if (!problems.empty()) {
        log::warning("Pattern " + path.string() + " skipped: " + problems.front());
        return std::nullopt;
    }
    return XMLLevel::Load(path);
}

void LevelGenerator::stack(PatternStack& level, int number, bool addTotalBalls) const {
    log::info("path xml pattern " + AuthoringPaths::PatternFile(dataFolder_, number).string());
    // A skipped pattern is not drawn again, so the level may end up with fewer patterns than asked
    // for, even none.
    if (std::optional<XMLLevel> pattern = LoadPattern(number)) level.Add(*pattern, addTotalBalls);
}

PatternStack LevelGenerator::genLevel() {
    PatternStack level;
    for (int i = 0; i < numPatternGenRandom; ++i)
        stack(level, random_.range(1, numPattern + 1), false);
    return level;
}

PatternStack LevelGenerator::genLevelWith5to8Pattern() {
    int count = random_.range(5, 9);
    PatternStack level;
    // Overwrites the number genLevel draws from, so later genLevel calls pick among 1 … 20 until
    // it is set again.
    numPattern = BatchPatternChoices;
    for (int i = 0; i < count; ++i)
        stack(level, random_.range(1, BatchPatternChoices + 1) + BatchPatternOffset, true);
    return level;
}

bool LevelGenerator::SaveLevel(int levelIndex, const PatternStack& level) const {
    std::error_code ec;
    // The error code only keeps a failure from throwing; whether the level was written is told by
    // Save alone.
    std::filesystem::create_directories(AuthoringPaths::LevelsFolder(dataFolder_), ec);
    return level.ToLevel().Save(AuthoringPaths::LevelFile(dataFolder_, levelIndex));
}

LevelGenerator::BatchResult LevelGenerator::gen100Level() {
    BatchResult result;
    for (int level = BatchFirstLevel; level <= BatchLastLevel; ++level) {
        if (SaveLevel(level, genLevelWith5to8Pattern()))
            ++result.written;
        else
            ++result.failed;
    }
    return result;
}

}  // namespace hexpop
