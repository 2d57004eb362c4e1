#include <gtest/gtest.h>

#include "bubbles/BubbleBombH.h"
#include "bubbles/BubbleFire.h"
#include "bubbles/BubbleLightning.h"
#include "bubbles/PowerBubbleFixture.h"

namespace hexpop::testing {
namespace {

class PowerChainTest : public PowerBubbleFixture {};

TEST_F(PowerChainTest, ALightningSetsOffABombWhichSetsOffAFireAndTheBoardWaitsForTheLastLink) {
    // Rows 0-3 of blue; row 3 holds a lightning at column 1 and a bomb at column 5, and the fire
    // hangs under the bomb. The lightning's row takes the bomb, whose blast takes the fire, whose
    // climb takes (1, 5) and (0, 5), which neither the row nor the blast reaches.
    std::vector<LevelTile> tiles;
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c < (r % 2 == 0 ? 11 : 10); ++c)
            tiles.push_back({r, c, BubbleType::Color, BubbleColor::Blue});
    tiles[32 + 1] = {3, 1, BubbleType::Lightning};
    tiles[32 + 5] = {3, 5, BubbleType::BombH};
    tiles.push_back({4, 5, BubbleType::Fire});
    Play(tiles);
    auto* lightning = KindAt<BubbleLightning>(3, 1);
    auto* bomb = KindAt<BubbleBombH>(3, 5);
    auto* fire = KindAt<BubbleFire>(4, 5);
    ASSERT_NE(lightning, nullptr);
    ASSERT_NE(bomb, nullptr);
    ASSERT_NE(fire, nullptr);
    const BubbleList blasted = {At(2, 5), At(2, 6)};
    const BubbleList climbed = {At(1, 5), At(0, 5)};
    const BubbleList spared = {At(1, 4), At(1, 6), At(0, 4), At(0, 6), At(2, 4), At(2, 7)};

    BaseBubble* ball = ShootUnder(BubbleColor::Red, 3, 1);
    ASSERT_TRUE(engine.runUntil([&] { return ball->isKilled; }, 2.0));
    EXPECT_FALSE(ball->IsHanging);
    // From the shot on, the board stays busy until the fire's climb is over.
    while (!fire->isKilled && engine.time() < 20) {
        ASSERT_GE(board->_counter, 1) << engine.time();
        engine.runFrames(1);
    }
    EXPECT_TRUE(fire->isKilled);
    EXPECT_TRUE(lightning->isKilled);
    EXPECT_TRUE(bomb->isKilled);
    ASSERT_TRUE(RunUntilSettled(1.0));

    for (int c = 0; c < 10; ++c)
        EXPECT_EQ(At(3, c), nullptr) << c;
    for (BaseBubble* b : blasted)
        EXPECT_TRUE(b->isKilled) << b->LocationKey();
    for (BaseBubble* b : climbed)
        EXPECT_TRUE(b->isKilled) << b->LocationKey();
    for (BaseBubble* b : spared)
        EXPECT_FALSE(b->isKilled) << b->LocationKey();
    EXPECT_GE(Played(sfx->SfxLightning), 1);
    EXPECT_GE(Played(sfx->SfxExplosion1), 1);
    EXPECT_GE(Played(sfx->SfxShuriken), 1);
}

}  // namespace
}  // namespace hexpop::testing
