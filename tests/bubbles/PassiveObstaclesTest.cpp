// Balloons, fragile bubbles and trees: obstacles that burst with a ball, let it through, or grow.
#include <gtest/gtest.h>

#include "bubbles/BubbleBalloon.h"
#include "bubbles/BubbleFragile.h"
#include "bubbles/BubbleTree.h"
#include "bubbles/ObstacleFixture.h"

namespace hexpop::testing {
namespace {

class PassiveObstaclesTest : public ObstacleFixture {};

TEST_F(PassiveObstaclesTest, WhatHangsOnlyFromABalloonDropsWhenABallBurstsItAndTheLevelIsWon) {
    // Nothing in row 0: the blue pair hangs from the balloon alone.
    Play({{1, 5, BubbleType::Balloon},
          {2, 5, BubbleType::Color, BubbleColor::Blue},
          {3, 4, BubbleType::Color, BubbleColor::Blue}});
    auto* balloon = KindAt<BubbleBalloon>(1, 5);
    ASSERT_NE(balloon, nullptr);
    EXPECT_TRUE(balloon->IsAnchor);
    engine.runFor(1.0);
    EXPECT_NE(At(3, 4), nullptr);

    // Clear of the blue pair, the ball lands in (2, 6) under the balloon. The cannon's own shot gives
    // the board a second before it looks at it.
    cannon->timeCounter = 1.0f;
    BaseBubble* ball = Fire(BubbleColor::Red, Vec3{CellWorld(2, 6).x + 15, CellWorld(8, 5).y, 0});
    Settle(ball);
    EXPECT_TRUE(ball->isKilled);
    EXPECT_FALSE(ball->IsHanging);
    EXPECT_TRUE(balloon->isKilled);
    EXPECT_EQ(Played(sfx->SfxBrickCracks), 1);
    EXPECT_TRUE(board->bubblesList.empty());
    ASSERT_TRUE(engine.runUntil([&] { return game().State == GameState::Win; }, 5.0));
}

struct FragileCase {
    int column;  ///< of the fragile bubble in row 1, beside or in the ball's path to (1, 4)
    bool bursts;
};

class FragileTest : public PassiveObstaclesTest, public ::testing::WithParamInterface<FragileCase> {};

INSTANTIATE_TEST_SUITE_P(InThePathOrBeside, FragileTest,
                         ::testing::Values(FragileCase{4, true}, FragileCase{5, false}));

TEST_P(FragileTest, ABallFliesThroughAFragileBubbleInItsPathAndLeavesOneBesideItsCell) {
    const FragileCase c = GetParam();
    Play(Row0({{1, c.column, BubbleType::Bubble}}));
    auto* fragile = KindAt<BubbleFragile>(1, c.column);
    ASSERT_NE(fragile, nullptr);
    EXPECT_EQ(fragile->Explosions, std::vector<std::string>{"BubbleBlastUnderwater"});

    BaseBubble* ball = FireAt14();
    Settle(ball);
    EXPECT_EQ(fragile->isKilled, c.bursts);
    EXPECT_EQ(Played(sfx->SfxBallPops[0]), c.bursts ? 1 : 0);
    // Burst or not, the ball goes on to the row above and hangs in (1, 4).
    EXPECT_TRUE(ball->IsHanging);
    EXPECT_EQ(At(1, 4), ball);
    EXPECT_EQ(At(1, 5) == fragile, !c.bursts);
    EXPECT_EQ(game().Score, 0);
}

TEST_F(PassiveObstaclesTest, ABallBesideATreeTurnsIntoATreeSoTreesSpreadOneCellPerShot) {
    Play(Row0({{0, 5, BubbleType::Tree}}));
    ASSERT_NE(KindAt<BubbleTree>(0, 5), nullptr);

    BaseBubble* first = FireAt14();
    Settle(first);
    EXPECT_TRUE(first->isKilled);
    ASSERT_NE(KindAt<BubbleTree>(1, 4), nullptr);
    EXPECT_NE(At(1, 4), first);
    EXPECT_EQ(Played(sfx->SfxBubbleBush), 1);

    BaseBubble* second = FireUnder(2, 4);
    Settle(second);
    EXPECT_TRUE(second->isKilled);
    EXPECT_EQ(CountOf(BubbleType::Tree), 3);
    EXPECT_EQ(Played(sfx->SfxBubbleBush), 2);
    EXPECT_EQ(game().Score, 0);
}

}  // namespace
}  // namespace hexpop::testing
