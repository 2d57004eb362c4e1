/*
 * Tests how patterns are stacked into one level: each added pattern is shifted down by the rows
 * already there, its thresholds are added up, and its shots are added only when the second
 * argument of Add is true. The stack keeps its tiles as added, and ToLevel filters out empty marks
 * and cells that do not fit the final grid. Whether a cell fits can change with later patterns,
 * because the width of the last one applies to the whole stack.
 */
#include "levels/PatternStack.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

XMLLevel pattern(int rows, int columns, int balls, std::vector<int> ratings, std::vector<XMLTile> tiles) {
    XMLLevel level;
    level.Rows = rows;
    level.Columns = columns;
    level.TotalBalls = balls;
    level.RatingScores = std::move(ratings);
    level.Tiles = std::move(tiles);
    return level;
}

TEST(PatternStack, LaterPatternsContinueBelowKeepingColumnsAndFileOrder) {
    PatternStack stack;
    stack.Add(pattern(4, 11, 0, {1, 2, 3}, {{13, 1, 0, 4}, {13, 2, 3, 9}}), false);
    // The first pattern takes rows 0 to 3, so rows 2, 0 and 1 here become 6, 4 and 5. The tiles
    // stay in file order and are not sorted by row.
    stack.Add(pattern(3, 11, 0, {10, 20, 30}, {{13, 3, 2, 5}, {13, 4, 0, 0}, {21, 5, 1, 7}}), false);
    EXPECT_EQ(stack.Rows, 7);
    EXPECT_EQ(stack.Patterns, 2);
    std::vector<XMLTile> expected = {
        {13, 1, 0, 4}, {13, 2, 3, 9}, {13, 3, 6, 5}, {13, 4, 4, 0}, {21, 5, 5, 7}};
    EXPECT_EQ(stack.Tiles, expected);
    EXPECT_EQ(stack.RatingScores, (std::array<int, 3>{11, 22, 33}));
}

TEST(PatternStack, BatchLevelsSumShotsAndThresholds) {
    PatternStack stack;
    int balls[] = {12, 10, 15, 8, 9, 11};
    for (int i = 0; i < 6; ++i)
        stack.Add(pattern(2, 11, balls[i], {100 * i, 200, 300}, {{13, 1, 0, i}}), true);
    XMLLevel level = stack.ToLevel();
    EXPECT_EQ(level.TotalBalls, 65);
    // The first threshold is 100 * (0 + 1 + 2 + 3 + 4 + 5) = 1500, the others are 6 * 200 and 6 *
    // 300.
    EXPECT_EQ(*level.RatingScores, (std::vector<int>{1500, 1200, 1800}));
    EXPECT_EQ(level.Rows, 12);

    PatternStack single;
    single.Add(pattern(2, 11, 40, {1, 1, 1}, {{13, 1, 0, 0}}), false);
    EXPECT_EQ(single.TotalBalls, 0) << "one generated level leaves the shots to the editor";
}

TEST(PatternStack, EmptyPatternsAreSkippedAndShortThresholdListsStillAdd) {
    PatternStack stack;
    // A pattern without tiles adds nothing at all: neither its 5 rows nor its width, shots or
    // thresholds.
    EXPECT_FALSE(stack.Add(pattern(5, 12, 9, {7, 7, 7}, {}), true));
    EXPECT_EQ(stack.Rows, 0);
    EXPECT_EQ(stack.Columns, 0);
    EXPECT_EQ(stack.TotalBalls, 0);
    XMLLevel noScores = pattern(2, 11, 3, {}, {{13, 1, 0, 0}});
    noScores.RatingScores.reset();
    EXPECT_TRUE(stack.Add(noScores, true));
    EXPECT_TRUE(stack.Add(pattern(1, 11, 3, {5}, {{13, 1, 0, 0}}), true));
    // An absent list counts as zeros and a list of one value fills only the first place, so the
    // sums are 5, 0, 0.
    EXPECT_EQ(stack.RatingScores, (std::array<int, 3>{5, 0, 0}));
}

TEST(PatternStack, TheLevelLeavesOutEmptyMarksAndCellsOffTheFinalGrid) {
    PatternStack stack;
    // Three rows put the next pattern's row 0 on row 3, an odd row one cell shorter.
    stack.Add(pattern(3, 11, 0, {0, 0, 0}, {{13, 1, 0, 10}, {-1, 0, 1, 2}}), false);
    stack.Add(pattern(2, 11, 0, {0, 0, 0}, {{13, 2, 0, 10}, {13, 2, 0, 9}, {13, 3, 1, 9}}), false);
    // Only the bubble that lands on (3, 10) is off the grid, as row 3 ends at column 9. The empty
    // mark is not counted here, yet ToLevel drops it too.
    EXPECT_EQ(stack.OffGridTiles(), 1);
    std::vector<XMLTile> expected = {{13, 1, 0, 10}, {13, 2, 3, 9}, {13, 3, 4, 9}};
    EXPECT_EQ(stack.ToLevel().Tiles, expected);

    // The last pattern's width wins, and a narrower one leaves earlier wide rows' ends off the grid.
    stack.Add(pattern(2, 10, 0, {0, 0, 0}, {{13, 4, 0, 0}}), false);
    EXPECT_EQ(stack.Columns, 10);
    // With 10 columns, even rows end at column 9 and odd rows at 8. So (4, 9) still fits, while
    // (3, 9), which fitted before, no longer does.
    EXPECT_EQ(stack.OffGridTiles(), 3) << "(0, 10), (3, 10) and (3, 9)";
}

}  // namespace
}  // namespace hexpop
