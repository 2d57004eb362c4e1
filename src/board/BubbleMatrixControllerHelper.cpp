/*
 * Maps grid cells to board space and back, and picks the cell where a shot settles beside the
 * bubble it hit. PositionForCell and CellForPosition mirror each other's half-column and 1.5-pitch
 * offsets, so they must change together. CellForCollision2 hands both centres and the board's
 * occupancy to SnapNextTo, which turns DirectionAngle into one of six sectors and looks that
 * sector up in the pattern of the row's parity. Nothing is stored between calls.
 */
#include "board/BubbleMatrixControllerHelper.h"

#include <algorithm>
#include <cmath>

#include "board/BubbleMatrix.h"
#include "board/OrbeltMath.h"
#include "bubbles/BaseBubble.h"
#include "platform/Log.h"

namespace hexpop {
namespace {

constexpr double kRadToDegD = 57.29577951308232;

// fmod keeps the sign, so row -1 gives -1 and still counts as odd.
bool IsEvenRow(float row) {
    return std::fmod(row, 2.0f) == 0.0f;
}

int LastColumn(int row, int columns) {
    return row % 2 == 0 ? columns - 1 : columns - 2;
}

}  // namespace

Vec3 BubbleMatrixControllerHelper::PositionForCell(Vec2 cell, const BubbleMatrixGeometry& g) {
    const int half = g.Columns / 2;
    const float size = g.CellSize;
    const float pitch = g.RowPitch();
    const int row = static_cast<int>(cell.x);
    const auto column = static_cast<float>(static_cast<int>(cell.y));
    // With 11 columns of size 60, half is 5: column 5 lies at x 0 in an even row and at 30 in an
    // odd one.
    float x = IsEvenRow(cell.x) ? size * (column - static_cast<float>(half))
                                : size * (column - static_cast<float>(half) + 1) + size * -0.5f;
    float y = pitch * static_cast<float>(g.Rows - row - 1) + pitch * 3 * 0.5f + g.SpawnStartY();
    return {x, y, g.depth};
}

Vec2 BubbleMatrixControllerHelper::CellForPosition(Vec3 point, const BubbleMatrixGeometry& g) {
    const float pitch = g.RowPitch();
    const int half = g.Columns / 2;
    // Inverts the y formula, so u is Rows - row - 1 at a row's centre. ceil gives heights between
    // two centres to the upper row: u 2.3 becomes 3, which is row Rows - 4. Only the top is
    // clamped; a low enough point yields a row of Rows or more.
    float u = (point.y - g.SpawnStartY() + pitch * -3 * 0.5f) / pitch;
    int row = g.Rows - static_cast<int>(std::ceil(u)) - 1;
    if (row < 0) row = 0;
    float v = row % 2 == 0 ? point.x / g.CellSize + static_cast<float>(half) + 0.5f
                           : (point.x + g.CellSize * 0.5f) / g.CellSize + static_cast<float>(half) - 1 + 0.5f;
    int column = static_cast<int>(std::floor(v));
    // Odd rows end one column earlier, hence row & 1; a point beyond either side lands in the end
    // cell.
    column = OrbeltMath::TruncateToInterval(column, 0, g.Columns - 1 - (row & 1));
    return {static_cast<float>(row), static_cast<float>(column)};
}

// index must be 0 to 5, as it is not checked here, and the result may lie outside the board.
Vec2 BubbleMatrixControllerHelper::GetAdjacenceLocation(int index, Vec2 cell) {
    const AdjacenceStep& step = IsEvenRow(cell.x) ? adjacencePatternEven[index] : adjacencePatternOdd[index];
    return {cell.x + static_cast<float>(step.row), cell.y + static_cast<float>(step.column)};
}

Vec2 BubbleMatrixControllerHelper::CellForCollision(Vec3 bubblePos, const BaseBubble* target,
                                                    const BubbleMatrixGeometry& geometry) {
    if (!target) return CellForPosition(bubblePos, geometry);
    return target->data.MatrixPosition;
}

// atan only covers -90 to 90 degrees, so the sign of dy selects the half-plane, and level
// directions are settled first to avoid dividing by zero. For dx 1 and dy -1 it computes -180 + 45
// = -135, wrapped to 225. Coinciding points give 0.
double BubbleMatrixControllerHelper::DirectionAngle(Vec2 from, Vec2 to) {
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    double theta;
    if (dy == 0) {
        theta = dx < 0 ? 90 : dx > 0 ? 270 : 0;
    } else if (dy > 0) {
        theta = -std::atan(dx / dy) * kRadToDegD;
    } else {
        theta = (dx > 0 ? -180.0 : 180.0) - std::atan(dx / dy) * kRadToDegD;
    }
    if (theta < 0) theta += 360;
    return theta;
}

Vec2 BubbleMatrixControllerHelper::CellForCollision2(const BaseBubble& shot, const BaseBubble& target,
                                                     const BubbleMatrix& matrix,
                                                     const BubbleMatrixGeometry& g) {
    return SnapNextTo(target.data.MatrixPosition, target.position().xy(), shot.position().xy(), g.Columns,
                      [&matrix](int row, int column) { return matrix.HasBubble(row, column); });
}

// Pattern index k covers the 60 degrees from 60 * k: theta 100 gives index 1, the cell to the
// left. occupied is also asked about cells off the board, such as row -1 above a target in row 0,
// so it must answer for them.
Vec2 BubbleMatrixControllerHelper::SnapNextTo(Vec2 targetCell, Vec2 targetPos, Vec2 shotPos, int columns,
                                              const std::function<bool(int, int)>& occupied) {
    const int r = static_cast<int>(targetCell.x);
    const int c = static_cast<int>(targetCell.y);
    const auto& pattern = PatternForRow(r);
    const double theta = DirectionAngle(targetPos, shotPos);
    // A tiny negative angle wraps to just under 360 and must stay in the last sector.
    const int k = std::min(static_cast<int>(std::floor(theta / 60)), 5);

    int R = r + pattern[k].row;
    int C = c + pattern[k].column;
    if (occupied(R, C)) {
        log::debug("joker");
        // Rank the free neighbours by signed angular distance: the smallest signed value wins,
        // which prefers turning clockwise past the occupied sector.
        bool found = false;
        double best = 0;
        for (int i = 0; i < 6; ++i) {
            if (i == k) continue;
            const int rr = r + pattern[i].row;
            const int cc = c + pattern[i].column;
            if (occupied(rr, cc)) continue;
            // Folds the difference into (-180, 180]. With theta 100 and index 1 taken, index 2
            // scores 20, index 0 scores -100 and index 5 goes from 200 to -160, so index 5 wins if
            // it is free.
            double d = 60.0 * i - theta;
            d -= 360.0 * std::floor(d / 360.0);
            if (d > 180) d -= 360;
            if (!found || d < best) {
                found = true;
                best = d;
                R = rr;
                C = cc;
            }
        }
        // With all six neighbours taken, the result falls back to the target's own cell.
        if (!found) {
            R = r;
            C = c;
        }
    }

    // Past the right end the shot drops to the row below the target, and further until an end cell
    // is free. With 11 columns, a target at (2, 10) hit from the right gives (2, 11), which
    // becomes (3, 9), or (4, 10) if that is taken. The loop ends only once occupied reports a free
    // cell.
    if (C > LastColumn(R, columns)) {
        int row = r + 1;
        while (occupied(row, LastColumn(row, columns)))
            ++row;
        R = row;
        C = LastColumn(row, columns);
    }
    // The same descent at the left wall, along column 0.
    if (C < 0) {
        int row = r + 1;
        while (occupied(row, 0))
            ++row;
        R = row;
        C = 0;
    }
    return {static_cast<float>(R), static_cast<float>(C)};
}

}  // namespace hexpop
