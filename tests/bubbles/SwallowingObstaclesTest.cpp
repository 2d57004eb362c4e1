// Iron and black holes: obstacles that swallow the shot balls.
#include <gtest/gtest.h>

#include "bubbles/BubbleBlackHole.h"
#include "bubbles/BubbleIron.h"
#include "bubbles/ObstacleFixture.h"

namespace hexpop::testing {
namespace {

class SwallowingObstaclesTest : public ObstacleFixture {};

TEST_F(SwallowingObstaclesTest, AnIronSwallowsThreeBallsAndVanishesWithTheThirdThenBallsHangThere) {
    Play(Row0({{0, 5, BubbleType::Iron}}));
    auto* iron = KindAt<BubbleIron>(0, 5);
    ASSERT_NE(iron, nullptr);
    EXPECT_EQ(iron->Explosions, std::vector<std::string>{"SparkExplosion2D"});

    // The trace adds the shot's number to any failure inside the loop.
    for (int shot = 1; shot <= 3; ++shot) {
        SCOPED_TRACE(shot);
        BaseBubble* ball = FireAt14();
        ASSERT_TRUE(engine.runUntil([&] { return !ball->IsMoving; }, 2.0));
        // Each swallow is looked at three times after the ball stops: at 0.2 s the hit animation
        // is out, at 0.7 s the ball is inactive, and at 1.0 s the animation is back in the pool.
        engine.runFor(0.2);
        // Drawn in: stopped, untouchable, not in the board, and the iron's picture gives way to its
        // hit animation.
        EXPECT_FALSE(ball->Collider->enabled());
        EXPECT_FALSE(ball->IsHanging);
        EXPECT_EQ(At(1, 4), nullptr);
        EXPECT_EQ(pools->pool().spawnedCount(BubbleIron::kHitEffect), 1u);
        // Only for the first two shots: the third one finishes the iron, so its picture has no
        // state to return to.
        if (shot < 3) {
            EXPECT_FLOAT_EQ(iron->Avatar->alpha(), 0);
        }
        engine.runFor(0.5);
        EXPECT_FALSE(ball->isActive());
        EXPECT_FALSE(ball->isKilled);  // neither popped nor counted
        engine.runFor(0.3);
        EXPECT_EQ(pools->pool().spawnedCount(BubbleIron::kHitEffect), 0u);
        EXPECT_EQ(Played(sfx->SfxMetal), shot);
        if (shot < 3) {
            EXPECT_EQ(iron->swallowedCount, shot);
            EXPECT_FLOAT_EQ(iron->Avatar->alpha(), 1);
        }
        // Lets the board come to rest, so that the next shot does not overlap this swallow.
        Settle(ball);
    }
    EXPECT_EQ(At(0, 5), nullptr);
    EXPECT_TRUE(iron->isKilled);
    EXPECT_EQ(Played(sfx->SfxMetalVanish), 1);
    // Neither the three balls nor the vanished iron may earn score.
    EXPECT_EQ(game().Score, 0);

    BaseBubble* fourth = FireAt14();
    Settle(fourth);
    EXPECT_TRUE(fourth->IsHanging);
    // Looked up at the ball's own position, so the test does not depend on which free cell it
    // takes.
    EXPECT_EQ(board->Matrix->GetBubble(fourth->GetMatrixPos()), fourth);
}

TEST_F(SwallowingObstaclesTest, ABallBesideTwoIronsIsSwallowedByTheFirstOnly) {
    // A ball in (1, 4) touches both (0, 4) and (0, 5), so either iron could claim it.
    Play(Row0({{0, 4, BubbleType::Iron}, {0, 5, BubbleType::Iron}}));
    auto* left = KindAt<BubbleIron>(0, 4);
    auto* right = KindAt<BubbleIron>(0, 5);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    Settle(FireAt14());
    EXPECT_EQ(left->swallowedCount, 1);
    EXPECT_EQ(right->swallowedCount, 0);
    EXPECT_EQ(Played(sfx->SfxMetal), 1);
}

TEST_F(SwallowingObstaclesTest, ABlackHoleSwallowsABallThatWouldHangAndSpinsClockwise) {
    Play(Row0({{0, 5, BubbleType::BlackHole}}));
    auto* hole = KindAt<BubbleBlackHole>(0, 5);
    ASSERT_NE(hole, nullptr);
    const float turned = hole->Avatar->localRotation();
    engine.runFor(0.5);
    // Minus 80 in half a second is a turn of 160 a second; the tolerance of 3 leaves room for
    // frame steps.
    EXPECT_NEAR(hole->Avatar->localRotation() - turned, -80, 3);

    // Four shots, one more than an iron takes, to show that the hole is not used up by the third.
    for (int shot = 1; shot <= 4; ++shot) {
        BaseBubble* ball = FireAt14();
        Settle(ball);
        EXPECT_FALSE(ball->isActive());
        EXPECT_FALSE(ball->isKilled);
        EXPECT_EQ(At(1, 4), nullptr);
        EXPECT_EQ(Played(sfx->SfxBlackHole), shot);
    }
    EXPECT_EQ(At(0, 5), hole);
    EXPECT_FALSE(hole->isKilled);
}

TEST_F(SwallowingObstaclesTest, ABallPoppingAClusterBesideABlackHoleIsNotSwallowed) {
    // The two reds and the ball make a cluster of three; the pop must be settled before the hole
    // can claim the ball.
    Play(Row0({{0, 3, BubbleType::Color, BubbleColor::Red},
               {0, 4, BubbleType::Color, BubbleColor::Red},
               {0, 5, BubbleType::BlackHole}}));
    BaseBubble* ball = FireAt14();
    Settle(ball);
    EXPECT_TRUE(ball->isKilled);
    EXPECT_EQ(At(0, 3), nullptr);
    EXPECT_EQ(At(0, 4), nullptr);
    EXPECT_EQ(Played(sfx->SfxBlackHole), 0);
    // Only the two reds that hung on the board score, not the shot ball.
    EXPECT_EQ(game().Score, 2 * game().ScoreExplosion);
}

}  // namespace
}  // namespace hexpop::testing
