// The autoplayer's board copy: the board a shot leaves, mirrors repainting, colours the cannon
// will not load again.
#include <gtest/gtest.h>

#include "ai/BoardSnapshot.h"

namespace hexpop {
namespace {

BoardSnapshot::Cell Ball(BubbleColor colour, BubbleType type = BubbleType::Color) {
    return {true, type, colour, 30};
}

TEST(BoardSnapshotTest, AfterAPopTheBurstAndFallenBubblesAreGoneAndShellsArePlain) {
    BoardSnapshot board(6, 11, 0);
    for (int c = 0; c < 11; ++c)
        board.Set(0, c, Ball(BubbleColor::Red));
    board.Set(1, 4, Ball(BubbleColor::Blue));
    board.Set(1, 5, Ball(BubbleColor::Blue, BubbleType::ColorIce));
    board.Set(1, 6, Ball(BubbleColor::Blue));
    board.Set(2, 6, Ball(BubbleColor::Green));  // hangs from the blue pair only
    ShotOutcome out;
    const BoardSnapshot after = board.After({2, 4}, BubbleColor::Blue, out);
    ASSERT_TRUE(out.pops);
    EXPECT_EQ(out.popped, 3);  // the shell only cracks
    EXPECT_EQ(out.dropped, 0);
    EXPECT_EQ(after.At(1, 5).type, BubbleType::Color);
    EXPECT_EQ(after.Count(), 11 + 1 + 1);

    ShotOutcome second;
    const BoardSnapshot cleared = after.After({2, 5}, BubbleColor::Blue, second);
    EXPECT_FALSE(second.pops);  // a cracked shell and one ball make a pair
    ShotOutcome third;
    cleared.After({1, 4}, BubbleColor::Blue, third);
    EXPECT_TRUE(third.pops);
    EXPECT_EQ(third.dropped, 1);  // the green one loses its hold
}

TEST(BoardSnapshotTest, AMirrorPaintsItselfItsNeighboursAndJoinedMirrors) {
    BoardSnapshot board(5, 11, 0);
    board.Set(0, 4, Ball(BubbleColor::Red));
    board.Set(0, 5, Ball(BubbleColor::None, BubbleType::Mirror));
    board.Set(0, 6, Ball(BubbleColor::None, BubbleType::Mirror));
    board.Set(0, 7, Ball(BubbleColor::Green));
    board.Set(1, 4, Ball(BubbleColor::Blue));
    board.Reflect({0, 5}, BubbleColor::Blue);
    for (const int c : {4, 5, 6, 7})
        EXPECT_EQ(board.At(0, c).color, BubbleColor::Blue) << c;
    EXPECT_EQ(board.At(0, 6).type, BubbleType::Color);
    EXPECT_EQ(board.At(1, 4).color, BubbleColor::Blue);
}

TEST(BoardSnapshotTest, StrandedCountsHiddenColoursNoVisibleBubbleShares) {
    BoardSnapshot board(4, 11, 0);
    board.SetVisibleRow(1);
    board.Set(0, 0, Ball(BubbleColor::Red));
    board.Set(0, 1, Ball(BubbleColor::Green));
    board.Set(1, 0, Ball(BubbleColor::Green));
    EXPECT_EQ(board.Stranded(), 1);  // the red one: no red below the line
    board.Set(1, 1, Ball(BubbleColor::Red));
    EXPECT_EQ(board.Stranded(), 0);
    // A board that still scrolls brings its hidden rows into view: nothing is stranded yet.
    board.Clear(1, 1);
    board.SetVisibleRow(2);
    EXPECT_EQ(board.Stranded(), 0);
}

}  // namespace
}  // namespace hexpop
