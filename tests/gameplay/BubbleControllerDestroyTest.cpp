/*
 * Checks how the board controller takes bubbles off the grid, one at a time and by colour, row or
 * bomb hexagon. Each test builds a small level and then compares two sides: the board's matrix and
 * bubblesList, which change at once, and the kills recorded by the probe bubbles, which carry the
 * delay and flags each bubble was given. Pointers to the probes must be taken before the destroy
 * call, because afterwards their cells are empty and the matrix no longer leads to them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/ExplosionType.h"
#include "gameplay/BubbleControllerFixture.h"
#include "gameplay/GameController.h"

namespace hexpop::testing {
namespace {

class BubbleControllerDestroyTest : public BubbleControllerFixture {};

bool Has(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(BubbleControllerDestroyTest, WithoutSelfKillTheEntityStaysAliveButLeavesTheBoard) {
    SetUp(Level(2, 11, {Tile(0, 0), Tile(0, 1)}));
    ProbeBubble* b = ProbeAt(0, 1);
    // The third argument decides whether the bubble is also killed. With false it is only
    // detached: out of the matrix and the list, no longer hanging, its collider off.
    board->DestroyBubble(b, true, false, false, 0, 1, nullptr);
    EXPECT_EQ(At(0, 1), nullptr);
    EXPECT_FALSE(ListExtension::Contains(board->bubblesList, b));
    EXPECT_EQ(board->bubblesList.size(), 1u);
    EXPECT_FALSE(b->IsHanging);
    EXPECT_FALSE(b->isKilled);
    EXPECT_TRUE(b->kills.empty());
    EXPECT_FALSE(b->Collider->enabled());
    // A full second passes so that a delayed kill or fade would show up in the checks that follow.
    engine.runFor(1.0);
    EXPECT_TRUE(b->isActive());
    EXPECT_FLOAT_EQ(b->Avatar->alpha(), 1);
    EXPECT_EQ(b->Avatar->layer(), engine.physics().layers().layerOf("Default"));
}

TEST_F(BubbleControllerDestroyTest, MissingBubbleAndSecondDestroyDoNothingMore) {
    SetUp(Level(2, 11, {Tile(0, 0), Tile(0, 1), Tile(0, 2)}));
    // Three ways of naming no bubble: a null pointer in two overloads, and a cell that holds
    // nothing. The list must keep all three of its bubbles.
    board->DestroyBubble(nullptr, true, true, false, 0, 1, nullptr);
    board->DestroyBubble3(nullptr, true);
    board->DestroyBubbleAtCell3(1, 7, true, true);
    EXPECT_EQ(board->bubblesList.size(), 3u);
    ProbeBubble* b = ProbeAt(0, 1);
    board->DestroyBubble(b, true, true, false, 0, 1, nullptr);
    board->DestroyBubble(b, true, true, false, 0, 1, nullptr);
    EXPECT_EQ(b->kills.size(), 1u);
    // The probe records a kill only while isKilled is false, so this count is what shows that the
    // second call took nothing further off the board.
    EXPECT_EQ(board->bubblesList.size(), 2u);
}

TEST_F(BubbleControllerDestroyTest, ColourWipeOutReachesOnlyBubblesOnScreenWithGrowingDelays) {
    // Row 0 sits above the anchor line (hidden by the top bar); rows 1 and 2 are on screen.
    SetUp(Level(
        4, 11,
        {Tile(0, 0, BubbleType::Color, BubbleColor::Blue), Tile(0, 1, BubbleType::Color, BubbleColor::Blue),
         Tile(0, 2, BubbleType::Color, BubbleColor::Blue), Tile(0, 3), Tile(0, 4), Tile(0, 5),
         Tile(1, 0, BubbleType::Color, BubbleColor::Blue), Tile(1, 1, BubbleType::Color, BubbleColor::Blue),
         Tile(1, 2), Tile(2, 0, BubbleType::Color, BubbleColor::Blue),
         Tile(2, 1, BubbleType::Color, BubbleColor::Blue),
         Tile(2, 2, BubbleType::Color, BubbleColor::Blue)}));
    // The test depends on this layout: if row 0 were on screen, its blue bubbles would be
    // destroyed too and the delays would shift.
    ASSERT_GT(At(0, 0)->position().y, board->getWorldTopBorderY());
    std::vector<ProbeBubble*> onScreen = {ProbeAt(1, 0), ProbeAt(1, 1), ProbeAt(2, 0), ProbeAt(2, 1),
                                          ProbeAt(2, 2)};

    board->DestroyClusterByColor(BubbleColor::Blue);
    for (std::size_t i = 0; i < onScreen.size(); ++i) {
        ASSERT_EQ(onScreen[i]->kills.size(), 1u) << i;
        EXPECT_TRUE(onScreen[i]->kills[0].exploded);
        // The index counts only the bubbles on screen, row by row, so the delays run 0, 0.02,
        // 0.04, 0.06 and 0.08. The three hidden blue bubbles use up no step.
        EXPECT_FLOAT_EQ(onScreen[i]->kills[0].delay, 0.02f * static_cast<float>(i));
        EXPECT_TRUE(Has(onScreen[i]->Explosions, ExplosionType::Flower));
        EXPECT_FALSE(Has(onScreen[i]->Explosions, ExplosionType::Normal));
    }
    EXPECT_NE(At(0, 0), nullptr);
    EXPECT_NE(At(0, 2), nullptr);
    EXPECT_NE(At(1, 2), nullptr);
    // Of the 12 bubbles, 5 are gone: the six of row 0 and the red one at (1, 2) remain.
    EXPECT_EQ(board->bubblesList.size(), 7u);
}

TEST_F(BubbleControllerDestroyTest, ExceptedKindsAreLeftUntouched) {
    SetUp(Level(3, 11, {Tile(0, 0), Tile(0, 1, BubbleType::Target), Tile(0, 2)}));
    BaseBubble* target = At(0, 1);
    ProbeBubble* left = ProbeAt(0, 0);
    ProbeBubble* right = ProbeAt(0, 2);
    // A copy, so that the comparison below can tell whether the skipped bubble's explosions were
    // changed before it was passed over.
    const std::vector<std::string> before = target->Explosions;
    const std::vector<BubbleType> except{BubbleType::Target};
    board->DestroyCluster(board->Matrix->GetBubbleRow(0), true, false, &except, ExplosionType::Bomb, 1,
                          nullptr);
    EXPECT_EQ(At(0, 1), target);
    EXPECT_EQ(target->Explosions, before);
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(At(0, 2), nullptr);
    // Each member gets its own delay step; a skipped member keeps its index.
    ASSERT_EQ(left->kills.size(), 1u);
    ASSERT_EQ(right->kills.size(), 1u);
    EXPECT_FLOAT_EQ(left->kills[0].delay, 0);
    // The right bubble is at index 2 of the row, hence 2 * 0.02, although it is only the second
    // one destroyed.
    EXPECT_FLOAT_EQ(right->kills[0].delay, 0.04f);
    EXPECT_TRUE(Has(left->Explosions, ExplosionType::Bomb));
}

TEST_F(BubbleControllerDestroyTest, ABombInAClearedRowAlsoChecksItsRowButNotInABombHexagon) {
    SetUp(Level(3, 11, {Tile(0, 0), Tile(1, 0), Tile(1, 1, BubbleType::BombH), Tile(1, 2)}));
    GameController flow;
    flow.isGameRunning = true;
    // The one-row check ends a scroll in progress; without it the flag stays.
    board->isMoving = true;
    board->DestroyNeighborsBomb({1, 0}, 1);
    engine.runFor(0.1);
    EXPECT_TRUE(board->isMoving);

    // Setting the flag again keeps the two halves independent: false at the end can then come only
    // from the row clear. The short run before each reading leaves time for a check that does not
    // happen within the call.
    board->isMoving = true;
    board->DestroyClusterHorizontal(1);
    engine.runFor(0.1);
    EXPECT_FALSE(board->isMoving);
}

TEST_F(BubbleControllerDestroyTest, AreaOperationsPassTheirDelaysAndFlags) {
    SetUp(Level(3, 11, FullRows(0, 1, 11)));
    std::vector<ProbeBubble*> row = {ProbeAt(1, 0), ProbeAt(1, 1), ProbeAt(1, 2)};
    board->DestroyClusterHorizontal(1);
    for (std::size_t i = 0; i < row.size(); ++i) {
        ASSERT_EQ(row[i]->kills.size(), 1u);
        EXPECT_TRUE(row[i]->kills[0].exploded);
        // False marks a direct hit, as opposed to a bubble that falls because a check found it
        // unsupported.
        EXPECT_FALSE(row[i]->kills[0].dropByChecking);
        EXPECT_FLOAT_EQ(row[i]->kills[0].delay, 0.02f * static_cast<float>(i));
    }
    // The row is empty at once, although no engine time has passed and the later kills still have
    // a delay to wait out.
    EXPECT_TRUE(board->Matrix->IsRowEmpty(1));

    // A bomb hexagon skips bubbles that no longer hang.
    ProbeBubble* loose = ProbeAt(0, 4);
    loose->IsHanging = false;
    // Columns 4 and 6 are both direct neighbours of the centre (0, 5), so they differ only in the
    // hanging flag: the loose one keeps its cell and the other is removed.
    board->DestroyNeighborsBomb({0, 5}, 1);
    EXPECT_TRUE(loose->kills.empty());
    EXPECT_EQ(At(0, 4), loose);
    EXPECT_EQ(At(0, 6), nullptr);
}

}  // namespace
}  // namespace hexpop::testing
