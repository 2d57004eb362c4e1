#pragma once
// A level built by stacking patterns: each pattern continues below the rows stacked so far, its tiles
// moved down by that many rows, its star thresholds (and, for batch levels, its shots) added up.
#include <array>
#include <vector>

#include "levels/XMLLevel.h"

namespace hexpop {

struct PatternStack {
    int Rows = 0;
    int Columns = 0;  ///< the last stacked pattern's
    int TotalBalls = 0;
    std::array<int, 3> RatingScores{};
    std::vector<XMLTile> Tiles;
    int Patterns = 0;  ///< how many patterns were stacked

    /// Stacks `pattern` below the others; a pattern without tiles is skipped (false).
    bool Add(const XMLLevel& pattern, bool addTotalBalls);

    /// Whether a tile holds a bubble (a kind of 0 or more) on a cell of a grid `columns` wide.
    static bool OnGrid(const XMLTile& tile, int columns);
    /// Bubbles that fall off the final grid: a pattern of another width, or an even-row end cell that a
    /// pattern below an odd number of rows moved onto a shorter odd row.
    int OffGridTiles() const;
    /// The stacked level as a document, keeping only the tiles on the grid, in stacking order.
    XMLLevel ToLevel() const;
};

}  // namespace hexpop
