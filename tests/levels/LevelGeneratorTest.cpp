/*
 * Exercises the level generator against pattern files written into a temporary data folder, so the
 * results do not depend on the patterns the game ships. The tests write small patterns whose row
 * count, colour and shots reveal where a stacked tile or total came from. They then stack one
 * level in memory or write a whole batch to disk and read it back. Random sources have fixed
 * seeds, so a run can be repeated. The number of available patterns must be known before a level
 * is generated, either from CountPatterns or by setting numPattern directly.
 */
#include "levels/LevelGenerator.h"

#include <gtest/gtest.h>

#include <set>

#include "levels/AuthoringPaths.h"
#include "levels/LevelChecker.h"
#include "platform/TempFolder.h"

namespace hexpop {
namespace {

using testing::TempFolder;

// Pattern n: `rows` rows, one bubble of colour `colour` in column n % 10, n balls.
void writePattern(const TempFolder& data, int n, int rows, int colour) {
    XMLLevel pattern;
    pattern.Rows = rows;
    pattern.Columns = 11;
    pattern.TotalBalls = n;
    // Thresholds in the ratio 1:2:3 keep that ratio when patterns are added up, which the batch
    // test relies on: patterns 21 and 30 give 51, 102, 153.
    pattern.RatingScores = std::vector<int>{n, 2 * n, 3 * n};
    // The fields are kind, colour, row and column. Column n % 10 is at most 9, so the bubble still
    // fits when stacking moves row 0 onto an odd row, which has one cell fewer.
    pattern.Tiles = {{13, colour, 0, n % 10}};
    std::filesystem::create_directories(AuthoringPaths::PatternsFolder(data.path()));
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(pattern.Save(AuthoringPaths::PatternFile(data.path(), n)));
}

TEST(LevelGenerator, CountsPatternFilesAndStacksTheChosenNumber) {
    TempFolder data;
    for (int n = 1; n <= 4; ++n)
        writePattern(data, n, 2, 1);
    // A file in the patterns folder that is not a pattern must not raise the count above 4.
    data.write("Resources/Patterns/notes.txt", "not a pattern");
    Random random(7);
    LevelGenerator generator(data.path(), random);
    generator.CountPatterns();
    EXPECT_EQ(generator.numPattern, 4);
    generator.numPatternGenRandom = 3;
    PatternStack level = generator.genLevel();
    EXPECT_EQ(level.Patterns, 3);
    // Three patterns of two rows each give six rows, whichever patterns were drawn.
    EXPECT_EQ(level.Rows, 6);
    EXPECT_EQ(level.TotalBalls, 0);
}

TEST(LevelGenerator, MissingAndBrokenPatternsAreSkipped) {
    TempFolder data;
    writePattern(data, 1, 2, 1);
    data.write("Resources/Patterns/Pattern2.xml", "<Level><Rows>2</Rows><Columns>11");
    // Well-formed, but its bubble is at row 1, column 10, and an odd row of an 11-column grid ends
    // at column 9.
    data.write(
        "Resources/Patterns/Pattern3.xml",
        "<Level><Rows>2</Rows><Columns>11</Columns><TotalBalls>1</TotalBalls><RatingScores>"
        "<RatingScores>1</RatingScores><RatingScores>1</RatingScores><RatingScores>1</RatingScores>"
        "</RatingScores><Tiles><Tile><ID>13</ID><Color>1</Color><X>1</X><Y>10</Y></Tile></Tiles></Level>");
    Random random(1);
    LevelGenerator generator(data.path(), random);
    generator.numPattern = 5;  // patterns 4 and 5 do not exist
    // Many draws from five numbers, of which only pattern 1 is usable, so that some succeed and
    // others hit each kind of bad pattern.
    generator.numPatternGenRandom = 40;
    PatternStack level = generator.genLevel();
    EXPECT_GT(level.Patterns, 0);
    // Each stacked pattern must add exactly two rows, so a skipped one may leave neither rows nor
    // a count behind.
    EXPECT_EQ(level.Rows, 2 * level.Patterns) << "only pattern 1 can be stacked";
    EXPECT_FALSE(generator.LoadPattern(2));
    EXPECT_FALSE(generator.LoadPattern(3)) << "a cell off the grid";
}

TEST(LevelGenerator, PatternCountStepsButNeverBelowOne) {
    TempFolder data;
    Random random(1);
    LevelGenerator generator(data.path(), random);
    generator.numPatternGenRandom = 2;
    generator.OnPatternMinus();
    EXPECT_EQ(generator.numPatternGenRandom, 1);
    generator.OnPatternMinus();
    EXPECT_EQ(generator.numPatternGenRandom, 1);
    for (int i = 0; i < 200; ++i)
        generator.OnPatternPlus();
    // Starting from 1, 200 steps up give 201, so no upper limit applies in this range.
    EXPECT_EQ(generator.numPatternGenRandom, 201);
}

TEST(LevelGenerator, BatchWritesLevels201To300FromPatterns21To40Only) {
    TempFolder data;
    for (int n = 1; n <= 40; ++n)
        writePattern(data, n, 1 + n % 2, n <= 20 ? 1 : 2);
    Random random(3);
    LevelGenerator generator(data.path(), random);
    LevelGenerator::BatchResult result = generator.gen100Level();
    EXPECT_EQ(result.written, 100);
    EXPECT_EQ(result.failed, 0);
    EXPECT_FALSE(std::filesystem::exists(AuthoringPaths::LevelFile(data.path(), 200)));
    EXPECT_FALSE(std::filesystem::exists(AuthoringPaths::LevelFile(data.path(), 301)));
    std::set<int> patternCounts;
    for (int n = 201; n <= 300; ++n) {
        std::filesystem::path path = AuthoringPaths::LevelFile(data.path(), n);
        ASSERT_TRUE(LevelChecker::CheckFile(path).playable()) << path;
        std::optional<XMLLevel> level = XMLLevel::Load(path);
        ASSERT_TRUE(level);
        // Each pattern holds one bubble, so the tile count equals the number of patterns stacked.
        patternCounts.insert(static_cast<int>(level->Tiles.size()));
        for (const XMLTile& tile : level->Tiles)
            EXPECT_EQ(tile.Color, 2) << "level " << n << " used a pattern below 21";
        // The smallest possible sum is five patterns with at least 21 shots each, 105 in all.
        EXPECT_GE(level->TotalBalls, 5 * 21);
        EXPECT_EQ((*level->RatingScores)[2], 3 * (*level->RatingScores)[0]);
    }
    // Over the hundred levels both ends of the range, 5 and 8 patterns, must turn up.
    EXPECT_EQ(*patternCounts.begin(), 5);
    EXPECT_EQ(*patternCounts.rbegin(), 8);
}

TEST(LevelGenerator, SaveLevelLeavesOutEmptyMarksAndReportsAFailedWrite) {
    TempFolder data;
    Random random(1);
    LevelGenerator generator(data.path(), random);
    PatternStack level;
    level.Rows = 2;
    level.Columns = 11;
    level.TotalBalls = 20;
    // The middle tile has kind -1, an empty mark, and must be missing from the saved file while
    // the other two keep their order.
    level.Tiles = {{13, 1, 0, 0}, {-1, 0, 0, 1}, {21, 3, 1, 4}};
    ASSERT_TRUE(generator.SaveLevel(205, level));
    std::optional<XMLLevel> saved = XMLLevel::Load(AuthoringPaths::LevelFile(data.path(), 205));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Tiles, (std::vector<XMLTile>{{13, 1, 0, 0}, {21, 3, 1, 4}}));
    EXPECT_EQ(saved->TotalBalls, 20);

    // A plain file stands where a folder is needed, so nothing can be created below it and the
    // save has to return false.
    data.write("blocked", "a file where the data folder should be");
    LevelGenerator blocked(data / "blocked", random);
    EXPECT_FALSE(blocked.SaveLevel(205, level));
}

TEST(LevelGenerator, SameSeedSameLevel) {
    TempFolder data;
    for (int n = 1; n <= 9; ++n)
        writePattern(data, n, 2, 1 + n % 6);
    // Two separate sources with the same seed, so that draws for one generator cannot shift those
    // of the other.
    Random a(42), b(42);
    LevelGenerator first(data.path(), a), second(data.path(), b);
    first.numPattern = second.numPattern = 9;
    EXPECT_EQ(first.genLevel().Tiles, second.genLevel().Tiles);
}

}  // namespace
}  // namespace hexpop
