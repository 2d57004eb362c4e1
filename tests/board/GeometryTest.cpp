/*
 * Checks the hexagonal grid arithmetic in both directions, from cell to position and back, and
 * then the rules that decide where a shot comes to rest. A cell is a Vec2 holding row and column;
 * row 0 is the topmost, and odd rows sit half a cell to the right with one column fewer. That
 * parity shapes the centres, the clamping at the edges and the neighbour tables. The snapping
 * tests build on them by placing real bubbles in a matrix and asking for the free cell next to
 * one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"
#include "board/BubbleMatrixControllerHelper.h"
#include "board/OrbeltMath.h"

namespace hexpop::testing {
namespace {

using Helper = BubbleMatrixControllerHelper;

TEST(HexGeometry, CellCentresAcrossTheBoard) {
    struct Case {
        int columns;
        Vec2 cell;
        float cellsFromCentre;
    };
    // The expected x is column - columns / 2 in whole numbers, plus a half on odd rows. With 11
    // columns row 0 runs from -5 to 5, symmetric about the centre; with 12 it runs from -6 to 5,
    // so the board leans half a cell to the left.
    for (const Case& c :
         {Case{11, {0, 0}, -5}, Case{11, {0, 10}, 5}, Case{11, {1, 0}, -4.5f}, Case{11, {1, 9}, 4.5f},
          Case{12, {0, 0}, -6}, Case{12, {0, 11}, 5}, Case{12, {1, 0}, -5.5f}}) {
        BubbleMatrixGeometry g = TestGeometry(c.columns);
        EXPECT_FLOAT_EQ(Helper::PositionForCell(c.cell, g).x, c.cellsFromCentre * g.CellSize)
            << c.columns << " columns, cell " << c.cell.x << "," << c.cell.y;
    }
    BubbleMatrixGeometry g = TestGeometry();
    g.depth = 3;
    const float pitch = g.RowPitch();
    Vec3 top = Helper::PositionForCell({0, 0}, g);
    // Row numbers grow downwards while y grows upwards, so row 0 is highest and row 1 lies one
    // pitch below it.
    EXPECT_FLOAT_EQ(top.y, pitch * (g.Rows - 1) + pitch * 1.5f + g.SpawnStartY());
    EXPECT_FLOAT_EQ(top.y - Helper::PositionForCell({1, 0}, g).y, pitch);
    EXPECT_EQ(top.z, 3);
}

TEST(HexGeometry, EveryCellRoundTripsThroughItsCentre) {
    for (int columns : {11, 12}) {
        BubbleMatrixGeometry g = TestGeometry(columns);
        // Going far down the board exposes rounding errors that build up with the row number; the
        // inner bound drops the last column on odd rows.
        for (int row = 0; row < 200; ++row)
            for (int column = 0; column < columns - row % 2; ++column) {
                Vec2 cell{static_cast<float>(row), static_cast<float>(column)};
                ASSERT_EQ(Helper::CellForPosition(Helper::PositionForCell(cell, g), g), cell) << columns;
            }
    }
}

// A row's band is not centred on its cells: the centre lies near the top, so 0.99 of a pitch down
// is still row 4 while half a pitch up is row 3. Sideways the border is the midpoint between
// centres, and points beyond the board are clamped to the nearest valid row and column.
TEST(HexGeometry, PointsOffTheCentresSnapToTheOwningCell) {
    BubbleMatrixGeometry g = TestGeometry();
    const float pitch = g.RowPitch();
    Vec3 centre = Helper::PositionForCell({4, 5}, g);
    struct Case {
        Vec3 point;
        Vec2 cell;
    };
    for (const Case& c : {
             Case{centre + Vec3{0, pitch * 0.5f}, {3, 5}},   // half a pitch up belongs to the row above
             Case{centre - Vec3{0, pitch * 0.99f}, {4, 5}},  // the band reaches almost a pitch down
             Case{centre + Vec3{-1e4f, 0}, {4, 0}},          // far left
             Case{centre + Vec3{1e4f, 0}, {4, 10}},          // far right, even row
             Case{centre + Vec3{1e4f, -pitch}, {5, 9}},      // far right, odd row
             Case{centre + Vec3{0, pitch * 50}, {0, 5}},     // above row 0
             Case{centre + Vec3{g.CellSize * 0.49f, 0}, {4, 5}},
             Case{centre + Vec3{g.CellSize * 0.51f, 0}, {4, 6}},
         })
        EXPECT_EQ(Helper::CellForPosition(c.point, g), c.cell) << c.point.x << "," << c.point.y;
}

// The diagonal neighbours depend on row parity because of the half-cell shift. Index 0 is up-left:
// from even row 2 it lowers the column by one, from odd row 3 it keeps it. Index 3, down-right,
// does the reverse.
TEST(HexGeometry, AdjacencePatternAndShurikenStepUp) {
    EXPECT_EQ(Helper::GetAdjacenceLocation(0, {2, 5}), (Vec2{1, 4}));
    EXPECT_EQ(Helper::GetAdjacenceLocation(3, {2, 5}), (Vec2{3, 5}));
    EXPECT_EQ(Helper::GetAdjacenceLocation(0, {3, 5}), (Vec2{2, 5}));
    EXPECT_EQ(Helper::GetAdjacenceLocation(3, {3, 5}), (Vec2{4, 6}));
    // Straight up a column: index 5 on even rows, 0 on odd rows.
    EXPECT_EQ(Helper::GetAdjacenceLocation(5, {4, 3}), (Vec2{3, 3}));
    EXPECT_EQ(Helper::GetAdjacenceLocation(0, {3, 3}), (Vec2{2, 3}));
    // Both ends of the interval are inclusive.
    EXPECT_EQ(OrbeltMath::TruncateToInterval(-2, 0, 9), 0);
    EXPECT_EQ(OrbeltMath::TruncateToInterval(12, 0, 9), 9);
    EXPECT_EQ(OrbeltMath::TruncateToInterval(4, 0, 9), 4);
}

// Angles stay below 360, with left at 90 and right at 270. Identical points have no direction and
// give 0.
TEST(HexGeometry, DirectionAngleTurnsCounterClockwiseFromUp) {
    struct Case {
        Vec2 d;
        double degrees;
    };
    for (const Case& c :
         {Case{{0, 1}, 0}, Case{{-1, 1}, 45}, Case{{-1, 0}, 90}, Case{{-1, -1}, 135}, Case{{0, -1}, 180},
          Case{{1, -1}, 225}, Case{{1, 0}, 270}, Case{{1, 1}, 315}, Case{{0, 0}, 0}})
        EXPECT_NEAR(Helper::DirectionAngle({10, 10}, Vec2{10, 10} + c.d), c.degrees, 1e-9)
            << c.d.x << "," << c.d.y;
}

class SnappingTest : public BoardFixture {
protected:
    /// Where a shot arriving at `degrees` around `target` (one cell away) comes to rest.
    Vec2 Snap(const BaseBubble* target, double degrees) {
        // The minus on the sine makes the angle turn counter-clockwise from up, matching
        // DirectionAngle: 90 degrees puts the shot 60 units to the left.
        double rad = degrees * M_PI / 180;
        Vec3 at = target->position() +
                  Vec3{static_cast<float>(-std::sin(rad) * 60), static_cast<float>(std::cos(rad) * 60)};
        BaseBubble* shot = board.createChild<BaseBubble>();
        shot->setPosition(at);
        return Helper::CellForCollision2(*shot, *target, *matrix, host.geometry);
    }
};

TEST_F(SnappingTest, FreeSectorIsTheRestingCell) {
    BaseBubble* target = Put(2, 5);
    struct Case {
        double degrees;
        Vec2 cell;
    };
    // Each angle is the middle of a 60-degree sector, taken in order from up-left, so the sector
    // number is the angle divided by 60, rounded down.
    for (const Case& c : {Case{30, {1, 4}}, Case{90, {2, 4}}, Case{150, {3, 4}}, Case{210, {3, 5}},
                          Case{270, {2, 6}}, Case{330, {1, 5}}})
        EXPECT_EQ(Snap(target, c.degrees), c.cell) << c.degrees;
}

TEST_F(SnappingTest, ExactlyLevelOnTheRightIsSectorFour) {
    BaseBubble* target = Put(2, 5);
    BaseBubble* shot = board.createChild<BaseBubble>();
    // The offset is given directly instead of through Snap, whose rounded sine and cosine can
    // leave y slightly off zero. The exact angle is 270, and 270 / 60 rounds down to 4.
    shot->setPosition(target->position() + Vec3{60, 0});
    EXPECT_EQ(Helper::CellForCollision2(*shot, *target, *matrix, host.geometry), (Vec2{2, 6}));
}

TEST_F(SnappingTest, OccupiedSectorFallsToTheSmallestSignedTurn) {
    BaseBubble* target = Put(2, 5);
    // Turns run from the hit angle to the start of a sector and wrap at 180: up-right is 300 - 100
    // = 200, hence -160, and down-left is 120 - 100 = 20. The sign counts, so up-left at -100
    // loses as well.
    Put(2, 4);  // left
    // At 100 the up-right cell (d = -160) wins over down-left (d = +20).
    EXPECT_EQ(Snap(target, 100), (Vec2{1, 5}));
    for (auto [r, c] : {std::pair{1, 4}, {3, 4}, {3, 5}, {2, 6}, {1, 5}})
        Put(r, c);
    EXPECT_EQ(Snap(target, 100), (Vec2{2, 5}));  // no free neighbour: the target's own cell
}

// The neighbour beyond the row's end, column 11 or -1, does not exist. The search walks down that
// edge, whose last column alternates between 10 and 9, until it meets an empty cell.
TEST_F(SnappingTest, PastTheRowEndsGoesDownTheEdge) {
    BaseBubble* right = Put(2, 10);
    Put(3, 9);  // the next row's last cell is taken, so the shot rests one row lower
    EXPECT_EQ(Snap(right, 270), (Vec2{4, 10}));
    BaseBubble* left = Put(2, 0);
    Put(3, 0);
    Put(4, 0);
    EXPECT_EQ(Snap(left, 90), (Vec2{5, 0}));
}

TEST_F(SnappingTest, CollisionCellIsTheTargetsOwn) {
    BaseBubble* target = Put(6, 3);
    // The position passed here is ignored because a target is given; only with a null target does
    // the position decide.
    EXPECT_EQ(Helper::CellForCollision({0, 0, 0}, target, host.geometry), (Vec2{6, 3}));
    Vec3 onCell = Helper::PositionForCell({4, 2}, host.geometry);
    EXPECT_EQ(Helper::CellForCollision(onCell, nullptr, host.geometry), (Vec2{4, 2}));
}

}  // namespace
}  // namespace hexpop::testing
