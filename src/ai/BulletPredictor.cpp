/*
 * Works out which bubbles a special bullet takes from a copy of the board and what falls
 * afterwards. Pattern lists the cells for one path, read from the board as it was before any hit,
 * and may name cells that are empty, repeated or outside. After filters these against its own copy
 * while clearing them, so a bubble hit twice counts once. It looks for loose bubbles after the
 * last path, so the balls of a triple bomb act together.
 */
#include "ai/BulletPredictor.h"

#include <algorithm>
#include <cstdlib>

#include "board/BubbleKinds.h"

namespace hexpop::BulletPredictor {
namespace {

/// Steps between two cells; odd rows sit half a cell to the right.
int Distance(GridCell a, GridCell b) {
    // Turns the shifted columns into a slanted axis on which steps can be measured. From (0,0) to
    // (2,1) both x values are 0 and the rows differ by 2, so the distance is 2.
    auto x = [](GridCell c) { return c.column - (c.row - (c.row & 1)) / 2; };
    const int dx = x(a) - x(b), dz = a.row - b.row;
    return std::max({std::abs(dx), std::abs(dz), std::abs(dx + dz)});
}

bool JoinsColourGroups(BubbleType t) {
    return t == BubbleType::Color || t == BubbleType::ColorIce || t == BubbleType::ColorVine ||
           t == BubbleType::ColorPlus || t == BubbleType::ColorMinus || t == BubbleType::MagicBrick;
}

/// The cells one bullet takes from `board` at the end of `path`.
std::vector<GridCell> Pattern(const BoardSnapshot& board, BubbleType type, const ShotPath& path) {
    std::vector<GridCell> cells;
    // False for a ceiling hit or an empty target. The blasts and the shuriken then take nothing,
    // while the light bullet falls back to row 0 and the rainbow goes by its resting cell.
    const bool hit = !path.hitsCeiling && board.Has(path.target.row, path.target.column);
    switch (type) {
        case BubbleType::Bomb:
        case BubbleType::Bomb3:
            if (hit) cells = Within(board, path.target, 1);
            break;
        case BubbleType::Dynamite:
        case BubbleType::Hammer:
            if (hit) cells = Within(board, path.target, 2);
            break;
        case BubbleType::Shuriken:
            // The target and the four cells above it with the same column number. For a target in
            // row 2 this also lists rows -1 and -2, which After discards.
            if (hit)
                for (int k = 0; k < 5; ++k)
                    cells.push_back({path.target.row - k, path.target.column});
            break;
        case BubbleType::LightBullet: {
            const int row = hit ? path.target.row : 0;
            for (int c = 0; c < board.Columns(); ++c)
                cells.push_back({row, c});
            break;
        }
        case BubbleType::Rainbow: {
            if (!board.Inside(path.cell.row, path.cell.column) || board.Has(path.cell.row, path.cell.column))
                break;
            // The ball is placed in a copy so that the groups are gathered with it on the board.
            BoardSnapshot with = board;
            with.Set(path.cell.row, path.cell.column, {true, BubbleType::Rainbow, BubbleColor::None, 28});
            for (const GridCell n : with.Neighbours(path.cell)) {
                const BoardSnapshot::Cell& cell = with.At(n.row, n.column);
                if (!JoinsColourGroups(cell.type)) continue;
                // Uses the neighbour's own colour, so one ball can burst groups of several
                // colours. Two neighbours in the same group list it twice, which After tolerates.
                const std::vector<GridCell> group = with.Cluster(n, cell.color);
                if (group.size() < 3) continue;
                for (const GridCell g : group)
                    if (!(g == path.cell)) cells.push_back(g);
            }
            break;
        }
        default:
            break;
    }
    return cells;
}

}  // namespace

bool IsBullet(BubbleType type) {
    switch (type) {
        case BubbleType::Bomb:
        case BubbleType::Bomb3:
        case BubbleType::Dynamite:
        case BubbleType::Hammer:
        case BubbleType::Rainbow:
        case BubbleType::Shuriken:
        case BubbleType::LightBullet:
            return true;
        default:
            return false;
    }
}

std::vector<GridCell> Within(const BoardSnapshot& board, GridCell cell, int range) {
    std::vector<GridCell> cells;
    // The box is one column wider than the range on both sides and Distance makes the real choice:
    // away from the edges, range 1 gives 7 cells and range 2 gives 19.
    for (int r = cell.row - range; r <= cell.row + range; ++r)
        for (int c = cell.column - range - 1; c <= cell.column + range + 1; ++c)
            if (board.Inside(r, c) && Distance(cell, {r, c}) <= range) cells.push_back({r, c});
    return cells;
}

BoardSnapshot After(const BoardSnapshot& board, BubbleType type, const std::vector<ShotPath>& paths,
                    BulletOutcome& out) {
    out = BulletOutcome{};
    BoardSnapshot after = board;
    for (const ShotPath& path : paths) {
        // A ceiling hit counts as reaching the board even when the path has no valid resting cell.
        if (!path.valid && !path.hitsCeiling) continue;
        out.valid = true;
        for (const GridCell c : Pattern(board, type, path)) {
            // Tested on the shrinking copy, so cells already cleared by an earlier path are not
            // counted again.
            if (!after.Has(c.row, c.column)) continue;
            ++out.struck;
            if (BubbleKinds::IsTargetKind(after.At(c.row, c.column).type)) ++out.targetsFreed;
            after.Clear(c.row, c.column);
        }
    }
    for (const GridCell d : after.Unanchored()) {
        ++out.dropped;
        if (BubbleKinds::IsTargetKind(after.At(d.row, d.column).type)) ++out.targetsFreed;
        after.Clear(d.row, d.column);
    }
    return after;
}

}  // namespace hexpop::BulletPredictor
