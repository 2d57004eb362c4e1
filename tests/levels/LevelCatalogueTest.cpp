#include "levels/LevelCatalogue.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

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

}  // namespace
}  // namespace hexpop
