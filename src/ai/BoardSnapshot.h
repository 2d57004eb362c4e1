#pragma once
// A copy of the board's occupancy that the autoplayer can change freely: which cell holds which kind
// and colour, the anchor row, and the same cluster and anchor rules the board applies after a shot.
#include <vector>

#include "board/BubbleColor.h"
#include "board/BubbleType.h"

namespace hexpop {

class BubbleMatrix;

/// A grid cell: (row, column); row 0 is the top, odd rows hold one cell fewer.
struct GridCell {
    int row = 0;
    int column = 0;
    bool operator==(const GridCell&) const = default;
};

/// What one ball of a colour does when it comes to rest in a cell.
struct ShotOutcome {
    bool valid = false;       ///< the cell is inside the board and free
    bool pops = false;        ///< it completes a cluster of 3 or more
    int popped = 0;           ///< bubbles that burst, the ball included
    int dropped = 0;          ///< bubbles that lose their anchor and fall
    int targetsFreed = 0;     ///< target kinds among the popped and dropped
    bool swallowed = false;   ///< an iron or a black hole takes the ball
    int ballsGained = 0;      ///< plus badges minus minus badges among the popped and dropped
    int sameNeighbours = 0;   ///< a hanging ball's same-colour neighbours
    int otherNeighbours = 0;  ///< a hanging ball's neighbours of other colours or kinds
    int row = 0;              ///< the ball's row
};

class BoardSnapshot {
public:
    struct Cell {
        bool occupied = false;
        BubbleType type = BubbleType::Color;
        BubbleColor color = BubbleColor::None;
        float radius = 30;    ///< the bubble's collider, design units
        bool target = false;  ///< frees a creature when it goes (a colour target looks like a colour)
    };

    BoardSnapshot() = default;
    BoardSnapshot(int rows, int columns, int anchorRow);
    /// The matrix's bubbles from its anchor row down to a few rows below its farthest row.
    static BoardSnapshot Capture(const BubbleMatrix& matrix);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    int AnchorRow() const { return anchorRow_; }
    /// The lowest occupied row, or the anchor row above an empty board.
    int FarthestRow() const;
    int Count() const;

    /// The cells the matrix accepts: at or below the anchor row and inside the row.
    bool Inside(int row, int column) const {
        return row >= anchorRow_ && row >= 0 && row < rows_ && column >= 0 && column < columns_ - (row & 1);
    }
    bool Has(int row, int column) const { return Inside(row, column) && At(row, column).occupied; }
    const Cell& At(int row, int column) const { return cells_[Index(row, column)]; }
    void Set(int row, int column, Cell cell);
    void Clear(int row, int column) { Set(row, column, Cell{}); }

    /// Occupied neighbours in the neighbour pattern of the row's parity.
    std::vector<GridCell> Neighbours(GridCell cell) const;
    /// The cell and every colour bubble of `color` (or wildcard) joined to it, as the board counts them.
    std::vector<GridCell> Cluster(GridCell cell, BubbleColor color) const;
    /// Occupied cells that no chain of neighbours joins to the anchor row or to an anchor bubble.
    std::vector<GridCell> Unanchored() const;

    /// A ball of `color` comes to rest in `cell`: what pops, what drops, how it hangs.
    ShotOutcome Place(GridCell cell, BubbleColor color) const;
    /// The same, and the board it leaves: the burst and fallen bubbles gone, cracked shells plain.
    BoardSnapshot After(GridCell cell, BubbleColor color, ShotOutcome& outcome) const;
    /// A ball of `color` touches the mirror at `cell`: the mirror, its neighbours and the mirrors
    /// joined to it take the ball's colour (targets and same-colour plain bubbles stay as they are).
    void Reflect(GridCell cell, BubbleColor color);

    /// Rows above this one hang above the anchor line: the cannon never loads their colours.
    int VisibleRow() const { return visibleRow_; }
    void SetVisibleRow(int row) { visibleRow_ = row; }
    /// Colour bubbles above the line whose colour no bubble below the line shares: the cannon will
    /// not load that colour again, so they can only go with a cluster that reaches below the line.
    int Stranded() const;

private:
    /// Calls `visit` with each occupied neighbour, without building a list.
    template <typename Visit>
    void ForEachNeighbour(GridCell cell, Visit&& visit) const;

    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    int rows_ = 0;
    int columns_ = 0;
    int anchorRow_ = 0;
    int visibleRow_ = 0;
    std::vector<Cell> cells_;
};

}  // namespace hexpop
