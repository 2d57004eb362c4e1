// The autoplayer with special bullets: its prediction of each bullet's pattern against the real shot,
// the full power bar's offer it takes, and the bag it leaves alone unless allowed.
#include <gtest/gtest.h>

#include "ai/AiFixture.h"
#include "ai/BulletPredictor.h"
#include "bubbles/BubbleFactory.h"
#include "shooter/PowerBar.h"

namespace hexpop::testing {
namespace {

/// Rows 0 … 3 full; colours in pairs along the row, shifted each row, so small groups touch.
std::vector<XMLTile> Board() {
    constexpr BubbleColor kColours[] = {BubbleColor::Red, BubbleColor::Blue, BubbleColor::Green};
    std::vector<XMLTile> tiles;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 11 - (r & 1); ++c)
            tiles.push_back(Cell(r, c, BubbleType::Color, kColours[(c / 2 + r) % 3]));
    return tiles;
}

std::vector<GridCell> Occupied(const BoardSnapshot& board) {
    std::vector<GridCell> cells;
    for (int r = 0; r < board.Rows(); ++r)
        for (int c = 0; c < board.Columns(); ++c)
            if (board.Has(r, c)) cells.push_back({r, c});
    return cells;
}

class BulletAimTest : public AiFixture {
protected:
    BulletAimTest() {
        BubbleFactory::RegisterTemplates(pools->pool());
        // As the game scene has it: the balls of one shot fly through each other.
        engine.physics().layers().setLayerCollision(PhysicsLayers::kCannonBase, PhysicsLayers::kCannonBase,
                                                    false);
    }
    /// Loads `type` from the bag and waits for it to arrive.
    void TakeFromBag(BubbleType type) {
        PowerBar* bar = hud.powerBar();
        bar->clickBagOfMonkey();
        bar->clickMenuBall(type);
        RunUntil([&] { return Autoplayer::IsArmed() && Autoplayer::IsSettled(); });
    }
};

struct AimCase {
    BubbleType bullet;
    float angle;
};

class PredictionTest : public BulletAimTest, public ::testing::WithParamInterface<AimCase> {};

INSTANTIATE_TEST_SUITE_P(EveryBullet, PredictionTest,
                         ::testing::Values(AimCase{BubbleType::Bomb, 8}, AimCase{BubbleType::Bomb3, 0},
                                           AimCase{BubbleType::Dynamite, -12},
                                           AimCase{BubbleType::Hammer, 20}, AimCase{BubbleType::Rainbow, 4},
                                           AimCase{BubbleType::Rainbow, -9},
                                           AimCase{BubbleType::Shuriken, -30},
                                           AimCase{BubbleType::LightBullet, 15}));

TEST_P(PredictionTest, ThePredictedBoardIsTheBoardTheShotLeaves) {
    const AimCase c = GetParam();
    StartLevel(30, Board());
    TakeFromBag(c.bullet);
    ASSERT_EQ(Loaded()->GetDataType(), c.bullet);
    std::optional<BotView> view = Autoplayer::Look();
    ASSERT_TRUE(view);
    const float angle = Autoplayer::ReachableAngle(c.angle).value_or(c.angle);
    std::vector<ShotPath> paths{view->predict(angle)};
    if (c.bullet == BubbleType::Bomb3) {
        paths.push_back(view->predict(angle + 25));
        paths.push_back(view->predict(angle - 25));
    }
    BulletOutcome out;
    const BoardSnapshot predicted = BulletPredictor::After(view->board, c.bullet, paths, out);
    ASSERT_TRUE(out.valid);

    Autoplayer player(std::make_unique<FixedAim>(c.angle));
    PlayShots(player, 1);
    ASSERT_EQ(player.stats().shots, 1);
    RunUntil([&] { return Autoplayer::IsArmed() && Autoplayer::IsSettled(); });
    EXPECT_GT(out.struck, 0);
    EXPECT_EQ(Occupied(BoardSnapshot::Capture(*board->Matrix)), Occupied(predicted));
}

TEST_F(BulletAimTest, TheBotTakesTheFullBarsOfferAndFiresIt) {
    StartLevel(30, Board());
    for (int i = 0; i < (flow->totalBallInLevel + 2) / 3; ++i)
        board->incTotalBallDestroyed();
    ASSERT_TRUE(hud.powerBar()->isFullPowerBallOfMonkey);
    Autoplayer player(std::make_unique<GreedyBot>(2));
    PlayShots(player, 1);
    EXPECT_EQ(player.stats().offersTaken, 1);
    EXPECT_EQ(flow->numBallSpecUsed, 1);
    EXPECT_EQ(flow->totalBallSpecial, 1);
    EXPECT_EQ(player.stats().bagBalls, 0);
}

class BagTest : public BulletAimTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(AllowedOrNot, BagTest, ::testing::Bool());

TEST_P(BagTest, TheBagIsUsedOnlyWhenAllowedAndNoColourShotPops) {
    // Every bubble of its own colour against its neighbours: no colour ball completes a group of three.
    std::vector<XMLTile> tiles;
    constexpr BubbleColor kColours[] = {BubbleColor::Red, BubbleColor::Blue, BubbleColor::Green};
    for (int c = 0; c < 10; ++c)
        tiles.push_back(Cell(1, c, BubbleType::Color, kColours[c % 3]));
    StartLevel(30, tiles);
    ASSERT_TRUE(flow->isGameRunning);
    Autoplayer player(std::make_unique<GreedyBot>(2));
    player.useBag = GetParam();
    PlayShots(player, 1);
    EXPECT_EQ(player.stats().bagBalls > 0, GetParam());
    EXPECT_EQ(flow->numBallSpecUsed > 0, GetParam());
}

}  // namespace
}  // namespace hexpop::testing
