/*
 * Checks on small hand-built boards how the bubble matrix stores bubbles, tracks its anchor and
 * farthest rows, and answers neighbour, cluster, isolation, nearest-colour and free-cell queries.
 * Make only creates and places a bubble, which suits a shot still in flight; Put also inserts it
 * with row tracking and in layout mode, so no scroll is asked for. A cell is a Vec2 with the row
 * in x and the column in y. Many results are compared as ordered lists, so a change in visiting
 * order fails here even when the same bubbles are found.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace hexpop::testing {
namespace {

using MatrixTest = BoardFixture;

TEST_F(MatrixTest, FreshMatrixFindsNothing) {
    EXPECT_EQ(matrix->AnchorRow, 1);
    EXPECT_EQ(matrix->FarthestRow, 0);
    EXPECT_EQ(matrix->GetBubble(1, 1), nullptr);
    EXPECT_EQ(matrix->GetKey(1, 1), "");
    EXPECT_TRUE(matrix->IsRowEmpty(1));
    EXPECT_FALSE(matrix->Remove(Vec2{1, 1}));
    EXPECT_TRUE(matrix->GetNeighbors({3, 3}, 3).empty());
    EXPECT_TRUE(matrix->GetIsolatedBubbles({3, 3}).empty());
    EXPECT_TRUE(matrix->getAllPosNullAndConnectWithBubble(1e9f).empty());
    BaseBubble* shot = Make(3, 3);
    // A shot with nothing around it is still a cluster of one.
    EXPECT_EQ(matrix->GetColorCluster(shot), BubbleList{shot});
}

TEST_F(MatrixTest, KeysAreRowDashColumnAndOnlyInsideTheRows) {
    EXPECT_EQ(BubbleMatrix::GetPositionKey(3, 5), "3-5");
    Put(3, 5);
    Put(3, 9);
    EXPECT_EQ(matrix->GetKey(3, 5), "3-5");
    EXPECT_EQ(matrix->GetKey(3, 10), "");  // odd rows hold one cell fewer
    EXPECT_EQ(matrix->GetKey(3, -1), "");
    EXPECT_EQ(matrix->GetKey(0, 5), "");  // above the anchor row
}

// A fresh matrix has its anchor row at 1, so bubbles put there are anchors at once. The first
// bubble in row 0 takes that role over and the whole of row 1 loses it.
TEST_F(MatrixTest, InsertingAboveTheAnchorRowMovesItUp) {
    BaseBubble* a = Put(1, 3);
    BaseBubble* b = Put(1, 4);
    BaseBubble* low = Put(2, 3);
    EXPECT_TRUE(a->IsAnchor && b->IsAnchor);
    EXPECT_FALSE(low->IsAnchor);
    EXPECT_EQ(matrix->anchoredBubbles(), (BubbleList{a, b}));

    BaseBubble* top = Put(0, 3);
    EXPECT_EQ(matrix->AnchorRow, 0);
    EXPECT_TRUE(top->IsAnchor);
    EXPECT_FALSE(a->IsAnchor || b->IsAnchor);
    EXPECT_EQ(matrix->anchoredBubbles(), BubbleList{top});

    EXPECT_TRUE(matrix->Remove(top));
    // Emptying row 0 does not hand the role back: a and b are still in row 1 but are no longer
    // anchors.
    EXPECT_TRUE(matrix->anchoredBubbles().empty());
    EXPECT_EQ(matrix->GetKey(0, 3), "0-3");  // the emptied cell keeps its key
    EXPECT_FALSE(matrix->HasBubble(0, 3));
    EXPECT_TRUE(matrix->IsRowEmpty(0));
}

// A release build has no assert to stop a bad cell: the store itself refuses it and stays as it was.
TEST_F(MatrixTest, InsertOutsideTheStoreIsRefused) {
    struct Case {
        int row, column;
    };
    BaseBubble* guard = Put(1, 0);  // the cell a column-11 write on row 0 would alias
    // The cases cover the row past the last, a negative row, the column past an even row, the
    // column past an odd row, a negative column and a row far out of range.
    for (Case c : {Case{200, 0}, Case{-1, 3}, Case{0, 11}, Case{3, 10}, Case{0, -1}, Case{1000000, 5}}) {
        BaseBubble* b = Make(5, 5);
        EXPECT_FALSE(matrix->Insert(b, c.row, c.column, true, false)) << c.row << ", " << c.column;
        // A refused insert must not touch the bubble either, so it keeps the cell that Make gave
        // it.
        EXPECT_EQ(b->data.MatrixPosition, (Vec2{5, 5})) << c.row << ", " << c.column;
    }
    EXPECT_EQ(matrix->GetBubble(1, 0), guard);
    EXPECT_EQ(matrix->FarthestRow, 1);
    EXPECT_EQ(matrix->AnchorRow, 1);
    EXPECT_EQ(host.moveUps, 0);
    // The last cells of the store are still taken: an even row's last column and row 199.
    EXPECT_TRUE(matrix->Insert(Make(0, 10), 0, 10, true, true));
    // The matrix was built for 20 rows, but the store reaches down to row 199 whatever that number
    // says.
    EXPECT_TRUE(matrix->Insert(Make(199, 0), 199, 0, true, true));
    EXPECT_EQ(matrix->FarthestRow, 199);
}

// The row count is valid in each case, so the width alone causes the throw: it must lie between 1
// and maxColumns.
TEST(MatrixSize, BoardsWiderThanTheStoreTakesAreRefused) {
    FakeBoardHost host;
    for (int columns : {0, -3, BubbleMatrix::maxColumns + 1})
        EXPECT_THROW(BubbleMatrix(5, columns, host), std::invalid_argument) << columns;
}

// Neighbour indices past 32767 (a 200-column board's lower rows) must not wrap onto other cells.
class WideMatrixTest : public BoardFixture {
protected:
    // With 200 columns, cell (190, 150) has index 190 * 200 + 150 = 38150, which does not fit a
    // signed 16-bit number.
    WideMatrixTest() : BoardFixture(200) {}
};

TEST_F(WideMatrixTest, NeighboursFarDownTheStoreAreTheRightCells) {
    BaseBubble* centre = Put(190, 150);
    BaseBubble* left = Put(190, 149);
    BaseBubble* below = Put(191, 150);
    BubbleList around = matrix->GetNeighborsSelective({190, 150});
    EXPECT_EQ(around.size(), 2u);
    EXPECT_TRUE(ListExtension::Contains(around, left));
    EXPECT_TRUE(ListExtension::Contains(around, below));
    EXPECT_EQ(matrix->GetColorCluster(centre).size(), 3u);
}

// With row tracking off, the anchor flag set by the caller survives and FarthestRow stays 0,
// although row 5 now holds a bubble.
TEST_F(MatrixTest, InsertWithoutAffectRowLeavesTheRowsAlone) {
    BaseBubble* b = Make(5, 2);
    b->IsAnchor = true;
    matrix->Insert(b, 5, 2, false, false);
    EXPECT_TRUE(b->IsAnchor);
    EXPECT_EQ(matrix->FarthestRow, 0);
    EXPECT_EQ(matrix->GetBubble(5, 2), b);
    EXPECT_EQ(b->LocationKey(), "5-2");
}

TEST_F(MatrixTest, ARowPastTheScreenScrollsUnlessLayingOut) {
    Put(0, 0);  // anchor row 0, ten rows on screen
    auto insert = [&](int row, bool init) { matrix->Insert(Make(row, 1), row, 1, true, init); };
    insert(9, false);
    EXPECT_EQ(host.moveUps, 0);
    // Row 11 lies past the last row on screen, 9, but laying out only records it as the farthest
    // row. That record is why row 10 asks for no scroll afterwards.
    insert(11, true);
    EXPECT_EQ(host.moveUps, 0);
    insert(10, false);  // not below the farthest row
    EXPECT_EQ(host.moveUps, 0);
    insert(12, false);
    // One insert asks for one move, even though row 12 is three rows past the screen.
    EXPECT_EQ(host.moveUps, 1);
    EXPECT_EQ(matrix->FarthestRow, 12);
}

TEST_F(MatrixTest, FarthestRowClimbsToTheLowestFilledRow) {
    struct Case {
        std::vector<int> rows;      // one bubble per row, column 0
        std::vector<int> removals;  // in order
        int farthest;
    };
    // Removing row 5 from 1, 2, 5 climbs over the empty rows 3 and 4 to 2. When everything is
    // removed the climb stops at row 1, the anchor row. Removing row 3 while row 5 is still filled
    // changes nothing.
    for (const Case& c : {Case{{1, 2, 5}, {5}, 2}, Case{{1, 2, 5}, {5, 2}, 1}, Case{{1, 5}, {1, 5}, 1},
                          Case{{1, 3, 5}, {3}, 5}}) {
        BubbleMatrix m(20, 11, host);
        for (int row : c.rows)
            m.Insert(Make(row, 0), row, 0, true, true);
        for (int row : c.removals)
            EXPECT_TRUE(m.Remove(Vec2{static_cast<float>(row), 0}));
        EXPECT_EQ(m.FarthestRow, c.farthest) << ::testing::PrintToString(c.rows);
    }
}

// Odd rows sit half a cell to the right. A cell in an even row therefore touches columns c - 1 and
// c in the rows above and below, and one in an odd row touches c and c + 1. Rows 1 to 8 are filled
// completely, so a missing neighbour can only come from the shape or the board's edge.
TEST_F(MatrixTest, NeighbourhoodShapes) {
    for (int row = 1; row < 9; ++row)
        for (int column = 0; column < 11 - row % 2; ++column)
            Put(row, column);
    struct Case {
        Vec2 cell;
        int range;
        std::vector<Vec2> cells;
    };
    // Range 1 goes anticlockwise from the upper left. Range 2 lists the cell's own row, then the
    // rows above, then those below, and includes the inner ring but not the centre: 4 + 4 + 3 + 4
    // + 3 = 18 cells. For (1, 5) the 7 cells above hold nothing, which leaves 11.
    const Case cases[] = {
        {{4, 5}, 1, {{3, 4}, {4, 4}, {5, 4}, {5, 5}, {4, 6}, {3, 5}}},
        {{3, 5}, 1, {{2, 5}, {3, 4}, {4, 5}, {4, 6}, {3, 6}, {2, 6}}},
        {{3, 9}, 1, {{2, 9}, {3, 8}, {4, 9}, {4, 10}, {2, 10}}},  // (3, 10) lies outside the odd row
        {{4, 5},
         2,
         {{4, 3},
          {4, 4},
          {4, 6},
          {4, 7},
          {3, 3},
          {3, 4},
          {3, 5},
          {3, 6},
          {2, 4},
          {2, 5},
          {2, 6},
          {5, 3},
          {5, 4},
          {5, 5},
          {5, 6},
          {6, 4},
          {6, 5},
          {6, 6}}},
        {{3, 5},
         2,
         {{3, 3},
          {3, 4},
          {3, 6},
          {3, 7},
          {2, 4},
          {2, 5},
          {2, 6},
          {2, 7},
          {1, 4},
          {1, 5},
          {1, 6},
          {4, 4},
          {4, 5},
          {4, 6},
          {4, 7},
          {5, 4},
          {5, 5},
          {5, 6}}},
        {{1, 5}, 2, {{1, 3}, {1, 4}, {1, 6}, {1, 7}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {3, 4}, {3, 5}, {3, 6}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cells(matrix->GetNeighbors(c.cell, c.range)), c.cells) << c.cell.x;
    EXPECT_EQ(Cells(matrix->GetNeighborsSelective({4, 5})), cases[0].cells);
    EXPECT_TRUE(matrix->GetNeighbors({4, 5}, 0).empty());
}

TEST_F(MatrixTest, NullNeighboursKeepTheBoardBoundsOnlyAtRangeOne) {
    auto cells = [](const std::vector<NullConnectBall>& list) {
        std::vector<Vec2> out;
        for (const NullConnectBall& n : list) {
            EXPECT_EQ(n.color, BubbleColor::Red);
            out.push_back({static_cast<float>(n.row), static_cast<float>(n.col)});
        }
        return out;
    };
    EXPECT_EQ(cells(matrix->GetAllNullNeighborsSelective({0, 0}, 1)), (std::vector<Vec2>{{1, 0}, {0, 1}}));
    // All 18 cells of the shape come back, including those with negative rows or columns, so a
    // range 2 result has to be bounds-checked before it is used as cells.
    EXPECT_EQ(matrix->GetAllNullNeighborsSelective({0, 0}, 2).size(), 18u);
    NullConnectBall low(5, 0, BubbleColor::Red, 4, 0, host.geometry);
    NullConnectBall high(2, 0, BubbleColor::Red, 1, 0, host.geometry);
    // The cell further down the board compares as smaller, so an ascending sort puts the lowest
    // cells first.
    EXPECT_EQ(low.CompareTo(high), -1);
    EXPECT_EQ(high.CompareTo(low), 1);
    EXPECT_EQ(low.pos, BubbleMatrixControllerHelper::PositionForCell({5, 0}, host.geometry));
}

TEST_F(MatrixTest, ClusterIsDepthFirstFromTheShot) {
    BaseBubble* shot = Make(3, 5);  // not in the matrix yet
    BaseBubble* upLeft = Put(2, 5);
    BaseBubble* upRight = Put(2, 6);
    BaseBubble* aboveUpLeft = Put(1, 4);
    // Both of these touch the shot and neither joins: the first has another colour, and an iron
    // bubble stays out even when its colour matches.
    Put(4, 5, BubbleType::Color, BubbleColor::Blue);
    Put(4, 6, BubbleType::Iron, BubbleColor::Red);
    // Breadth first would take upRight before aboveUpLeft.
    EXPECT_EQ(matrix->GetColorCluster(shot), (BubbleList{shot, upLeft, aboveUpLeft, upRight}));
}

TEST_F(MatrixTest, RainbowJoinsAnyClusterButKeepsTheClusterColour) {
    BaseBubble* shot = Make(3, 5);
    // The rainbow bubble is stored as blue, but the walk goes on looking for the shot's red
    // through it. The two blue bubbles behind it stay out and the red one joins.
    BaseBubble* rainbow = Put(2, 5, BubbleType::Rainbow, BubbleColor::Blue);
    Put(2, 4, BubbleType::Color, BubbleColor::Blue);
    Put(1, 4, BubbleType::Color, BubbleColor::Blue);
    BaseBubble* red = Put(1, 5);
    EXPECT_EQ(matrix->GetColorCluster(shot), (BubbleList{shot, rainbow, red}));
}

TEST_F(MatrixTest, IsolatedGroupIsReportedOnceWithEverythingBelowIt) {
    BaseBubble* anchor = Put(1, 5);
    BaseBubble* hub = Put(2, 5);
    BaseBubble* left = Put(3, 4);
    BaseBubble* right = Put(3, 5);  // both touch the hub's cell
    BaseBubble* below = Put(4, 5);
    Put(1, 4);  // an anchor next to the removed cell is never reported
    ASSERT_TRUE(anchor->IsAnchor);
    EXPECT_TRUE(matrix->Remove(hub));
    // The search from left finds below and then right, breadth first. Right also borders the
    // emptied cell, but it has been reported by then and is not listed again.
    EXPECT_EQ(matrix->GetIsolatedBubbles({2, 5}), (BubbleList{left, below, right}));
}

TEST_F(MatrixTest, BalloonsAndGlassHoldGroupsUp) {
    Put(1, 5);
    BaseBubble* hub = Put(2, 5);
    Put(3, 4);
    BaseBubble* balloon = Put(4, 5, BubbleType::Balloon, BubbleColor::None);
    balloon->IsAnchor = true;  // the kind marks itself
    Put(3, 5);
    matrix->Remove(hub);
    // Without the hub the row 3 bubbles have no way up to row 1, but they touch the balloon
    // beneath them, and an anchor holds a group from any side.
    EXPECT_TRUE(matrix->GetIsolatedBubbles({2, 5}).empty());
}

// The result is read from the list passed in: empty means an anchor was reached, otherwise it
// holds the loose group.
TEST_F(MatrixTest, AnchorPathSearchEmptiesOnAnAnchor) {
    BaseBubble* anchor = Put(1, 5);
    BaseBubble* a = Put(2, 5);
    BaseBubble* b = Put(3, 5);
    BubbleList visited{b};
    matrix->FindAnchorPathFromBubble(b, visited);
    EXPECT_TRUE(visited.empty());
    matrix->Remove(anchor);
    // The first search emptied the list, so it is seeded again with the start bubble.
    visited = {b};
    matrix->FindAnchorPathFromBubble(b, visited);
    EXPECT_EQ(visited, (BubbleList{b, a}));
}

class NearestColourTest : public BoardFixture {
protected:
    // Sets the anchor line to the height of that row's cell centres. The row on the line itself
    // still counts as visible; those above it do not.
    void HideRowsAbove(int row) {
        host.anchorLineY =
            BubbleMatrixControllerHelper::PositionForCell({static_cast<float>(row), 0}, host.geometry).y;
    }
};

TEST_F(NearestColourTest, SingleScansFromTheBottomAndSkipsHiddenRows) {
    for (int column = 0; column < 11; ++column)
        Put(1, column, BubbleType::Color, BubbleColor::Blue);
    for (int column = 0; column < 4; ++column)
        Put(2, column);
    Put(3, 0, BubbleType::Iron, BubbleColor::None);
    Put(3, 1);
    HideRowsAbove(2);
    // The argument is the colour to avoid. Rows 3 and 2 offer only red and the blue row is hidden,
    // so the scan falls back to the colour it was given, and nearestColorRow keeps the last
    // visible row it reached.
    EXPECT_EQ(matrix->GetNearestColorSingle(BubbleColor::Red), BubbleColor::Red);  // blue row is hidden
    EXPECT_EQ(matrix->nearestColorRow, 2);
    // Avoiding blue, the red bubble in row 3 answers at once; the iron one beside it has no colour
    // to offer.
    EXPECT_EQ(matrix->GetNearestColorSingle(BubbleColor::Blue), BubbleColor::Red);
    EXPECT_EQ(matrix->nearestColorRow, 3);
    HideRowsAbove(1);
    EXPECT_EQ(matrix->GetNearestColorSingle(BubbleColor::Red), BubbleColor::Blue);
    EXPECT_EQ(matrix->nearestColorRow, 1);
    BubbleMatrix empty(20, 11, host);
    // An empty board also gives back the colour it was asked to avoid.
    EXPECT_EQ(empty.GetNearestColorSingle(BubbleColor::Green), BubbleColor::Green);
}

TEST_F(NearestColourTest, ClusterScanDepthFollowsTheLevel) {
    struct Case {
        int level;
        int pairRow;
        BubbleColor expected;
    };
    // Level 150: the scan covers rows 10 down to 6; beyond level 200 it reaches RowsOnScreen rows.
    for (const Case& c :
         {Case{150, 6, BubbleColor::Blue}, Case{150, 5, BubbleColor::Red}, Case{250, 5, BubbleColor::Blue}}) {
        board.destroyChildren();
        // The old matrix still lists the bubbles just destroyed, so it must be replaced before the
        // next Put.
        matrix = std::make_unique<BubbleMatrix>(20, 11, host);
        host.level = c.level;
        // This bubble only moves the anchor row to 0; having no colour, it can never be the
        // answer.
        Put(0, 0, BubbleType::Iron, BubbleColor::None);
        // The lone red bubble makes row 10 the farthest row and is the answer when no pair is in
        // reach. At level 150 a pair in row 5 is one row too high, so red is returned; at level
        // 250 the same pair is found.
        Put(10, 0);
        Put(c.pairRow, 5, BubbleType::Color, BubbleColor::Blue);
        Put(c.pairRow, 6, BubbleType::Color, BubbleColor::Blue);
        ASSERT_EQ(matrix->AnchorRow, 0);
        EXPECT_EQ(matrix->GetNearestColorCluster(BubbleColor::None), c.expected)
            << c.level << " " << c.pairRow;
        // The row reported is 10 even when the pair that gave the colour lies in row 6 or 5.
        EXPECT_EQ(matrix->nearestColorRow, 10);
    }
}

// When the host reports no coloured bubble, the colour is drawn at random from 1 to 6. Repeated
// draws make a wrong bound likely to show.
TEST_F(NearestColourTest, NoColourLeftDrawsARandomOne) {
    host.anyColorBubble = false;
    for (int i = 0; i < 50; ++i) {
        BubbleColor c = matrix->GetNearestColorCluster(BubbleColor::Red);
        EXPECT_GE(static_cast<int>(c), 1);
        EXPECT_LE(static_cast<int>(c), 6);
    }
}

TEST_F(MatrixTest, FreeCellsAroundVisibleSeeds) {
    Put(3, 5);
    Put(3, 4, BubbleType::Iron, BubbleColor::None);
    Put(4, 5, BubbleType::Bubble, BubbleColor::None);  // fragile bubbles count as free
    Put(6, 2, BubbleType::Iron, BubbleColor::None);    // not a seed
    std::vector<NullConnectBall> cells = matrix->getAllPosNullAndConnectWithBubble(1e9f);
    // These are the six neighbours of (3, 5) in the usual order without (3, 4), which iron
    // occupies. Each entry also carries the colour and cell of the bubble it hangs on.
    std::vector<Vec2> expected{{2, 5}, {4, 5}, {4, 6}, {3, 6}, {2, 6}};
    ASSERT_EQ(cells.size(), expected.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ((Vec2{static_cast<float>(cells[i].row), static_cast<float>(cells[i].col)}), expected[i]);
        EXPECT_EQ(cells[i].color, BubbleColor::Red);
        EXPECT_EQ(cells[i].rowBubbleConnect, 3);
        EXPECT_EQ(cells[i].colBubbleConnect, 5);
    }
    // The limit includes a seed exactly at that height; one unit lower and the only seed drops
    // out, taking its free cells with it.
    float seedY = matrix->GetBubble(3, 5)->position().y;
    EXPECT_TRUE(matrix->getAllPosNullAndConnectWithBubble(seedY - 1).empty());
    EXPECT_EQ(matrix->getAllPosNullAndConnectWithBubble(seedY).size(), expected.size());
}

// The heights must be equal to the last bit, not just close, because a bubble lying exactly on a
// limit could otherwise fall on the wrong side of it. Rotation and uneven scale in the parents
// make rounding differences likely to show.
TEST(WorldYProbe, MatchesNodePositionBitForBit) {
    Node root;
    root.setLocalPosition({13.7f, -2.1f});
    root.setLocalRotation(17.3f);
    root.setLocalScale(Vec2{1.3f, 0.7f});
    Node* board = root.createChild<Node>();
    board->setLocalPosition({-40.25f, 311.9f});
    board->setLocalRotation(-3.1f);
    WorldYProbe probe;
    for (int i = 0; i < 50; ++i) {
        Node* n = board->createChild<Node>();
        n->setLocalPosition({i * 7.31f - 150, i * -13.7f + 40});
        EXPECT_EQ(probe.WorldY(*n), n->position().y);
    }
    // The same probe now gets a node with a different parent, so nothing it keeps from the earlier
    // calls may leak into this answer.
    EXPECT_EQ(probe.WorldY(*board), board->position().y);
}

}  // namespace
}  // namespace hexpop::testing
