#pragma once
// The board's store: which bubble sits in which cell, the anchor row that holds everything up and
// how far down the stack reaches; plus the neighbour, cluster, connectivity and colour queries the
// rules ask on every shot.
//
// Cells live in a flat array, row-major, 200 rows of `Columns` slots. A cell's text key (row, "-",
// column) is kept for every cell ever filled; a cell that was never filled has the empty key and
// every query finds nothing there. Queries reach the board controller only through BoardHost.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/BoardHost.h"
#include "board/BubbleColor.h"
#include "board/ListExtension.h"
#include "board/NullConnectBall.h"
#include "board/WorldYProbe.h"
#include "platform/Math.h"

namespace hexpop {

class BubbleMatrix {
public:
    /// Widest board the store takes; a wider one is refused with std::invalid_argument.
    static constexpr int maxColumns = 1000;

    BubbleMatrix(int rows, int columns, BoardHost& host);

    static std::string GetPositionKey(int row, int column);
    /// The key stored for the cell; empty when never filled, above AnchorRow or outside the row.
    const std::string& GetKey(int row, int column) const;

    /// Puts `bubble` in the cell. With `affectRow` the anchor row and the farthest row follow it, and
    /// a row beyond the screen scrolls the board up unless the level is being laid out (`init`).
    /// A cell outside the store (or off its row) is refused: false, and nothing changes.
    bool Insert(BaseBubble* bubble, int row, int column, bool affectRow, bool init);
    /// Whether the cell is one the store holds: rows 0 … rowLimit - 1, columns inside the row.
    bool IsInside(int row, int column) const {
        return row >= 0 && row < rowLimit && column >= 0 && column < columns_ - (row & 1);
    }
    /// Empties the cell (its key stays known); false when the cell's key was never stored.
    bool Remove(Vec2 cell);
    bool Remove(const BaseBubble* bubble);

    bool HasBubble(int row, int column) const { return GetBubble(row, column) != nullptr; }
    BaseBubble* GetBubble(int row, int column) const {
        return IsAddressable(row, column) ? cells_[Index(row, column)] : nullptr;
    }
    BaseBubble* GetBubble(Vec2 cell) const {
        return GetBubble(static_cast<int>(cell.x), static_cast<int>(cell.y));
    }
    bool IsRowEmpty(int row) const;
    BubbleList GetBubbleRow(int row) const;

    /// Up to six bubbles around the cell, in neighbour-pattern order.
    BubbleList GetNeighborsSelective(Vec2 cell) const;
    /// Every bubble within `range` cells, the cell itself excluded: the pattern for range 1, else the
    /// hexagon row by row (own row, then the rows above nearest first, then the rows below).
    BubbleList GetNeighbors(Vec2 cell, int range) const;
    /// Cells of the same shape as GetNeighbors, free or not, offered in Red.
    std::vector<NullConnectBall> GetAllNullNeighborsSelective(Vec2 cell, int range) const;

    /// `bubble` first, then its same-colour (or Rainbow) neighbours depth first in pattern order.
    /// The bubble need not be in the matrix.
    BubbleList GetColorCluster(const BaseBubble* bubble) const;
    /// The walk behind GetColorCluster: bubbles whose cell is in `visited` are not taken; every bubble
    /// taken is appended to `visited`.
    BubbleList ColorClusterRecursive(const BaseBubble* bubble, BubbleList& visited, BubbleColor color) const;
    /// After the bubble at `cell` was removed: every bubble next to it that lost its anchor, with
    /// everything hanging from it, each once.
    BubbleList GetIsolatedBubbles(Vec2 cell) const;
    /// Breadth-first from `bubble` through non-anchors. Leaves in `visited` everything reached (after
    /// what it held), or empties it when an anchor is met.
    void FindAnchorPathFromBubble(const BaseBubble* bubble, BubbleList& visited) const;

    /// The colour of the lowest visible colour bubble, preferring one that differs from `diff`.
    BubbleColor GetNearestColorSingle(BubbleColor diff);
    /// A colour near the bottom that has a same-colour neighbour and differs from `diff`.
    BubbleColor GetNearestColorCluster(BubbleColor diff);
    BubbleColor GetAnotherNearestColorCluster() { return GetNearestColorCluster(nearestColor); }
    /// Free cells (or fragile and target cells) next to visible free-cell seed bubbles, in scan order.
    std::vector<NullConnectBall> getAllPosNullAndConnectWithBubble(float topBorder) const;

    int Columns() const { return columns_; }
    const BubbleList& anchoredBubbles() const { return anchoredBubbles_; }

    const bool isBaselineAlignedLeft = true;
    static constexpr int rowLimit = 200;
    int AnchorRow = 1;
    int FarthestRow = 0;
    BubbleColor nearestColor = BubbleColor::None;
    int nearestColorRow = 0;

private:
    /// Flat indices of occupied neighbour cells, in pattern order.
    using NeighborCells = std::array<int, 6>;

    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }
    /// The cells GetKey accepts (rows within the store, at or below AnchorRow, inside the row).
    bool IsAddressable(int row, int column) const { return row >= AnchorRow && IsInside(row, column); }
    BaseBubble* At(int index) const { return cells_[static_cast<std::size_t>(index)]; }
    /// The flat index of a bubble's own cell, or -1 outside the store.
    int IndexOf(const BaseBubble* bubble) const;
    /// The occupied neighbours that GetNeighborsSelective lists, by index: from the adjacency table for
    /// a cell of the store, worked out for any other.
    int NeighborCellsAt(int index, NeighborCells& out) const;
    int NeighborCellsOf(int row, int column, NeighborCells& out) const;
    /// Row-by-row hexagon cells around (row, column) for range 2 and more; the centre is skipped.
    template <typename Visit>
    static void ForEachHexagonCell(int row, int column, int range, Visit&& visit);
    bool IsAbove(const BaseBubble& bubble, float lineY) const;
    bool SearchMeetsAnchor(const BaseBubble* from, BubbleList& visited) const;
    void ClusterWalk(const BaseBubble* start, BubbleColor color, BubbleList* visited,
                     BubbleList& result) const;
    void OpenClusterFrame(int index, BaseBubble* bubble, const NeighborCells& around, int count,
                          BubbleColor color, BubbleList* visited, BubbleList& result) const;

    int columns_;
    BoardHost& host_;
    std::vector<BaseBubble*> cells_;
    std::vector<std::string> positionKeys_;
    /// Per cell, the index of each pattern neighbour inside the store's rows and the row's columns, or -1.
    std::vector<std::array<std::int32_t, 6>> adjacency_;
    BubbleList anchoredBubbles_;

    /// A set of cells cleared in constant time: a cell is in the set when its stamp equals the epoch.
    struct CellMarks {
        std::vector<std::uint32_t> stamp;
        std::uint32_t epoch = 0;
        void Begin();
        bool Has(int index) const { return index >= 0 && stamp[static_cast<std::size_t>(index)] == epoch; }
        void Set(int index) {
            if (index >= 0) stamp[static_cast<std::size_t>(index)] = epoch;
        }
    };
    /// A taken cluster bubble with the candidate cells still to explore.
    struct ClusterFrame {
        NeighborCells candidates;
        int count;
        int next;
    };

    // Query scratch, reused so that queries do not allocate once warmed up.
    mutable CellMarks visited_;
    mutable CellMarks seen_;
    mutable CellMarks connected_;
    mutable std::vector<ClusterFrame> clusterStack_;
    mutable BubbleList searchScratch_;
    mutable BubbleList resultScratch_;
    mutable WorldYProbe worldY_;
};

}  // namespace hexpop
