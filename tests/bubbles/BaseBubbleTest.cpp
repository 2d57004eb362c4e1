/*
 * Follows a bubble through its life in a running scene: fired, bounced off walls, landed in a
 * cell, then popped or dropped and returned to the pool. Play fills the board, Fire launches a
 * ball, and the engine is stepped until a state or a time is reached. Landing ends the physics
 * body and hands the ball to the matrix; destroying takes it out again and updates score, target
 * count and falling count. Several tests read a bubble after its death, which works because pooled
 * nodes are kept, not freed.
 */
#include "bubbles/BaseBubble.h"

#include <gtest/gtest.h>

#include "bubbles/BubbleNormalColor.h"
#include "bubbles/BubbleSceneFixture.h"
#include "bubbles/FallingBall.h"

namespace hexpop::testing {
namespace {

std::vector<LevelTile> RedRow(int row, int columns = 11) {
    std::vector<LevelTile> tiles;
    // An odd row gets one tile fewer, as on the board; kind and colour keep LevelTile's defaults.
    for (int c = 0; c < columns - (row & 1); ++c)
        tiles.push_back({row, c});
    return tiles;
}

struct SnapCase {
    float offset;  // from the centre of (0, 5), design units
    Vec2 expected;
};

class ShotSnapTest : public BubbleSceneFixture, public ::testing::WithParamInterface<SnapCase> {};

// Right of the centre the ball touches (0, 5) on its lower right and rests down-right of it; left of
// the centre, down-left.
INSTANTIATE_TEST_SUITE_P(BothSides, ShotSnapTest,
                         ::testing::Values(SnapCase{15, {1, 5}}, SnapCase{-15, {1, 4}}));

TEST_P(ShotSnapTest, AShotFiredAtTheBoardComesToRestInTheCellBesideTheBubbleItTouched) {
    const SnapCase c = GetParam();
    Play(RedRow(0));
    BaseBubble* ball = Fire(BubbleColor::Blue, CellWorld(6, 5) + Vec3{c.offset, 0, 0});
    // Landing is awaited, not assumed at a fixed time; the limit of two seconds makes a ball that
    // never lands fail here and not in the checks that follow.
    ASSERT_TRUE(engine.runUntil([&] { return ball->IsHanging; }, 2.0));
    EXPECT_EQ(ball->GetMatrixPos(), c.expected);
    EXPECT_EQ(At(static_cast<int>(c.expected.x), static_cast<int>(c.expected.y)), ball);
    EXPECT_FALSE(ball->IsMoving);
    // A landed ball no longer has a body of its own, and its collider takes the landed radius.
    EXPECT_EQ(ball->Rigid2D, nullptr);
    EXPECT_FLOAT_EQ(ball->Collider->radius(), BaseBubble::kLandedRadius);
    EXPECT_EQ(ball->parent(), spawnField);
    Vec3 rest = CellWorld(static_cast<int>(c.expected.x), static_cast<int>(c.expected.y));
    // The ball must rest on the cell centre, not at the point of contact, which lies 15 units off
    // the column it was aimed at.
    EXPECT_NEAR(ball->position().x, rest.x, 0.01);
    EXPECT_NEAR(ball->position().y, rest.y, 0.01);
    // The board bubble that was touched stays where it hangs.
    EXPECT_NEAR(At(0, 5)->position().x, CellWorld(0, 5).x, 1e-3);
    EXPECT_NEAR(At(0, 5)->position().y, CellWorld(0, 5).y, 1e-3);
}

class BaseBubbleTest : public BubbleSceneFixture {};

TEST_F(BaseBubbleTest, ABallThatReachesTheCeilingTakesTheCellUnderItsOwnPosition) {
    Play({{0, 0}});
    // Column 7 has no bubble in any row: the ball flies to the ceiling line.
    BaseBubble* ball = Fire(BubbleColor::Blue, CellWorld(6, 7) + Vec3{10, 0, 0});
    // No bubble is touched, so there is no neighbour to snap against. The offset of 10 is less
    // than half a cell, which keeps the ball in column 7.
    ASSERT_TRUE(engine.runUntil([&] { return ball->IsHanging; }, 2.0));
    EXPECT_EQ(ball->GetMatrixPos(), (Vec2{0, 7}));
    EXPECT_EQ(At(0, 7), ball);
}

TEST_F(BaseBubbleTest, AWallReflectsTheStoredVelocityAndKeepsTheSpeed) {
    Play({{0, 0}});
    BaseBubble* ball = Fire(BubbleColor::Blue, CellWorld(9, 8), 45);
    const Vec2 before = ball->velocity;
    // The stored velocity flips first, and the wait ends at that moment; the body is looked at
    // only after one more frame.
    ASSERT_TRUE(engine.runUntil([&] { return ball->velocity.x < 0; }, 2.0));
    EXPECT_NEAR(ball->velocity.x, -before.x, 1e-5);
    EXPECT_NEAR(ball->velocity.y, before.y, 1e-5);
    engine.runFrames(1);
    ASSERT_NE(ball->Rigid2D, nullptr);
    // The body moves in design units while the ball stores world units, so its velocity is
    // converted before the two are compared.
    Vec2 flight = units::designToWorld(ball->Rigid2D->velocity());
    EXPECT_NEAR(flight.x, -before.x, 1e-3);
    EXPECT_NEAR(flight.y, before.y, 1e-3);
    EXPECT_TRUE(ball->IsMoving);
}

// The contact is made by hand and passed straight to the handler, so each case depends on the rule
// alone and not on the physics step.
TEST_F(BaseBubbleTest, TheReflectionRuleOnlyActsWhileTheBallFlies) {
    Play({{0, 0}});
    Node* wall = scene->findChild("BorderRight");
    struct Case {
        Vec2 velocity;
        bool flying;
        Vec2 expected;
    };
    // With the normal (-1, 0) only the x part can change: (1.5, 2) has -1.5 along the normal and
    // comes back as (-1.5, 2), while (0, 2.5) has nothing along it.
    for (Case c : {Case{{0, 2.5f}, true, {0, 2.5f}},         // along the wall: unchanged
                   Case{{1.5f, 2.0f}, true, {-1.5f, 2.0f}},  // into it: mirrored
                   Case{{1.5f, 2.0f}, false, {1.5f, 2.0f}}}) {
        BaseBubble* ball = Ball(BubbleColor::Red, CellWorld(9, 3));
        ball->velocity = c.velocity;
        ball->IsMoving = c.flying;
        Contact contact;
        contact.other = wall;
        contact.normal = {-1, 0};
        ball->onContactBegin(contact);
        EXPECT_NEAR(ball->velocity.x, c.expected.x, 1e-6);
        EXPECT_NEAR(ball->velocity.y, c.expected.y, 1e-6);
    }
}

TEST_F(BaseBubbleTest, ASecondKillDoesNothingAndATargetLowersTheTargetCountOnce) {
    std::vector<LevelTile> tiles = RedRow(0);
    tiles.push_back({1, 3, BubbleType::Target});
    tiles.push_back({1, 6, BubbleType::Target});
    Play(tiles);
    ASSERT_EQ(game().TargetBallCount, 2);
    BaseBubble* target = At(1, 3);
    // The same target is destroyed by four calls through three entry points, and the count must
    // still go from 2 to 1 only.
    board->DestroyBubble(target);
    board->DestroyBubble(target);
    target->Kill();
    target->Kill2();
    EXPECT_EQ(game().TargetBallCount, 1);

    const int score = game().Score;
    BaseBubble* red = At(0, 9);
    Destroy(red);
    // This second kill would add to the score if isKilled did not stop it; the total stays at a
    // single ScoreExplosion.
    red->Kill(true, 0, 1, nullptr, false);
    EXPECT_EQ(game().Score - score, game().ScoreExplosion);
}

TEST_F(BaseBubbleTest, APoppedBubbleFadesIn02SecondsAndReturnsToThePoolAfter05) {
    Play(RedRow(0));
    BaseBubble* red = At(0, 9);
    Destroy(red);
    ASSERT_NE(red->Avatar, nullptr);
    // Halfway through the fade alpha should be near 0.5; the wide bounds leave room for
    // whole-frame steps.
    engine.runFor(0.1);
    EXPECT_GT(red->Avatar->alpha(), 0.3f);
    EXPECT_LT(red->Avatar->alpha(), 0.7f);
    engine.runFor(0.12);
    EXPECT_FLOAT_EQ(red->Avatar->alpha(), 0);
    // At about 0.22 seconds the picture is gone but the node is still active, since fading and
    // returning to the pool run on separate times.
    EXPECT_TRUE(red->isActive());
    engine.runFor(0.3);
    EXPECT_FALSE(red->isActive());
    EXPECT_EQ(red->parent(), &pools->pool().storage());
}

TEST_F(BaseBubbleTest, ADroppedBubbleScoresOnLeavingTheBoardAndAgainOnLanding) {
    std::vector<LevelTile> tiles = RedRow(0);
    tiles.push_back({1, 3, BubbleType::Color, BubbleColor::Blue});
    Play(tiles);
    const int score = game().Score;
    board->DestroyBubble(At(1, 3), false, true, false, 0, 1, nullptr);
    // Two equal awards are expected: 200 when the bubble leaves its cell and 200 when its falling
    // ball lands, which brings the total to 400.
    EXPECT_EQ(game().Score - score, 200);
    EXPECT_EQ(board->numBubbleFalling, 1);
    // The fall is carried out by a separate pooled ball, which must be back in the pool after
    // landing.
    EXPECT_EQ(pools->pool().spawnedCount(FallingBall::kTemplate), 1u);
    ASSERT_TRUE(engine.runUntil([&] { return board->numBubbleFalling == 0; }, 3.0));
    EXPECT_EQ(game().Score - score, 400);
    EXPECT_EQ(pools->pool().spawnedCount(FallingBall::kTemplate), 0u);
    EXPECT_EQ(hud->count("ShowScoreTextOnBag"), 1);
}

TEST_F(BaseBubbleTest, ADropChecksTheConnectionsAtItsOwnCell) {
    // (1, 0) hangs from (0, 0) alone; dropping (0, 0) leaves it without an anchor.
    Play({{0, 0}, {0, 6}, {1, 0, BubbleType::Color, BubbleColor::Blue}});
    BaseBubble* below = At(1, 0);
    // With false as the fourth argument the drop looks for bubbles that lost their anchor. (1, 0)
    // falls along with (0, 0), which makes the falling count 2.
    board->DestroyBubble(At(0, 0), false, true, false, 0, 1, nullptr);
    EXPECT_FALSE(below->IsHanging);
    EXPECT_EQ(At(1, 0), nullptr);
    EXPECT_EQ(board->numBubbleFalling, 2);
}

TEST_F(BaseBubbleTest, ADropThatTheCallerChecksLeavesTheBubblesBelowAlone) {
    Play({{0, 0}, {0, 6}, {1, 0, BubbleType::Color, BubbleColor::Blue}});
    BaseBubble* below = At(1, 0);
    // With true as the fourth argument the connection check is left to the caller, so (1, 0) keeps
    // hanging although nothing holds it until that check is made.
    board->DestroyBubble(At(0, 0), false, true, true, 0, 1, nullptr);
    EXPECT_TRUE(below->IsHanging);
    EXPECT_EQ(At(1, 0), below);
    EXPECT_EQ(At(0, 0), nullptr);
}

TEST_F(BaseBubbleTest, TheSpringPushesNeighboursAwayAndLeavesTheBubbleAtTheLandingPointStill) {
    Play(RedRow(0));
    BaseBubble* atLanding = At(0, 6);
    BaseBubble* left = At(0, 4);
    // Both arguments are the position of (0, 6). That bubble has no offset from the landing point
    // and so no direction to be pushed in.
    At(0, 5)->checkRoundConnectEffSpring(atLanding->position(), atLanding->position());
    // Keeps the furthest excursion, as the spring swings out and back and no single frame is sure
    // to show the peak.
    float leftMost = 0;
    for (int frame = 0; frame < 30; ++frame) {
        engine.runFrames(1);
        EXPECT_EQ(atLanding->Avatar->localPosition(), Vec3{});
        leftMost = std::min(leftMost, left->Avatar->localPosition().x);
        // The pushed bubble lies in the same row as the landing point, so the push is purely
        // horizontal.
        EXPECT_NEAR(left->Avatar->localPosition().y, 0, 1e-4);
    }
    EXPECT_LT(leftMost, -1);
    engine.runFor(1.0);
    // Only the picture moves, never the cell; it must come back to exactly zero, or repeated
    // springs would let it drift.
    EXPECT_EQ(left->Avatar->localPosition(), Vec3{});
    EXPECT_FALSE(left->isEffectSpring);
}

}  // namespace
}  // namespace hexpop::testing
