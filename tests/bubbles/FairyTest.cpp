#include <gtest/gtest.h>

#include "bubbles/BubbleFairy.h"
#include "bubbles/BubbleIceColor.h"
#include "bubbles/BubbleJellyDino.h"
#include "bubbles/BubbleSceneFixture.h"
#include "bubbles/FairyFly.h"

namespace hexpop::testing {
namespace {

class FairyTest : public BubbleSceneFixture {
protected:
    std::size_t FairiesOut() { return pools->pool().spawnedCount(FairyFly::kTemplate); }
    /// A fairy sent off from the board's container at `from` towards `target`.
    FairyFly* SendFairy(Vec3 from, BaseBubble* target) {
        auto* fairy = pools->pool().spawn<FairyFly>(FairyFly::kTemplate, from, spawnField);
        fairy->velocity = {0.45f, 0};
        fairy->flyToTarget(target);
        return fairy;
    }
};

TEST_F(FairyTest, ABallBesideTheFairyBubbleSendsOneFairyPerBubbleLeftAndEachDestroysItsTarget) {
    Play({{0, 5}, {0, 6}, {1, 5, BubbleType::Fairy}});
    auto* bubble = KindAt<BubbleFairy>(1, 5);
    ASSERT_NE(bubble, nullptr);
    BaseBubble* ball = Fire(BubbleColor::Blue, CellWorld(6, 5) + Vec3{30, 0, 0});
    ASSERT_TRUE(engine.runUntil([&] { return ball->isKilled; }, 2.0));
    EXPECT_TRUE(bubble->isKilled);
    EXPECT_EQ(At(1, 5), nullptr);
    // Two bubbles are left, so two fairies fly; they keep the board busy until they strike.
    EXPECT_EQ(FairiesOut(), 2u);
    EXPECT_GT(board->_counter, 0);
    ASSERT_TRUE(engine.runUntil([&] { return FairiesOut() == 0; }, 4.0));
    EXPECT_LT(board->bubblesList.size(), 2u);
}

TEST_F(FairyTest, AFairyReleasesAtMostThreeFairies) {
    std::vector<LevelTile> tiles;
    for (int c = 0; c < 11; ++c)
        tiles.push_back({0, c});
    tiles.push_back({1, 5, BubbleType::Fairy});
    Play(tiles);
    KindAt<BubbleFairy>(1, 5)->OnHit(Ball(BubbleColor::Blue, CellWorld(2, 5)));
    EXPECT_EQ(FairiesOut(), 3u);
}

TEST_F(FairyTest, AFairyStrikesAsItsTargetsKindSays) {
    std::vector<LevelTile> tiles;
    for (int c = 0; c < 11; ++c)
        tiles.push_back({0, c});
    tiles.push_back({1, 0, BubbleType::ColorIce, BubbleColor::Blue});
    // A 3-cell jelly creature anchored at (2, 3) with its supports at (2, 4) and (1, 3).
    tiles.push_back({1, 3, BubbleType::JellyDinoSupport});
    tiles.push_back({2, 4, BubbleType::JellyDinoSupport});
    tiles.push_back({2, 3, BubbleType::JellyDino});
    Play(tiles);
    auto* ice = KindAt<BubbleIceColor>(1, 0);
    auto* jelly = KindAt<BubbleJellyDino>(2, 3);
    ASSERT_NE(ice, nullptr);
    ASSERT_NE(jelly, nullptr);

    SendFairy(CellWorld(5, 0), ice);
    SendFairy(CellWorld(5, 5), At(2, 4));
    ASSERT_TRUE(engine.runUntil([&] { return FairiesOut() == 0; }, 4.0));
    // The ice only loses its shell; one support hit bursts the whole creature.
    EXPECT_EQ(At(1, 0), ice);
    EXPECT_EQ(ice->hp, 1);
    EXPECT_TRUE(jelly->isKilled);
    EXPECT_EQ(At(1, 3), nullptr);
    EXPECT_EQ(At(2, 4), nullptr);
}

TEST_F(FairyTest, AFairyWhoseTargetLeftTheBoardVanishesWithoutDestroying) {
    Play({{0, 0}, {0, 1}, {0, 2}});
    BaseBubble* target = At(0, 1);
    SendFairy(CellWorld(5, 1), target);
    Destroy(target);
    // Another bubble takes the cell before the fairy arrives: it is not the fairy's target.
    BaseBubble* newcomer = board->SpawnBubbleOfType(BubbleType::Color, false);
    newcomer->SetColor(BubbleColor::Blue);
    board->ArrangeBubbleCell(newcomer, 0, 1, false);
    ASSERT_TRUE(engine.runUntil([&] { return FairiesOut() == 0; }, 4.0));
    EXPECT_EQ(At(0, 1), newcomer);
    EXPECT_NE(At(0, 0), nullptr);
    EXPECT_NE(At(0, 2), nullptr);
    engine.runFor(0.6);
    EXPECT_EQ(board->_counter, 0);
}

}  // namespace
}  // namespace hexpop::testing
