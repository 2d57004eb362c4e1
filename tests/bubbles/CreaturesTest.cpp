/*
 * Builds small boards holding one creature that spans several cells, then hits, blasts or drops it
 * to check that its cells act as one body. The creature sits at its anchor (2, 3) and lists the
 * support bubbles in the cells round it, each of which points back at it. Jelly creatures count as
 * targets and send one bird whether they burst or fall; plastic ones crack on the first counted
 * hit, break on the second and send no bird. The tests step the engine between an action and its
 * checks, because flights and falls take time.
 */
#include <gtest/gtest.h>

#include "bubbles/BubbleJellyDino.h"
#include "bubbles/BubbleJellySupport.h"
#include "bubbles/BubblePlastic.h"
#include "bubbles/BubblePlasticSupport.h"
#include "bubbles/BubbleSceneFixture.h"
#include "bubbles/FallingBall.h"
#include "bubbles/TargetBird.h"

namespace hexpop::testing {
namespace {

constexpr Vec2 kAnchor{2, 3};  // an even row: the creature's top cell T is (1, 3)

/// Row 0 of red bubbles and a creature anchored at (2, 3): in 7 cells T's other neighbours hold
/// supports and T a bubble the creature clears; in 3 cells (2, 4) and T are its supports.
std::vector<LevelTile> CreatureBoard(BubbleType creature, BubbleType support, bool seven) {
    std::vector<LevelTile> tiles;
    const std::vector<std::pair<int, int>> cells =
        seven ? std::vector<std::pair<int, int>>{{0, 3}, {0, 4}, {1, 2}, {1, 4}, {2, 4}}
              : std::vector<std::pair<int, int>>{{2, 4}, {1, 3}};
    // The 7-cell form has supports at (0, 3) and (0, 4), so row 0 skips those columns and no cell
    // gets two tiles: 9 red bubbles, 5 supports, the blue one and the anchor make 16. The 3-cell
    // form keeps all 11 and comes to 14.
    for (int c = 0; c < 11; ++c)
        if (!(seven && (c == 3 || c == 4))) tiles.push_back({0, c});
    for (auto [r, c] : cells)
        tiles.push_back({r, c, support});
    // Fills T so that finding it empty later shows the creature cleared it.
    if (seven) tiles.push_back({1, 3, BubbleType::Color, BubbleColor::Blue});
    tiles.push_back({2, 3, creature});
    return tiles;
}

class CreaturesTest : public BubbleSceneFixture {
protected:
    std::size_t BirdsOut() { return pools->pool().spawnedCount(TargetBird::kTemplate); }
    /// Nothing left at the creature's cells.
    bool CellsEmpty(bool seven) {
        std::vector<std::pair<int, int>> cells = {{2, 3}, {2, 4}, {1, 3}};
        // In the 7-cell form T is already empty once play starts, so checking it here shows that
        // nothing has moved in.
        if (seven) cells = {{2, 3}, {2, 4}, {1, 2}, {1, 4}, {0, 3}, {0, 4}, {1, 3}};
        for (auto [r, c] : cells)
            if (At(r, c)) return false;
        return true;
    }
};

struct FormCase {
    BubbleType creature;
    BubbleType support;
    bool seven;
};

class CreatureFormTest : public CreaturesTest, public ::testing::WithParamInterface<FormCase> {};

INSTANTIATE_TEST_SUITE_P(
    BothKindsBothForms, CreatureFormTest,
    ::testing::Values(FormCase{BubbleType::JellyDino, BubbleType::JellyDinoSupport, false},
                      FormCase{BubbleType::JellyDino, BubbleType::JellyDinoSupport, true},
                      FormCase{BubbleType::Plastic, BubbleType::PlasticSupport, false},
                      FormCase{BubbleType::Plastic, BubbleType::PlasticSupport, true}));

TEST_P(CreatureFormTest, TheCreatureTakesInItsCellsAndShowsTheBodyOfItsForm) {
    const FormCase c = GetParam();
    Play(CreatureBoard(c.creature, c.support, c.seven));
    BaseBubble* creature = At(2, 3);
    ASSERT_NE(creature, nullptr);
    const BubbleList* supports = nullptr;
    const SpriteNode* body7 = nullptr;
    const SpriteNode* body3 = nullptr;
    Vec3 offset;
    // The checks further down are the same for both kinds, so each branch copies its own fields
    // into the shared locals; the support list is only pointed to and still belongs to the
    // creature.
    if (auto* jelly = dynamic_cast<BubbleJellyDino*>(creature)) {
        supports = &jelly->listCellSupport;
        body7 = jelly->bb7, body3 = jelly->bb3, offset = jelly->pos0Avatar;
        for (BaseBubble* s : *supports)
            EXPECT_EQ(dynamic_cast<BubbleJellySupport*>(s)->bbJellyDino, jelly);
    } else {
        auto* plastic = dynamic_cast<BubblePlastic*>(creature);
        ASSERT_NE(plastic, nullptr);
        supports = &plastic->listCellSupport;
        body7 = plastic->bb7, body3 = plastic->bb3, offset = plastic->pos0Avatar;
        EXPECT_EQ(plastic->currentSpriteRenderer, c.seven ? body7 : body3);
        EXPECT_EQ(plastic->currentSpriteRenderer->artKey(), plastic->hitSprites[0]);
        for (BaseBubble* s : *supports)
            EXPECT_EQ(dynamic_cast<BubblePlasticSupport*>(s)->bbPlastic, plastic);
    }
    EXPECT_FALSE(creature->willGiveScore);
    EXPECT_EQ(supports->size(), c.seven ? 5u : 2u);
    EXPECT_EQ(body7->activeSelf(), c.seven);
    EXPECT_EQ(body3->activeSelf(), !c.seven);
    // The body rests centred on T for 7 cells, halfway up to T for 3.
    const Vec3 toTop = CellWorld(1, 3) - CellWorld(2, 3);
    // The sideways offset is the same in both forms, because T lies midway between (2, 3) and (2,
    // 4).
    EXPECT_NEAR(offset.x, toTop.x, 0.01);
    EXPECT_NEAR(offset.y, c.seven ? toTop.y : toTop.y / 2, 0.01);
    if (c.seven) {
        EXPECT_EQ(At(1, 3), nullptr);  // the centre cell is left empty
    } else {
        EXPECT_EQ(At(1, 3)->GetDataType(), c.support);
    }
    // Supports hold their cells but are drawn fully transparent, leaving the body as the one
    // visible picture.
    for (BaseBubble* s : *supports)
        EXPECT_FLOAT_EQ(s->Avatar->alpha(), 0);
}

TEST_F(CreaturesTest, OneBallOnAnyJellyCellBurstsTheWholeCreatureAndSendsOneBird) {
    Play(CreatureBoard(BubbleType::JellyDino, BubbleType::JellyDinoSupport, false));
    auto* jelly = KindAt<BubbleJellyDino>(2, 3);
    ASSERT_NE(jelly, nullptr);
    ASSERT_EQ(game().TargetBallCount, 1);
    // Up into the support at (2, 4).
    BaseBubble* ball = Fire(BubbleColor::Blue, CellWorld(6, 4) + Vec3{10, 0, 0});
    ASSERT_TRUE(engine.runUntil([&] { return ball->isKilled; }, 2.0));
    EXPECT_TRUE(jelly->isKilled);
    EXPECT_TRUE(CellsEmpty(false));
    EXPECT_FALSE(jelly->Avatar->activeSelf());
    EXPECT_EQ(BirdsOut(), 1u);
    EXPECT_EQ(pools->pool().spawnedCount(FallingBall::kTemplate), 0u);
    // The kill alone does not lower the target count: it is still 1 while the bird is out and
    // reaches 0 later, within the 7 s allowed.
    EXPECT_EQ(game().TargetBallCount, 1);
    EXPECT_NE(At(0, 3), nullptr);  // the row it hung from stays
    ASSERT_TRUE(engine.runUntil([&] { return game().TargetBallCount == 0; }, 7.0));
    EXPECT_EQ(BirdsOut(), 0u);
    EXPECT_FALSE(jelly->isActive());
}

TEST_F(CreaturesTest, AnAreaEffectOnOneJellyCellBurstsItAll) {
    Play(CreatureBoard(BubbleType::JellyDino, BubbleType::JellyDinoSupport, true));
    auto* jelly = KindAt<BubbleJellyDino>(2, 3);
    ASSERT_NE(jelly, nullptr);
    // A row sweep over row 0 reaches two supports; the anchor two rows down goes with them, once.
    board->DestroyClusterHorizontal(0);
    EXPECT_TRUE(jelly->isKilled);
    EXPECT_TRUE(CellsEmpty(true));
    // The sweep hits two supports of one creature, so this wait gives a second bird time to show
    // up if the burst were to run twice.
    engine.runFor(0.5);
    EXPECT_EQ(BirdsOut(), 1u);
}

TEST_F(CreaturesTest, ABlastReachingPartOfACreatureTakesTheRestOfItsBodyAlong) {
    for (auto [creature, support] : {std::pair{BubbleType::JellyDino, BubbleType::JellyDinoSupport},
                                     std::pair{BubbleType::Plastic, BubbleType::PlasticSupport}}) {
        SCOPED_TRACE(std::string(BubbleTypeName(creature)));
        Play(CreatureBoard(creature, support, true));
        // A blast of range 1 round the anchor misses the supports at (0, 3), (0, 4) and (1, 4).
        board->DestroyNeighbors({3, 3}, 1, true, nullptr, "SparkExplosion2D", 1, nullptr);
        EXPECT_TRUE(CellsEmpty(true));
        // The board's list is searched as well as the cells, since a support could leave its cell
        // and still be listed.
        for (BaseBubble* b : board->bubblesList)
            EXPECT_NE(b->GetDataType(), support);
        // The jelly tests allow a bird up to 7 s, so 8 s lets this round finish before the next
        // Play.
        engine.runFor(8);
    }
}

TEST_F(CreaturesTest, ADroppedJellyFallsAsItsWholeBodyAndStillSendsABird) {
    Play(CreatureBoard(BubbleType::JellyDino, BubbleType::JellyDinoSupport, false));
    auto* jelly = KindAt<BubbleJellyDino>(2, 3);
    ASSERT_NE(jelly, nullptr);
    // The creature hangs by T alone, which touches (0, 3) and (0, 4); its two cells in row 2 have
    // no other neighbour in row 1. Both bubbles must go, as either one would still hold it.
    Destroy(At(0, 3));
    Destroy(At(0, 4));
    ASSERT_TRUE(engine.runUntil([&] { return jelly->isKilled; }, 1.0));
    EXPECT_TRUE(CellsEmpty(false));
    // Three cells empty but one ball falls, carrying the body's picture at its full size.
    ASSERT_EQ(pools->pool().spawnedCount(FallingBall::kTemplate), 1u);
    auto* ball = dynamic_cast<FallingBall*>(spawnField->findChild(FallingBall::kTemplate));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->picture->artKey(), jelly->bb3->artKey());
    EXPECT_EQ(ball->picture->size(), jelly->bb3->size());
    EXPECT_EQ(ball->color, Color::white());
    EXPECT_EQ(BirdsOut(), 1u);
    ASSERT_TRUE(engine.runUntil([&] { return game().TargetBallCount == 0; }, 7.0));
}

TEST_F(CreaturesTest, PlasticCracksOnceForHitsWithin03SecondsAndBreaksOnALaterOne) {
    Play(CreatureBoard(BubbleType::Plastic, BubbleType::PlasticSupport, false));
    auto* plastic = KindAt<BubblePlastic>(2, 3);
    ASSERT_NE(plastic, nullptr);
    EXPECT_EQ(game().TargetBallCount, 0);  // an obstacle, not a target

    // Two balls 0.1 s apart, one into the anchor and one into the support beside it.
    BaseBubble* first = Fire(BubbleColor::Blue, CellWorld(6, 3));
    // Both shots start from row 6 and meet cells of row 2, so they also strike about 0.1 s apart.
    engine.runFor(0.1);
    BaseBubble* second = Fire(BubbleColor::Blue, CellWorld(6, 4) + Vec3{10, 0, 0});
    ASSERT_TRUE(engine.runUntil([&] { return first->isKilled && second->isKilled; }, 2.0));
    // Both balls are spent, yet hitCount is 1: the second strike falls into the pause that follows
    // the first.
    EXPECT_EQ(plastic->hitCount, 1);
    EXPECT_EQ(plastic->currentSpriteRenderer->artKey(), plastic->hitSprites[1]);
    EXPECT_EQ(At(2, 3), plastic);

    // Waits out that pause; otherwise the third ball would go uncounted like the second and the
    // creature would stay whole.
    engine.runFor(0.5);
    BaseBubble* third = Fire(BubbleColor::Blue, CellWorld(6, 3));
    ASSERT_TRUE(engine.runUntil([&] { return third->isKilled; }, 2.0));
    EXPECT_EQ(plastic->hitCount, 2);
    EXPECT_TRUE(CellsEmpty(false));
    engine.runFor(1.0);
    EXPECT_EQ(BirdsOut(), 0u);
    EXPECT_EQ(game().TargetBallCount, 0);
    EXPECT_FALSE(plastic->isActive());

    // Its next life starts whole.
    auto* again = dynamic_cast<BubblePlastic*>(board->SpawnBubbleOfType(BubbleType::Plastic, false));
    // The pool must hand back the same entity, or the two checks after this would pass on a fresh
    // one without showing that the old count of 2 and the cracked picture were reset.
    ASSERT_EQ(again, plastic);
    EXPECT_EQ(again->hitCount, 0);
    EXPECT_EQ(again->currentSpriteRenderer->artKey(), again->hitSprites[0]);
}

TEST_F(CreaturesTest, ADroppedPlasticCreatureFallsAsItsWholeBodyWithoutABird) {
    Play(CreatureBoard(BubbleType::Plastic, BubbleType::PlasticSupport, false));
    auto* plastic = KindAt<BubblePlastic>(2, 3);
    ASSERT_NE(plastic, nullptr);
    Destroy(At(0, 3));
    Destroy(At(0, 4));
    ASSERT_TRUE(engine.runUntil([&] { return plastic->isKilled; }, 1.0));
    EXPECT_TRUE(CellsEmpty(false));
    ASSERT_EQ(pools->pool().spawnedCount(FallingBall::kTemplate), 1u);
    auto* ball = dynamic_cast<FallingBall*>(spawnField->findChild(FallingBall::kTemplate));
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->picture->artKey(), "plastic_3");
    // Gives a late bird time to appear before checking that none does.
    engine.runFor(1.0);
    EXPECT_EQ(BirdsOut(), 0u);
}

}  // namespace
}  // namespace hexpop::testing
