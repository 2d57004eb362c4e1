// The prediction of where a shot comes to rest against the real shot through the real physics.
#include <gtest/gtest.h>

#include <algorithm>
#include "ai/AiFixture.h"

namespace hexpop::testing {
namespace {

class ShotPredictorTest : public AiFixture {};

/// A ragged board: full top row, a few hanging bubbles of mixed colours below it.
std::vector<XMLTile> RaggedBoard() {
    std::vector<XMLTile> tiles;
    const BubbleColor colours[] = {BubbleColor::Red, BubbleColor::Blue, BubbleColor::Green};
    for (int c = 0; c < 11; ++c)
        tiles.push_back(Cell(0, c, BubbleType::Color, colours[c % 3]));
    for (int c : {1, 2, 6, 7})
        tiles.push_back(Cell(1, c, BubbleType::Color, colours[(c + 1) % 3]));
    tiles.push_back(Cell(2, 6, BubbleType::Color, BubbleColor::Orange));
    tiles.push_back(Cell(3, 6, BubbleType::Color, BubbleColor::Purple));
    return tiles;
}

TEST_F(ShotPredictorTest, PredictedRestingCellIsWhereTheRealShotRests) {
    StartLevel(30, RaggedBoard());
    ASSERT_TRUE(Autoplayer::IsArmed());
    int mostBounces = 0;
    // Straight, gentle left and right, one bounce on each side, steep (two bounces or the ceiling).
    for (float aim : {0.f, 12.f, -20.f, 35.f, -48.f, 60.f, -66.f, 72.f}) {
        SCOPED_TRACE(::testing::Message() << "aim " << aim);
        auto bot = Autoplayer(std::make_unique<FixedAim>(aim));
        flying = Loaded();
        rested.reset();
        ASSERT_NE(flying, nullptr);
        PlayShots(bot, 1);
        ASSERT_EQ(bot.stats().shots, 1);
        ASSERT_TRUE(bot.lastPrediction().has_value());
        const ShotPath& path = *bot.lastPrediction();
        EXPECT_TRUE(path.valid);
        mostBounces = std::max(mostBounces, path.bounces);
        ASSERT_TRUE(rested.has_value());
        EXPECT_EQ(Vec2(static_cast<float>(path.cell.row), static_cast<float>(path.cell.column)), *rested)
            << "predicted " << path.cell.row << "," << path.cell.column << " bounces " << path.bounces
            << " real " << rested->x << "," << rested->y;
    }
    // The steep aims cross the board several times: each bounce's slide along the wall counts.
    EXPECT_GE(mostBounces, 3);
}

}  // namespace
}  // namespace hexpop::testing
