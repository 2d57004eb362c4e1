/*
 * Checks how level numbers without a file of their own are mapped onto existing files, and how
 * resource keys are formed from the result. The same folding is tested for the full set of 1000
 * files and for smaller sets.
 */
#include "levels/LevelCatalogue.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

// Past 1000 the files repeat every 900 levels, as 100 + (level - 1000) % 900: level 5000 gives 100
// + 400 = 500.
TEST(LevelCatalogue, FoldsLevelsPastTheLastFileOntoFilesFrom100) {
    const std::pair<int, int> table[] = {
        {1, 1},      {999, 999},  {1000, 1000}, {1001, 101}, {1002, 102},
        {1899, 999}, {1900, 100}, {1901, 101},  {2800, 100}, {5000, 500},
    };
    for (auto [level, file] : table)
        EXPECT_EQ(LevelCatalogue::FileNumber(level), file) << "level " << level;
}

TEST(LevelCatalogue, KeysNameTheFoldedFile) {
    EXPECT_EQ(LevelCatalogue::KeyForLevel(1001), "Levels/Level101");
    EXPECT_EQ(LevelCatalogue::KeyForLevel(1900), "Levels/Level100");
    EXPECT_EQ(LevelCatalogue::KeyForLevel(1000), "Levels/Level1000");
    EXPECT_EQ(LevelCatalogue::LevelKey(57), "Levels/Level57");
    EXPECT_EQ(LevelCatalogue::PatternKey(7), "Patterns/Pattern7");
}

TEST(LevelCatalogue, LevelsWithoutAShippedFileFoldOntoTheShippedOnes) {
    // With 20 files: 1 … 20 as they are, then 3 … 19, 2 … 19 again and again.
    const std::pair<int, int> table[] = {
        {1, 1}, {20, 20}, {21, 3}, {37, 19}, {38, 2}, {39, 3}, {1234, 10},
    };
    // The cycle here is 18 files long, 2 + (level - 20) % 18: level 1234 gives 2 + 8 = 10.
    for (auto [level, file] : table)
        EXPECT_EQ(LevelCatalogue::FoldOntoShipped(level, 20), file) << "level " << level;
    // With all 1000 files the rule is the ordinary one.
    for (int level : {1001, 1899, 1900, 5000})
        EXPECT_EQ(LevelCatalogue::FoldOntoShipped(level, 1000), LevelCatalogue::FileNumber(level)) << level;
    // The edge cases: a single file serves for every level, and with no files the number comes
    // back unchanged.
    EXPECT_EQ(LevelCatalogue::FoldOntoShipped(5, 1), 1);
    EXPECT_EQ(LevelCatalogue::FoldOntoShipped(5, 0), 5);
}

}  // namespace
}  // namespace hexpop
