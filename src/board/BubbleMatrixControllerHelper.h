#pragma once
// Pure geometry of the staggered hex grid: cells to board positions and back, the six-neighbour
// pattern, and where a shot comes to rest next to the bubble it hit.
//
// Cells are (row, column) carried as Vec2 x and y; row 0 is the top, odd rows hold one cell fewer
// and sit half a cell to the right.
#include <array>
#include <functional>

#include "board/BubbleMatrixGeometry.h"
#include "platform/Math.h"

namespace hexpop {

class BaseBubble;
class BubbleMatrix;

/// One step of the neighbour pattern: (row offset, column offset).
struct AdjacenceStep {
    int row;
    int column;
};

class BubbleMatrixControllerHelper {
public:
    // Index 0 is up-left, then counter-clockwise: left, down-left, down-right, right, up-right.
    static constexpr std::array<AdjacenceStep, 6> adjacencePatternEven = {
        {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    static constexpr std::array<AdjacenceStep, 6> adjacencePatternOdd = {
        {{-1, 0}, {0, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}}};

    /// The pattern of a row's parity.
    static constexpr const std::array<AdjacenceStep, 6>& PatternForRow(int row) {
        return row % 2 == 0 ? adjacencePatternEven : adjacencePatternOdd;
    }

    /// The centre of a cell in board space.
    static Vec3 PositionForCell(Vec2 cell, const BubbleMatrixGeometry& geometry);
    /// The cell whose centre is horizontally nearest within the row that owns the point's height.
    static Vec2 CellForPosition(Vec3 point, const BubbleMatrixGeometry& geometry);
    /// The neighbour `index` of a cell in the pattern of its row's parity.
    static Vec2 GetAdjacenceLocation(int index, Vec2 cell);
    /// The cell of the bubble that was hit (the cell under `bubblePos` when there is none).
    static Vec2 CellForCollision(Vec3 bubblePos, const BaseBubble* target,
                                 const BubbleMatrixGeometry& geometry);
    /// The free cell next to `target` in which a hanging shot comes to rest.
    static Vec2 CellForCollision2(const BaseBubble& shot, const BaseBubble& target,
                                  const BubbleMatrix& matrix, const BubbleMatrixGeometry& geometry);
    /// The same rule over any occupancy (the autoplayer's predictions use a copy of the board):
    /// the target's cell and centre, the shot's centre, the board's columns, and which cells are taken.
    static Vec2 SnapNextTo(Vec2 targetCell, Vec2 targetPos, Vec2 shotPos, int columns,
                           const std::function<bool(int row, int column)>& occupied);

    /// Degrees counter-clockwise from straight up (up 0, left 90, down 180, right 270) of the
    /// direction from `from` to `to`, in [0, 360).
    static double DirectionAngle(Vec2 from, Vec2 to);
};

}  // namespace hexpop
