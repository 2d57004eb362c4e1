// The autoplayer's board copy follows what the kinds do to a ball that comes to rest beside them:
// what it swallows, what it sets off, which creatures it frees, what still holds bubbles up.
#include <gtest/gtest.h>

#include "ai/ShotReactions.h"

namespace hexpop {
namespace {

BoardSnapshot::Cell Bubble(BubbleType type, BubbleColor colour = BubbleColor::None, bool target = false) {
    return {true, type, colour, 30, target};
}

/// Four full rows of green under the ceiling.
BoardSnapshot GreenRows(int rows = 4) {
    BoardSnapshot board(rows + 4, 11, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 11 - r % 2; ++c)
            board.Set(r, c, Bubble(BubbleType::Color, BubbleColor::Green));
    return board;
}

TEST(ShotReactionsTest, AnIronBesideTheRestingPlaceSwallowsTheBallAndLeavesTheBoard) {
    BoardSnapshot board = GreenRows(2);
    board.Set(1, 4, Bubble(BubbleType::Iron));
    board.Set(1, 3, Bubble(BubbleType::Lightning));  // the iron comes first
    ShotOutcome out;
    const BoardSnapshot after = ShotReactions::Land(board, {2, 4}, BubbleColor::Blue, out);
    EXPECT_TRUE(out.valid);
    EXPECT_TRUE(out.swallowed);
    EXPECT_EQ(after.Count(), board.Count());
}

TEST(ShotReactionsTest, ALightningSetsOffABombAndAFireInItsRowAndTheyFreeWhatTheyReach) {
    BoardSnapshot board = GreenRows();
    board.Set(1, 0, Bubble(BubbleType::Target2, BubbleColor::None, true));  // on the fire's climb
    board.Set(3, 0, Bubble(BubbleType::Fire));
    board.Set(3, 5, Bubble(BubbleType::Lightning));
    board.Set(3, 9, Bubble(BubbleType::BombH));
    board.Set(4, 10, Bubble(BubbleType::JailDino, BubbleColor::None, true));  // under the bomb
    ShotOutcome out;
    const BoardSnapshot after = ShotReactions::Land(board, {4, 5}, BubbleColor::Blue, out);
    EXPECT_TRUE(out.pops);
    EXPECT_EQ(out.targetsFreed, 2);
    for (int c = 0; c < 10; ++c)
        EXPECT_FALSE(after.Has(3, c)) << c;
    for (int r = 0; r < 3; ++r)
        EXPECT_FALSE(after.Has(r, 0)) << "the blade climbs to the top, row " << r;
    EXPECT_TRUE(after.Has(0, 5));
    EXPECT_FALSE(after.Has(4, 5)) << "the ball goes with the lightning";
}

TEST(ShotReactionsTest, WhatABallBesideAKindDoesToItAndToTheBall) {
    struct Case {
        BubbleType kind;
        bool target;
        int freed;
        bool ballStays;
        bool kindStays;
    };
    const Case cases[] = {
        {BubbleType::Target2, true, 1, false, false},   // freed, the ball used up
        {BubbleType::JailDino, true, 0, true, true},    // the ball simply joins the board
        {BubbleType::Balloon, false, 0, false, false},  // bursts with the ball
        {BubbleType::Brick, false, 0, false, true},     // cracks, the ball used up
        {BubbleType::Glass, false, 0, true, true},      // only pops beside it crack it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        BoardSnapshot board = GreenRows(1);
        board.Set(1, 4, Bubble(c.kind, BubbleColor::None, c.target));
        ShotOutcome out;
        const BoardSnapshot after = ShotReactions::Land(board, {2, 5}, BubbleColor::Blue, out);
        EXPECT_EQ(out.targetsFreed, c.freed);
        EXPECT_EQ(after.Has(2, 5), c.ballStays);
        EXPECT_EQ(after.Has(1, 4), c.kindStays);
    }
}

TEST(ShotReactionsTest, AJellyGoesWholeWhenABallPopsBesideAnyOfItsCells) {
    BoardSnapshot board = GreenRows(1);
    board.Set(1, 1, Bubble(BubbleType::JellyDinoSupport));
    board.Set(2, 1, Bubble(BubbleType::JellyDino, BubbleColor::None, true));
    board.Set(2, 2, Bubble(BubbleType::JellyDinoSupport));
    board.Set(1, 3, Bubble(BubbleType::Color, BubbleColor::Red));
    board.Set(2, 4, Bubble(BubbleType::Color, BubbleColor::Red));
    ShotOutcome out;
    // Red pops beside the jelly's right cell: the whole creature goes, once.
    const BoardSnapshot after = ShotReactions::Land(board, {2, 3}, BubbleColor::Red, out);
    EXPECT_TRUE(out.pops);
    EXPECT_EQ(out.targetsFreed, 1);
    EXPECT_FALSE(after.Has(1, 1));
    EXPECT_FALSE(after.Has(2, 1));
    EXPECT_FALSE(after.Has(2, 2));
}

TEST(ShotReactionsTest, GlassAndBalloonsHoldUpWhatHangsFromThemAndAColourTargetCountsWhenItPops) {
    BoardSnapshot board(8, 11, 0);
    board.Set(0, 0, Bubble(BubbleType::Color, BubbleColor::Green));
    board.Set(3, 4, Bubble(BubbleType::Glass));
    board.Set(4, 4, Bubble(BubbleType::Color, BubbleColor::Red, true));
    board.Set(4, 5, Bubble(BubbleType::Color, BubbleColor::Red));
    board.Set(3, 8, Bubble(BubbleType::Balloon));
    board.Set(4, 8, Bubble(BubbleType::Color, BubbleColor::Blue));
    EXPECT_TRUE(board.Unanchored().empty());
    ShotOutcome out;
    const BoardSnapshot after = board.After({5, 4}, BubbleColor::Red, out);
    EXPECT_TRUE(out.pops);
    EXPECT_EQ(out.targetsFreed, 1);
    EXPECT_TRUE(after.Has(3, 4));
    EXPECT_TRUE(after.Has(4, 8));
}

}  // namespace
}  // namespace hexpop
