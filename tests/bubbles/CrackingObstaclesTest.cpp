// Ice blocks, bricks and glass: obstacles that crack stage by stage and break.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "bubbles/BubbleBrick.h"
#include "bubbles/BubbleGlass.h"
#include "bubbles/BubbleIce.h"
#include "bubbles/ObstacleArt.h"
#include "bubbles/ObstacleFixture.h"

namespace hexpop::testing {
namespace {

class CrackingObstaclesTest : public ObstacleFixture {};

TEST_F(CrackingObstaclesTest, EachBallBesideAnIceBlockAndABrickCracksBothAndTheSecondBreaksThem) {
    Play(Row0({{0, 4, BubbleType::Ice}, {0, 5, BubbleType::Brick}}));
    auto* ice = KindAt<BubbleIce>(0, 4);
    auto* brick = KindAt<BubbleBrick>(0, 5);
    ASSERT_NE(ice, nullptr);
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(ice->Avatar->artKey(), ObstacleArt::IceBlock);
    EXPECT_EQ(brick->Avatar->artKey(), ObstacleArt::Brick);
    EXPECT_TRUE(ice->Explosions.empty());
    EXPECT_EQ(brick->Explosions, std::vector<std::string>{"effect_brick"});

    BaseBubble* first = FireAt14();
    Settle(first);
    EXPECT_TRUE(first->isKilled);
    EXPECT_EQ(At(1, 4), nullptr);
    EXPECT_EQ(ice->hitCount, 1);
    EXPECT_EQ(brick->hitCount, 1);
    EXPECT_EQ(ice->Avatar->artKey(), ObstacleArt::IceBlockCracked);
    EXPECT_EQ(brick->Avatar->artKey(), ObstacleArt::BrickCracked);
    EXPECT_EQ(Played(sfx->SfxIceCracks[0]), 1);
    EXPECT_EQ(Played(sfx->SfxBreakStone), 0);

    BaseBubble* second = FireAt14();
    ASSERT_TRUE(engine.runUntil([&] { return ice->isKilled; }, 2.0));
    // Ice brings no explosion template: its own shards fly as it breaks.
    ASSERT_EQ(ice->explodeEffects.size(), 1u);
    EXPECT_TRUE(ice->explodeEffects[0]->isAlive());
    Settle(second);
    EXPECT_TRUE(second->isKilled);
    EXPECT_EQ(At(0, 4), nullptr);
    EXPECT_EQ(At(0, 5), nullptr);
    EXPECT_EQ(At(1, 4), nullptr);
    EXPECT_EQ(Played(sfx->SfxIceCracks[1]), 1);
    EXPECT_EQ(Played(sfx->SfxBreakStone), 1);
    // Neither the obstacles nor the balls they broke score.
    EXPECT_EQ(game().Score, 0);
}

TEST_F(CrackingObstaclesTest, AnIceBlockCountsEachBallOnceButANewLifeOfTheSameEntityAgain) {
    Play(Row0({{0, 4, BubbleType::Ice}}));
    auto* ice = KindAt<BubbleIce>(0, 4);
    ASSERT_NE(ice, nullptr);
    BaseBubble* ball = Ball(BubbleColor::Red, CellWorld(1, 4));
    ice->OnHit(ball);
    ice->OnHit(ball);
    EXPECT_EQ(ice->hitCount, 1);

    // The pool hands the same entity out again for a later shot: that shot counts.
    engine.runFor(0.6);
    ASSERT_FALSE(ball->isActive());
    BaseBubble* again = Ball(BubbleColor::Red, CellWorld(1, 4));
    ASSERT_EQ(again, ball);
    ice->OnHit(again);
    EXPECT_EQ(ice->hitCount, 2);
    EXPECT_TRUE(ice->isKilled);
}

TEST_F(CrackingObstaclesTest, ABallPoppingAClusterBesideABrickCracksItOnce) {
    Play(Row0({{0, 3, BubbleType::Color, BubbleColor::Red},
               {0, 4, BubbleType::Color, BubbleColor::Red},
               {0, 5, BubbleType::Brick}}));
    auto* brick = KindAt<BubbleBrick>(0, 5);
    ASSERT_NE(brick, nullptr);
    BaseBubble* ball = FireAt14();
    Settle(ball);
    EXPECT_EQ(At(0, 3), nullptr);
    EXPECT_EQ(At(0, 4), nullptr);
    EXPECT_EQ(At(0, 5), brick);
    EXPECT_EQ(brick->hitCount, 1);
}

TEST_F(CrackingObstaclesTest, EveryDamageStageHasItsOwnShippedPicture) {
    Play(Row0({{0, 1, BubbleType::Ice}, {0, 2, BubbleType::Brick}, {0, 3, BubbleType::Glass}}));
    const std::filesystem::path art = std::filesystem::path(HEXPOP_SOURCE_ASSETS) / "art";
    auto* ice = KindAt<BubbleIce>(0, 1);
    auto* brick = KindAt<BubbleBrick>(0, 2);
    auto* glass = KindAt<BubbleGlass>(0, 3);
    ASSERT_TRUE(ice && brick && glass);
    for (const std::vector<std::string>& pictures : {ice->hitSprites, brick->hitSprites, glass->hitSprites}) {
        // Intact, cracked, and the picture it fades out with.
        ASSERT_EQ(pictures.size(), 3u);
        EXPECT_EQ(std::set<std::string>(pictures.begin(), pictures.end()).size(), 3u);
        for (const std::string& key : pictures)
            EXPECT_TRUE(std::filesystem::exists(art / (key + ".svg"))) << key;
    }
}

// A board hanging only from its glass bubble at (1, 5): a green pair beside it, a red pair below it
// and a blue pair hanging from it on the left.
std::vector<LevelTile> GlassBoard() {
    return {{1, 5, BubbleType::Glass},
            {1, 6, BubbleType::Color, BubbleColor::Green},
            {1, 7, BubbleType::Color, BubbleColor::Green},
            {2, 5, BubbleType::Color, BubbleColor::Red},
            {2, 6, BubbleType::Color, BubbleColor::Red},
            {1, 4, BubbleType::Color, BubbleColor::Blue},
            {1, 3, BubbleType::Color, BubbleColor::Blue}};
}

TEST_F(CrackingObstaclesTest, GlassHoldsItsBubblesAndCracksOncePerPopBesideItThenBreaks) {
    Play(GlassBoard());
    auto* glass = KindAt<BubbleGlass>(1, 5);
    ASSERT_NE(glass, nullptr);
    EXPECT_TRUE(glass->IsAnchor);
    EXPECT_EQ(glass->Explosions, std::vector<std::string>{"BubbleBlastUnderwater"});
    EXPECT_EQ(board->bubblesList.size(), 7u);

    // Both red members touch the glass and pop 0.05 s apart: one crack, the second falls in the cool-down.
    BaseBubble* red = FireUnder(3, 5);
    Settle(red);
    EXPECT_EQ(At(2, 5), nullptr);
    EXPECT_EQ(At(2, 6), nullptr);
    EXPECT_EQ(glass->hitCount, 1);
    EXPECT_EQ(glass->Avatar->artKey(), ObstacleArt::GlassCracked);
    EXPECT_EQ(Played(sfx->SfxBrickCracks), 1);
    EXPECT_NE(At(1, 3), nullptr);

    // A ball that only hangs beside the glass leaves it alone.
    BaseBubble* hanging = FireUnder(2, 5, BubbleColor::Purple);
    Settle(hanging);
    EXPECT_TRUE(hanging->IsHanging);
    EXPECT_EQ(glass->hitCount, 1);

    // The green pop cracks it again: the glass breaks and the blue pair, held by nothing, drops.
    BaseBubble* green = FireUnder(2, 7, BubbleColor::Green);
    Settle(green);
    EXPECT_EQ(At(1, 5), nullptr);
    EXPECT_TRUE(glass->isKilled);
    EXPECT_EQ(At(1, 3), nullptr);
    EXPECT_EQ(At(1, 4), nullptr);
    EXPECT_EQ(Played(sfx->SfxBrickCracks), 2);
}

}  // namespace
}  // namespace hexpop::testing
