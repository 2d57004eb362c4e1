/*
 * Checks how bubbles leave the board and how long each step takes. The tests start a removal, be
 * it a cluster, a single connector or everything left, and advance the engine in small steps, so
 * that the state on both sides of a delay is seen. ProbeBubble records each kill with its time,
 * delay and flags, which tells a pop from a drop. The board's _counter stays above 0 while a timed
 * cluster removal runs and returns to 0 when it is done.
 */
#include <gtest/gtest.h>

#include "bubbles/BubbleIceColor.h"
#include "gameplay/BubbleControllerFixture.h"

namespace hexpop::testing {
namespace {

class BubbleControllerShotTest : public BubbleControllerFixture {};

TEST_F(BubbleControllerShotTest, ClusterOfThreePopsMemberByMemberThenDropsWhatHungFromIt) {
    // Row 0: red red; (1,1) hangs from (0,1) alone; the ball lands at (1,0) under both reds.
    SetUp(Level(4, 11,
                {Tile(0, 0), Tile(0, 1), Tile(0, 5, BubbleType::Color, BubbleColor::Blue),
                 Tile(1, 1, BubbleType::Color, BubbleColor::Green)}));
    BaseBubble* ball = Ball(BubbleColor::Red);
    // SetUpPos gives the ball its cell without hanging it on the board, so the cluster has three
    // members while only the two reds of row 0 are hanging.
    ball->SetUpPos({1, 0});
    const BubbleList cluster = board->Matrix->GetColorCluster(ball);
    ASSERT_EQ(cluster.size(), 3u);
    ProbeBubble* first = ProbeAt(0, 0);
    ProbeBubble* second = ProbeAt(0, 1);
    ProbeBubble* hung = ProbeAt(1, 1);

    board->DestroyCluster2(cluster, true, false);
    // The ball is skipped at once; the first hanging member goes at once with delay 0.02.
    EXPECT_EQ(board->_counter, 1);
    EXPECT_EQ(At(0, 0), nullptr);
    ASSERT_EQ(first->kills.size(), 1u);
    EXPECT_TRUE(first->kills[0].exploded);
    EXPECT_TRUE(first->kills[0].dropByChecking);
    EXPECT_FLOAT_EQ(first->kills[0].delay, 0.02f);
    EXPECT_NE(At(0, 1), nullptr);

    engine.runFor(0.05);
    EXPECT_EQ(At(0, 1), nullptr);
    ASSERT_EQ(second->kills.size(), 1u);
    // The delay grows by 0.02 per hanging member, 0.02 and then 0.04, while the members themselves
    // go 0.05 s apart.
    EXPECT_FLOAT_EQ(second->kills[0].delay, 0.04f);
    EXPECT_NEAR(second->kills[0].time - first->kills[0].time, 0.05, 1e-9);
    // The drop waits for the last member.
    EXPECT_TRUE(hung->IsHanging);
    EXPECT_EQ(board->_counter, 1);

    engine.runFor(0.05);
    EXPECT_EQ(At(1, 1), nullptr);
    ASSERT_EQ(hung->kills.size(), 1u);
    // Not exploded: the green bubble lost its support and drops instead of popping, and only then
    // does _counter reach 0.
    EXPECT_FALSE(hung->kills[0].exploded);
    EXPECT_EQ(board->_counter, 0);
    EXPECT_NE(At(0, 5), nullptr);
    EXPECT_EQ(board->bubblesList.size(), 1u);
}

TEST_F(BubbleControllerShotTest, AnIceShelledMemberOnlyCracksAndStays) {
    SetUp(Level(3, 11, {Tile(0, 0), Tile(0, 1, BubbleType::ColorIce, BubbleColor::Red), Tile(1, 1)}));
    auto* ice = dynamic_cast<BubbleIceColor*>(At(0, 1));
    ASSERT_NE(ice, nullptr);
    BaseBubble* ball = Ball(BubbleColor::Red);
    ball->SetUpPos({1, 0});
    const BubbleList cluster = board->Matrix->GetColorCluster(ball);
    // The ball, both bubbles of row 0 and (1,1): the ice bubble joins the cluster by its colour.
    ASSERT_EQ(cluster.size(), 4u);

    board->DestroyCluster2(cluster, true, false);
    engine.runFor(0.5);
    EXPECT_EQ(board->_counter, 0);
    EXPECT_EQ(At(0, 1), ice);
    EXPECT_EQ(ice->hp, 1);
    EXPECT_FALSE(ice->isKilled);
    EXPECT_EQ(At(0, 0), nullptr);
    EXPECT_EQ(At(1, 1), nullptr);
}

TEST_F(BubbleControllerShotTest, RemovingTheOnlyConnectorDropsTheWholeGroup) {
    // (0,3) holds a column that widens below it; nothing else touches the ceiling near it.
    SetUp(Level(6, 11,
                {Tile(0, 3), Tile(1, 2), Tile(1, 3), Tile(2, 2), Tile(2, 3), Tile(2, 4), Tile(3, 2),
                 Tile(3, 3), Tile(0, 9), Tile(1, 9)}));
    const std::size_t group = 8;
    std::vector<ProbeBubble*> members;
    // In a matrix position y is the column, so the bound of 6 takes the eight bubbles around
    // column 3 and leaves out the two in column 9.
    for (BaseBubble* b : board->bubblesList)
        if (b->GetMatrixPos().y < 6) members.push_back(dynamic_cast<ProbeBubble*>(b));
    ASSERT_EQ(members.size(), group);

    board->DestroyBubble(At(0, 3), true, true, false, 0, 1, nullptr);
    // The pop fades for 0.2 s, then its own connection check drops the group.
    engine.runFor(0.1);
    EXPECT_NE(At(1, 2), nullptr);
    engine.runFor(0.2);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(At(r, c), nullptr) << r << "," << c;
    int drops = 0;
    for (ProbeBubble* m : members)
        for (const auto& k : m->kills)
            drops += k.exploded ? 0 : 1;
    // The connector itself popped, so 7 of the 8 dropped; the 2 bubbles still on the board are
    // those in column 9.
    EXPECT_EQ(drops, static_cast<int>(group) - 1);
    EXPECT_EQ(board->bubblesList.size(), 2u);
}

TEST_F(BubbleControllerShotTest, ComboCountsOnlyWhileArmed) {
    SetUp(Level(2, 11, {Tile(0, 0)}));
    // Calls made before activeCombo(true) do not count, and switching the combo off sets the score
    // back to 0.
    board->incCombo({});
    EXPECT_EQ(board->comboScore, 0);
    board->activeCombo(true);
    board->incCombo({});
    board->incCombo({});
    EXPECT_EQ(board->comboScore, 2);
    board->activeCombo(false);
    EXPECT_FALSE(board->isActiveCombo);
    EXPECT_EQ(board->comboScore, 0);
}

TEST_F(BubbleControllerShotTest, DestroyAllTheRestDropsEveryBubbleInOneFrameAfterAQuarterSecond) {
    SetUp(Level(3, 11, FullRows(0, 2, 11)));
    ASSERT_EQ(board->bubblesList.size(), 32u);
    // Trim to 30.
    board->DestroyBubble(At(2, 10), false, false, false, 0, 1, nullptr);
    board->DestroyBubble(At(2, 9), false, false, false, 0, 1, nullptr);
    // The pointers are gathered first, because bubblesList is empty once the drop has run.
    std::vector<ProbeBubble*> all;
    for (BaseBubble* b : board->bubblesList)
        all.push_back(dynamic_cast<ProbeBubble*>(b));
    ASSERT_EQ(all.size(), 30u);

    const double start = engine.time();
    board->DestroyAllTheRest();
    engine.runFor(0.2);
    EXPECT_EQ(board->bubblesList.size(), 30u);
    engine.runFor(0.1);
    EXPECT_TRUE(board->bubblesList.empty());
    for (ProbeBubble* b : all) {
        ASSERT_EQ(b->kills.size(), 1u);
        EXPECT_FALSE(b->kills[0].exploded);
        EXPECT_TRUE(b->kills[0].dropByChecking);
        // Equal times show that all 30 go in the same frame, so one of them is enough to measure
        // the delay against the start.
        EXPECT_DOUBLE_EQ(b->kills[0].time, all.front()->kills[0].time);
    }
    EXPECT_NEAR(all.front()->kills[0].time - start, 0.25, 1.0 / 60);
}

TEST_F(BubbleControllerShotTest, LightningCounterHoldsTheBoardForHalfASecond) {
    SetUp(Level(2, 11, {Tile(0, 0)}));
    board->_counter = 1;
    board->LightningDelayDecCounter();
    // The two runs bracket the half second: still held at 0.45 s, released by 0.55 s.
    engine.runFor(0.45);
    EXPECT_EQ(board->_counter, 1);
    engine.runFor(0.1);
    EXPECT_EQ(board->_counter, 0);
}

}  // namespace
}  // namespace hexpop::testing
