/*
 * Drops ten bubbles at once and checks that their landings share one sound while each still shows
 * its own score text on the bag.
 */
#include "bubbles/FallingBall.h"

#include <gtest/gtest.h>

#include "bubbles/SoundSceneFixture.h"

namespace hexpop::testing {
namespace {

class FallingBallTest : public SoundSceneFixture {};

TEST_F(FallingBallTest, TenBallsLandingTogetherMakeOneSoundAndEachScores) {
    // Row 1 hangs only from the bubble at (0, 5); cutting it drops all ten together.
    std::vector<LevelTile> tiles{{0, 5}};
    for (int c = 0; c < 10; ++c)
        tiles.push_back({1, c, BubbleType::Color, BubbleColor::Blue});
    Play(tiles);
    // In row 1, (0, 5) touches only (1, 4) and (1, 5); the other eight hang sideways through those
    // two.
    Destroy(At(0, 5));
    ASSERT_TRUE(engine.runUntil([&] { return board->numBubbleFalling == 10; }, 1.0));
    ASSERT_TRUE(engine.runUntil([&] { return board->numBubbleFalling == 0; }, 4.0));
    engine.runFor(0.5);
    EXPECT_EQ(board->numBubbleFalling, 0);
    EXPECT_EQ(pools->pool().spawnedCount(FallingBall::kTemplate), 0u);
    EXPECT_EQ(Played(sfx->SfxEggFallingAndExplode), 1);
    EXPECT_EQ(hud->count("ShowScoreTextOnBag"), 10);
}

}  // namespace
}  // namespace hexpop::testing
