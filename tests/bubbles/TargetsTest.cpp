/*
 * Checks what frees each kind of target and how the target count and the win follow. Row0 builds a
 * full top row with extras, Play loads it, and a shot or a direct destruction frees the target;
 * the engine is then stepped until the wanted state shows. A freed target leaves the board first,
 * but game().TargetBallCount drops only when its bird reaches the counter, and the win waits for
 * the count to reach 0. Several boards hold a spare target that is never freed, which keeps the
 * level open while the other one is examined.
 */
#include <gtest/gtest.h>

#include "bubbles/BubbleJailDino.h"
#include "bubbles/BubbleSceneFixture.h"
#include "bubbles/BubbleTarget.h"
#include "bubbles/BubbleTarget2.h"
#include "bubbles/BubbleTargetColor.h"
#include "bubbles/FallingBall.h"
#include "bubbles/TargetBird.h"
#include "progress/PlayerSettings.h"

namespace hexpop::testing {
namespace {

/// Row 0 of bubbles of `color`, with `special` put over the row where it shares a cell.
std::vector<LevelTile> Row0(BubbleColor color, std::vector<LevelTile> special = {}) {
    std::vector<LevelTile> tiles;
    for (int c = 0; c < 11; ++c) {
        LevelTile tile{0, c, BubbleType::Color, color};
        // Every entry is looked at without stopping at a match, so the last one for a cell wins.
        for (const LevelTile& s : special)
            if (s.row == 0 && s.column == c) tile = s;
        tiles.push_back(tile);
    }
    // Tiles of other rows are added as they are: Row0(BubbleColor::Red, {{1, 5,
    // BubbleType::Target}}) gives 11 tiles of row 0 and the target under them.
    for (const LevelTile& s : special)
        if (s.row != 0) tiles.push_back(s);
    return tiles;
}

/// A counter icon that keeps running away faster than a bird can fly.
class RunawayIcon : public Node {
public:
    RunawayIcon() : Node("Runaway") {}
    // Scaled by dt, so the icon runs 1000 units a second whatever the frame length.
    void update(float dt) override { setLocalPosition(localPosition() + Vec3{1000 * dt, 0, 0}); }
};

class TargetsTest : public BubbleSceneFixture {
protected:
    // Birds taken from the pool and not yet given back, so it falls again as they arrive.
    std::size_t BirdsOut() { return pools->pool().spawnedCount(TargetBird::kTemplate); }
    // The empty check must come first, as back() on an empty list is undefined.
    bool Won() const { return !hud->endStates.empty() && hud->endStates.back().state == GameState::Win; }
};

TEST_F(TargetsTest, ABallPassingThroughATargetFreesItAndTheLevelIsWonOnlyWhenItsBirdArrives) {
    Play(Row0(BubbleColor::Red, {{1, 5, BubbleType::Target}}));
    auto* target = KindAt<BubbleTarget>(1, 5);
    ASSERT_NE(target, nullptr);
    EXPECT_FALSE(target->willGiveScore);
    ASSERT_EQ(game().TargetBallCount, 1);

    // Straight up through the target: the ball is not stopped by it and rests against row 0.
    BaseBubble* ball = Fire(BubbleColor::Blue, CellWorld(6, 5) + Vec3{-15, 0, 0});
    // The ball rises 15 left of column 5 as it lies in even rows, and the target, in an odd row,
    // sits 30 right of it. They pass 45 apart, less than the 60 between cell centres, so they
    // touch.
    ASSERT_TRUE(engine.runUntil([&] { return !ball->IsMoving; }, 2.0));
    EXPECT_TRUE(target->isKilled);
    EXPECT_EQ(At(1, 5), nullptr);
    // The x of a matrix position is the row, so the ball has come to rest in the target's own row.
    EXPECT_EQ(ball->GetMatrixPos().x, 1);
    EXPECT_GT(ball->position().y, CellWorld(1, 5).y - 5);

    // The target has left the board, but the count waits for its bird.
    EXPECT_EQ(game().TargetBallCount, 1);
    // The board is held through the gap between the target's end and its bird's start.
    EXPECT_GT(board->_counter, 0);
    ASSERT_TRUE(engine.runUntil([&] { return BirdsOut() == 1; }, 1.0));
    EXPECT_EQ(board->_counterFlyingBird, 1);
    EXPECT_FALSE(target->Avatar->activeSelf());
    EXPECT_EQ(game().TargetBallCount, 1);
    EXPECT_EQ(hud->targetFreed, 0);
    EXPECT_TRUE(hud->endStates.empty());

    // A flight takes at most 0.4 + 6 + 0.25 = 6.65 s, so 7 s covers even a bird that never gets
    // there.
    ASSERT_TRUE(engine.runUntil([&] { return game().TargetBallCount == 0; }, 7.0));
    EXPECT_EQ(hud->targetFreed, 1);
    EXPECT_EQ(hud->targetTotal, 1);
    EXPECT_EQ(BirdsOut(), 0u);
    EXPECT_EQ(board->_counterFlyingBird, 0);
    EXPECT_FALSE(target->isActive());  // recycled with the bird's arrival
    // The game stops running with the last arrival, while the win state may follow later.
    EXPECT_FALSE(flow->isGameRunning);
    ASSERT_TRUE(engine.runUntil([&] { return Won(); }, 10.0));
    EXPECT_EQ(board->_counter, 0);
}

TEST_F(TargetsTest, ABirdThatCannotReachTheCounterEndsItsFlightAfterSixSeconds) {
    Play(Row0(BubbleColor::Red, {{1, 5, BubbleType::Target}}));
    auto* icon = hud->createChild<RunawayIcon>();
    auto* bird = pools->pool().spawn<TargetBird>(TargetBird::kTemplate, hud);
    ASSERT_NE(bird, nullptr);
    const double start = engine.time();
    // Stays at -1 until the arrival callback stores the time flown, so the wait below ends with
    // the callback.
    double flight = -1;
    bird->flyTo(icon, [&] { flight = engine.time() - start; });
    ASSERT_TRUE(engine.runUntil([&] { return flight >= 0; }, 8.0));
    // A wait of 0.1 to 0.4 s, 6 s of flight, then 0.25 s shrinking.
    EXPECT_GT(flight, 6.3);
    // The parts add up to between 6.35 and 6.65 s, so the bounds leave 0.05 s on each side for
    // frame steps.
    EXPECT_LT(flight, 6.7);
}

TEST_F(TargetsTest, ABallThatMerelyLandsNextToATargetLeavesIt) {
    Play(Row0(BubbleColor::Red, {{1, 5, BubbleType::Target}}));
    BaseBubble* target = At(1, 5);
    // Straight up between (0, 4) and (0, 5), clear of the target's touch area: it rests in (1, 4).
    BaseBubble* ball = Fire(BubbleColor::Blue, CellWorld(6, 4) + Vec3{30, 0, 0});
    // The ball rises 60 to the left of the target, a full cell width, and so passes without
    // touching it.
    ASSERT_TRUE(engine.runUntil([&] { return ball->IsHanging; }, 2.0));
    EXPECT_EQ(At(1, 4), ball);
    // A second more, so that a delayed freeing would show.
    engine.runFor(1.0);
    EXPECT_EQ(At(1, 5), target);
    EXPECT_FALSE(target->isKilled);
    EXPECT_EQ(game().TargetBallCount, 1);
}

/// A red ball pops the red row beside the shell; a blue one lands beside it. Either frees it.
class Target2Test : public TargetsTest, public ::testing::WithParamInterface<BubbleColor> {};

INSTANTIATE_TEST_SUITE_P(PopAndLanding, Target2Test, ::testing::Values(BubbleColor::Red, BubbleColor::Blue));

TEST_P(Target2Test, ABallResolvingNextToTheShellFreesIt) {
    const BubbleColor shot = GetParam();
    Play(Row0(BubbleColor::Red, {{0, 5, BubbleType::Target2}, {0, 8, BubbleType::Target}}));
    auto* shell = KindAt<BubbleTarget2>(0, 5);
    ASSERT_NE(shell, nullptr);
    ASSERT_EQ(game().TargetBallCount, 2);
    BaseBubble* ball = Fire(shot, CellWorld(6, 5) + Vec3{-15, 0, 0});
    // Holds for both colours: the blue ball pops nothing but is used up by freeing the shell.
    ASSERT_TRUE(engine.runUntil([&] { return ball->isKilled; }, 2.0));
    EXPECT_FALSE(ball->IsHanging);
    EXPECT_TRUE(shell->isKilled);
    EXPECT_EQ(At(0, 5), nullptr);
    // A red ball pops the red row beside the shell; a blue one leaves it.
    EXPECT_EQ(At(0, 4) == nullptr, shot == BubbleColor::Red);
    // From 2 to 1: the target at (0, 8) is still captive, so the level may not end here.
    ASSERT_TRUE(engine.runUntil([&] { return game().TargetBallCount == 1; }, 7.0));
    EXPECT_FALSE(shell->isActive());
    EXPECT_TRUE(hud->endStates.empty());
}

TEST_F(TargetsTest, AColourTargetPopsWithItsClusterScoresAndSendsABirdOfItsColour) {
    Play(Row0(BubbleColor::Blue, {{0, 4, BubbleType::ColorTarget, BubbleColor::Red},
                                  {0, 5, BubbleType::Color, BubbleColor::Red},
                                  {0, 9, BubbleType::Target}}));
    auto* colour = KindAt<BubbleTargetColor>(0, 4);
    ASSERT_NE(colour, nullptr);
    // It reports itself as a plain colour bubble, so the target, the red at (0, 5) and the red
    // ball count as a cluster of three.
    EXPECT_EQ(colour->GetDataType(), BubbleType::Color);
    EXPECT_EQ(colour->GetColor(), BubbleColor::Red);
    ASSERT_EQ(game().TargetBallCount, 2);

    BaseBubble* ball = Fire(BubbleColor::Red, CellWorld(6, 5) + Vec3{-15, 0, 0});
    ASSERT_TRUE(engine.runUntil([&] { return colour->isKilled; }, 2.0));
    EXPECT_EQ(At(0, 4), nullptr);
    ASSERT_TRUE(engine.runUntil([&] { return BirdsOut() == 1; }, 1.0));
    // The cast gives null if the node found is of another type, which the next line catches.
    auto* bird = dynamic_cast<TargetBird*>(hud->findDeep(TargetBird::kTemplate));
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->skeleton()->skin(), "red");
    // Two bubbles on the board score, the target and the red beside it; the shot ball adds
    // nothing.
    EXPECT_EQ(game().Score, 2 * game().ScoreExplosion);  // it scores like the colour bubble it is
    ASSERT_TRUE(engine.runUntil([&] { return game().TargetBallCount == 1; }, 7.0));
    EXPECT_FALSE(ball->IsHanging);
}

TEST_F(TargetsTest, AColourTargetWearsTheSkinOfItsColour) {
    Play(Row0(BubbleColor::Blue, {{0, 4, BubbleType::ColorTarget, BubbleColor::Red}}));
    auto* colour = KindAt<BubbleTargetColor>(0, 4);
    ASSERT_NE(colour, nullptr);
    const std::pair<BubbleColor, const char*> skins[] = {
        {BubbleColor::Blue, "blue"}, {BubbleColor::Orange, "yellow"}, {BubbleColor::Green, "green"},
        {BubbleColor::Cyan, "cyan"}, {BubbleColor::Purple, "purple"}, {BubbleColor::Red, "red"},
        {BubbleColor::None, "red"}};
    // The same bubble is recoloured each time, so a skin left over from the colour before would
    // fail. Two pairs stand out: Orange wears "yellow", and None falls back to "red".
    for (const auto& [c, skin] : skins) {
        colour->SetColor(c);
        EXPECT_EQ(colour->creature()->skin(), skin);
        EXPECT_EQ(colour->creature()->artKey(), std::string("color_target_") + skin);
    }
    // In colour-blind mode the colour's symbol sits small at the top, clear of the creature's face.
    PlayerSettings::current().colorBlind = true;
    colour->SetColor(BubbleColor::Blue);
    // Switched back before the checks: the settings outlive this test, and a failing ASSERT
    // returns at once, which would leave the mode on for later tests.
    PlayerSettings::current().colorBlind = false;
    auto* symbol = dynamic_cast<SpriteNode*>(colour->Avatar->findChild("Symbol"));
    ASSERT_NE(symbol, nullptr);
    // Still shown although the mode is off again, since the colour has not been set anew.
    EXPECT_TRUE(symbol->activeSelf());
    EXPECT_EQ(symbol->artKey(), "symbol_blue");
    EXPECT_GT(symbol->localPosition().y, 15);
    EXPECT_LT(symbol->localScale().x, 1);
}

TEST_F(TargetsTest, AJailTakesABallBesideItAndIsFreedOnlyWhenItDrops) {
    Play(Row0(BubbleColor::Red, {{1, 5, BubbleType::JailDino}, {1, 9, BubbleType::Target}}));
    auto* jail = KindAt<BubbleJailDino>(1, 5);
    ASSERT_NE(jail, nullptr);
    // It counts as a brick, so no colour can match it.
    EXPECT_EQ(jail->GetDataType(), BubbleType::Brick);
    ASSERT_EQ(game().TargetBallCount, 2);

    // A blue ball hitting the jail from below joins the board next to it.
    BaseBubble* ball = Fire(BubbleColor::Blue, CellWorld(6, 5) + Vec3{15, 0, 0});
    ASSERT_TRUE(engine.runUntil([&] { return ball->IsHanging; }, 2.0));
    EXPECT_FALSE(ball->isKilled);
    // The position is held in floats, hence the casts for a lookup by row and column.
    EXPECT_EQ(At(static_cast<int>(ball->GetMatrixPos().x), static_cast<int>(ball->GetMatrixPos().y)), ball);
    EXPECT_FALSE(jail->isKilled);

    // Cut loose, the jail does not fall as a ball: its creature flies off as a bird.
    Destroy(At(0, 5));
    // (0, 5) and (0, 6) are the two cells above (1, 5); with both gone the jail has nothing to
    // hang from.
    Destroy(At(0, 6));
    ASSERT_TRUE(engine.runUntil([&] { return jail->isKilled; }, 1.0));
    EXPECT_EQ(At(1, 5), nullptr);
    engine.runFor(0.5);
    EXPECT_EQ(BirdsOut(), 1u);
    // The jail's bird brings the count from 2 to 1; the target at (1, 9) stays.
    ASSERT_TRUE(engine.runUntil([&] { return game().TargetBallCount == 1; }, 7.0));
}

TEST_F(TargetsTest, APopNextToAJailDoesNotBringThePoppedBallBack) {
    Play(Row0(BubbleColor::Red, {{0, 5, BubbleType::JailDino}, {0, 9, BubbleType::Target}}));
    BaseBubble* ball = Fire(BubbleColor::Red, CellWorld(6, 5) + Vec3{-15, 0, 0});
    ASSERT_TRUE(engine.runUntil([&] { return ball->isKilled; }, 2.0));
    // A jail lets a ball beside it join the board, so this wait shows whether the popped ball is
    // hung up afterwards.
    engine.runFor(0.5);
    EXPECT_FALSE(ball->IsHanging);
    EXPECT_EQ(At(1, 4), nullptr);
    EXPECT_NE(At(0, 5), nullptr);
}

TEST_F(TargetsTest, TargetsFreedTogetherWinOnlyWithTheLastBird) {
    Play(Row0(BubbleColor::Red, {{1, 1, BubbleType::Target},
                                 {1, 4, BubbleType::Target2},
                                 {1, 7, BubbleType::JailDino},
                                 {0, 9, BubbleType::ColorTarget, BubbleColor::Red}}));
    // One target of each kind, so all four ways of being freed run side by side.
    ASSERT_EQ(game().TargetBallCount, 4);
    EXPECT_EQ(game().TargetBallTotalCount, 4);
    // An area effect frees them all at once.
    const BubbleList everything = board->bubblesList;
    // Works on a copy of the list, because the board's own list shrinks as its bubbles are
    // destroyed.
    board->DestroyCluster(everything, true, false, nullptr, "SparkExplosion2D", 1, nullptr);
    engine.runFor(0.45);
    EXPECT_EQ(board->bubblesList.size(), 0u);
    // Everything was destroyed in place, so nothing may have dropped as a falling ball.
    EXPECT_EQ(pools->pool().spawnedCount(FallingBall::kTemplate), 0u);
    int lowest = 4;
    // Each round waits for the count to fall below the lowest value seen, and the loop ends at 0
    // or after 7 s without an arrival. Two birds landing in one frame only skip a round: from 3 to
    // 1, the hud must show 4 - 1 = 3 freed.
    while (game().TargetBallCount > 0 &&
           engine.runUntil([&] { return game().TargetBallCount < lowest; }, 7.0)) {
        lowest = game().TargetBallCount;
        EXPECT_EQ(hud->targetFreed, 4 - lowest);
        if (lowest > 0) {
            EXPECT_TRUE(hud->endStates.empty()) << lowest << " birds still out";
            EXPECT_TRUE(flow->isGameRunning);
        }
    }
    // Catches a loop that ended by running out of time instead of reaching zero.
    EXPECT_EQ(lowest, 0);
    ASSERT_TRUE(engine.runUntil([&] { return Won(); }, 10.0));
}

}  // namespace
}  // namespace hexpop::testing
