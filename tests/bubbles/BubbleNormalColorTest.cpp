/*
 * Tests what a coloured ball does on landing, with one fixed shot and varying rows. The ball
 * always heads for (1, 4), where it touches (0, 4) and (0, 5), so the colours and kinds placed
 * there decide whether it pops a cluster, hangs or is destroyed. Game state and combo are set
 * before the shot because they are read or reset when it lands.
 */
#include "bubbles/BubbleNormalColor.h"

#include <gtest/gtest.h>

#include "bubbles/BubbleSceneFixture.h"

namespace hexpop::testing {
namespace {

/// Row 0 of blue bubbles with red ones in `reds` and `special` in column 5.
std::vector<LevelTile> Row0(std::vector<int> reds, BubbleType special = BubbleType::Color) {
    std::vector<LevelTile> tiles;
    for (int c = 0; c < 11; ++c) {
        LevelTile tile{0, c, BubbleType::Color, BubbleColor::Blue};
        for (int r : reds)
            if (r == c) tile.color = BubbleColor::Red;
        // The special tile replaces the kind only and keeps its colour. Row0({3, 4}, Iron) gives
        // red in columns 3 and 4, iron in 5 and blue elsewhere.
        if (c == 5 && special != BubbleType::Color) tile.type = special;
        tiles.push_back(tile);
    }
    return tiles;
}

class BubbleNormalColorTest : public BubbleSceneFixture {
protected:
    /// A red ball that lands in (1, 4), touching (0, 4) and (0, 5).
    BaseBubble* FireAtCell14() { return Fire(BubbleColor::Red, CellWorld(6, 5) + Vec3{-15, 0, 0}); }
};

TEST_F(BubbleNormalColorTest, ABallCompletingAClusterOfThreePopsIt) {
    Play(Row0({4, 5}));
    BaseBubble* left = At(0, 4);
    BaseBubble* right = At(0, 5);
    BaseBubble* ball = FireAtCell14();
    ASSERT_TRUE(engine.runUntil([&] { return ball->isKilled; }, 2.0));
    EXPECT_FALSE(ball->IsHanging);
    // The ball is killed first; the extra time lets the pop reach the other members of the
    // cluster.
    engine.runFor(0.3);
    EXPECT_TRUE(left->isKilled);
    EXPECT_TRUE(right->isKilled);
    EXPECT_EQ(At(0, 4), nullptr);
    EXPECT_EQ(At(0, 5), nullptr);
    EXPECT_NE(At(0, 3), nullptr);
    // Three bubbles vanish but only the two from the board score; the ball itself adds nothing.
    EXPECT_EQ(game().Score, 2 * game().ScoreExplosion);
}

TEST_F(BubbleNormalColorTest, ABallWithOneSameColourNeighbourHangsAndEndsTheCombo) {
    Play(Row0({5}));
    // The combo is switched on and given a score beforehand, so that ending it shows as a change.
    // Ball and neighbour make only two, one short of a cluster.
    board->activeCombo(true);
    board->comboScore = 4;
    BaseBubble* ball = FireAtCell14();
    ASSERT_TRUE(engine.runUntil([&] { return ball->IsHanging; }, 2.0));
    EXPECT_EQ(At(1, 4), ball);
    EXPECT_FALSE(board->isActiveCombo);
    EXPECT_EQ(board->comboScore, 0);
    EXPECT_FALSE(ball->isKilled);
}

TEST_F(BubbleNormalColorTest, ABallLandingAfterTheLevelEndedIsDestroyedInsteadOfHanging) {
    Play(Row0({}));
    // Set before the shot: with no red in the row the ball would otherwise hang at (1, 4).
    game().State = GameState::Lose;
    BaseBubble* ball = FireAtCell14();
    ASSERT_TRUE(engine.runUntil([&] { return ball->isKilled; }, 2.0));
    EXPECT_FALSE(ball->IsHanging);
    EXPECT_EQ(At(1, 4), nullptr);
}

TEST_F(BubbleNormalColorTest, AnIronNeighbourDecidesTheBallsFate) {
    // A red pair would have the ball hang beside it; the iron beside the landing cell comes first.
    Play(Row0({3, 4}, BubbleType::Iron));
    BaseBubble* ball = FireAtCell14();
    // A fixed time is used since neither hanging nor a kill is awaited; it is long enough for the
    // ball to land and go back to inactive.
    engine.runFor(1.5);
    EXPECT_FALSE(ball->IsMoving);
    EXPECT_FALSE(ball->IsHanging);
    EXPECT_FALSE(ball->isActive());
    EXPECT_EQ(At(1, 4), nullptr);
    // The ball would make three with the reds at (0, 4) and (0, 3), yet both survive: the iron
    // next to the landing cell settles the outcome before colours are matched.
    EXPECT_NE(At(0, 4), nullptr);
    EXPECT_NE(At(0, 3), nullptr);
}

TEST_F(BubbleNormalColorTest, TheTintFollowsTheColour) {
    EXPECT_EQ(BubbleNormalColor::TintColor(BubbleColor::Red), Color::rgb(233, 77, 47));
    EXPECT_EQ(BubbleNormalColor::TintColor(BubbleColor::Purple), Color::rgb(141, 68, 174));
    // None is a valid input with a tint of its own, so callers need not filter it out.
    EXPECT_EQ(BubbleNormalColor::TintColor(BubbleColor::None), Color::rgb(65, 199, 228));
    BubbleNormalColor bubble;
    // One call must update the tint, the stored colour and the picture together. The bubble is
    // built without pool or scene, so its avatar exists from construction.
    bubble.SetColor(BubbleColor::Orange);
    EXPECT_EQ(bubble.color, Color::rgb(242, 145, 18));
    EXPECT_EQ(bubble.GetColor(), BubbleColor::Orange);
    EXPECT_EQ(bubble.Avatar->artKey(), "bubble_orange");
}

}  // namespace
}  // namespace hexpop::testing
