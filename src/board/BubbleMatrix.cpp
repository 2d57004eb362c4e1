/*
 * Stores the board as a flat array of bubble pointers it does not own, and answers the rules'
 * questions by walking neighbour indices worked out once in the constructor. Insert and Remove are
 * the writers: they keep cells, keys, anchor list, AnchorRow and FarthestRow in step, and the
 * queries rely on that. Cluster and connectivity walks mark cells in epoch-stamped sets instead of
 * searching lists. Those sets and the other scratch are shared by the const queries, so two
 * queries on one matrix must not overlap, not even from two threads.
 */
#include "board/BubbleMatrix.h"

#include <algorithm>
#include <stdexcept>

#include "board/BubbleKinds.h"
#include "board/BubbleMatrixControllerHelper.h"
#include "bubbles/BaseBubble.h"

namespace hexpop {
namespace {

// GetKey returns a reference, so its "no key" answer needs a string that outlives the call.
const std::string kNoKey;

int RowOf(Vec2 cell) {
    return static_cast<int>(cell.x);
}
int ColumnOf(Vec2 cell) {
    return static_cast<int>(cell.y);
}

// Kind and colour must both match: a ColorPlus5 bubble of the right colour stays out because its
// kind is not in ColorKinds, while a Rainbow joins whatever its colour.
bool JoinsCluster(const BaseBubble& b, BubbleColor color) {
    return (BubbleKinds::IsColorKind(b.data.Type) && b.data.Color == color) ||
           BubbleKinds::IsColorClusterWildcard(b.data.Type);
}

// Runs in the initialiser of columns_, the first member, so a bad width throws before any array is
// sized from it.
int CheckedColumns(int columns) {
    if (columns < 1 || columns > BubbleMatrix::maxColumns)
        throw std::invalid_argument("a board of " + std::to_string(columns) +
                                    " columns cannot be built (1 to " +
                                    std::to_string(BubbleMatrix::maxColumns) + ")");
    return columns;
}

}  // namespace

void BubbleMatrix::CellMarks::Begin() {
    // Raising the epoch empties the set without touching the stamps. When the counter wraps to 0,
    // old stamps could match again, so they are wiped and counting restarts at 1; 0 thus stays
    // free to mean "not marked".
    if (++epoch == 0) {
        std::fill(stamp.begin(), stamp.end(), 0);
        epoch = 1;
    }
}

BubbleMatrix::BubbleMatrix(int /*rows*/, int columns, BoardHost& host)
    : columns_(CheckedColumns(columns)),
      host_(host),
      cells_(static_cast<std::size_t>(rowLimit * columns), nullptr),
      positionKeys_(cells_.size()),
      adjacency_(cells_.size()) {
    for (int row = 0; row < rowLimit; ++row)
        for (int column = 0; column < columns; ++column) {
            auto& around = adjacency_[Index(row, column)];
            const auto& pattern = BubbleMatrixControllerHelper::PatternForRow(row);
            for (std::size_t k = 0; k < pattern.size(); ++k) {
                const int r = row + pattern[k].row, c = column + pattern[k].column;
                // Odd rows are one cell shorter: with 10 columns, row 3 ends at column 8 and its
                // slot 9 is never a neighbour. The slot still exists, which keeps Index a plain
                // row * columns + column.
                const bool inside = r >= 0 && r < rowLimit && c >= 0 && c < columns - (r & 1);
                around[k] = inside ? static_cast<std::int32_t>(Index(r, c)) : -1;
            }
        }
    for (CellMarks* marks : {&visited_, &seen_, &connected_})
        marks->stamp.assign(cells_.size(), 0);
}

std::string BubbleMatrix::GetPositionKey(int row, int column) {
    std::string key = std::to_string(row);
    key += '-';
    key += std::to_string(column);
    return key;
}

const std::string& BubbleMatrix::GetKey(int row, int column) const {
    return IsAddressable(row, column) ? positionKeys_[Index(row, column)] : kNoKey;
}

// Without `affectRow` only the cell, its key and the bubble's position change; IsAnchor, AnchorRow
// and FarthestRow stay as they were.
bool BubbleMatrix::Insert(BaseBubble* bubble, int row, int column, bool affectRow, bool init) {
    if (!bubble || !IsInside(row, column)) return false;
    if (affectRow) {
        if (row > AnchorRow) {
            bubble->IsAnchor = false;
        } else {
            if (row < AnchorRow) {
                // A bubble above the anchor row makes its own row the new anchor row. The old row
                // must lose its flags before AnchorRow changes, since GetBubbleRow(AnchorRow)
                // would otherwise read the new row.
                for (BaseBubble* b : GetBubbleRow(AnchorRow))
                    b->IsAnchor = false;
                anchoredBubbles_.clear();
                AnchorRow = row;
            }
            bubble->IsAnchor = true;
            anchoredBubbles_.push_back(bubble);
        }
        if (row > FarthestRow) {
            FarthestRow = row;
            // With AnchorRow 1 and 12 rows on screen, row 10 gives 12 and stays put, while row 11
            // gives 13 and scrolls. MoveUp runs when FarthestRow is already updated but the bubble
            // is not yet in its cell.
            if (row + AnchorRow + 1 > host_.Geometry().RowsOnScreen && !init) host_.MoveUp();
        }
    }
    // The bubble's own record and its slot must name the same cell, because Remove(bubble) and
    // IndexOf find the slot through the record.
    bubble->SetMatrixPosition(row, column);
    const std::size_t index = Index(row, column);
    if (positionKeys_[index].empty()) positionKeys_[index] = GetPositionKey(row, column);
    cells_[index] = bubble;
    return true;
}

// A cell that was filled once and is empty now still has its key, so removing it again returns
// true.
bool BubbleMatrix::Remove(Vec2 cell) {
    const int row = RowOf(cell), column = ColumnOf(cell);
    if (GetKey(row, column).empty()) return false;
    const std::size_t index = Index(row, column);
    // Must come before the slot is cleared, as the slot supplies the pointer to take off the list.
    if (row == AnchorRow) ListExtension::Remove(anchoredBubbles_, cells_[index]);
    cells_[index] = nullptr;
    if (row == FarthestRow && IsRowEmpty(row)) {
        FarthestRow = row - 1;
        // Skips gaps on the way up: if row 5 empties and rows 4 and 3 are empty too, FarthestRow
        // becomes 2. The climb stops at AnchorRow; when the anchor row itself was the last one,
        // FarthestRow ends at AnchorRow - 1.
        while (IsRowEmpty(FarthestRow) && FarthestRow > AnchorRow)
            --FarthestRow;
    }
    return true;
}

// Goes by the cell in the bubble's record; a null bubble or one still at kUnplacedCell gives
// false.
bool BubbleMatrix::Remove(const BaseBubble* bubble) {
    return bubble && Remove(bubble->data.MatrixPosition);
}

bool BubbleMatrix::IsRowEmpty(int row) const {
    for (int column = 0; column < columns_; ++column)
        if (GetBubble(row, column)) return false;
    return true;
}

BubbleList BubbleMatrix::GetBubbleRow(int row) const {
    BubbleList out;
    for (int column = 0; column < columns_; ++column)
        ListExtension::AddNotNull(out, GetBubble(row, column));
    return out;
}

// CellMarks ignores -1, so a bubble outside the store can be passed to Set and Has without being
// marked or found.
int BubbleMatrix::IndexOf(const BaseBubble* bubble) const {
    const int row = RowOf(bubble->data.MatrixPosition), column = ColumnOf(bubble->data.MatrixPosition);
    if (row < 0 || row >= rowLimit || column < 0 || column >= columns_) return -1;
    return static_cast<int>(Index(row, column));
}

int BubbleMatrix::NeighborCellsAt(int index, NeighborCells& out) const {
    // Rows above the anchor row hold nothing; row >= AnchorRow is index >= AnchorRow * columns.
    const int firstIndex = std::max(AnchorRow, 0) * columns_;
    int count = 0;
    // One comparison drops both the -1 entries and the rows above the anchor: with 10 columns and
    // AnchorRow 1, firstIndex is 10, so -1 and 9 both fail.
    for (std::int32_t n : adjacency_[static_cast<std::size_t>(index)])
        if (n >= firstIndex && cells_[static_cast<std::size_t>(n)])
            out[static_cast<std::size_t>(count++)] = n;
    return count;
}

// A bubble not on the board may have a position outside the store, where the table has no entry;
// its neighbours are then worked out from the pattern, in the same order.
int BubbleMatrix::NeighborCellsOf(int row, int column, NeighborCells& out) const {
    if (row >= 0 && row < rowLimit && column >= 0 && column < columns_)
        return NeighborCellsAt(static_cast<int>(Index(row, column)), out);
    int count = 0;
    for (const AdjacenceStep& step : BubbleMatrixControllerHelper::PatternForRow(row)) {
        const int r = row + step.row, c = column + step.column;
        if (c < 0 || c > columns_ - 1 || !HasBubble(r, c)) continue;
        out[static_cast<std::size_t>(count++)] = static_cast<int>(Index(r, c));
    }
    return count;
}

BubbleList BubbleMatrix::GetNeighborsSelective(Vec2 cell) const {
    NeighborCells around;
    const int count = NeighborCellsOf(RowOf(cell), ColumnOf(cell), around);
    BubbleList out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out.push_back(At(around[static_cast<std::size_t>(i)]));
    return out;
}

template <typename Visit>
void BubbleMatrix::ForEachHexagonCell(int row, int column, int range, Visit&& visit) {
    // Around (4, 5) with range 2 this visits columns 3 to 7 of row 4, then 3 to 6 of row 3 and 4
    // to 6 of row 2, then the same columns in rows 5 and 6. Nothing is clipped to the board. The
    // parity test is `!= 0` because a negative odd row gives -1.
    for (int c = column - range; c <= column + range; ++c)
        if (c != column) visit(row, c);
    for (int direction : {-1, 1}) {
        int start = column - range;
        int r = row;
        for (int j = 0; j < range; ++j) {
            // A row's start column shifts right when stepping off an odd row.
            if (r % 2 != 0) ++start;
            r += direction;
            for (int k = 0; k < 2 * range - j; ++k)
                visit(r, start + k);
        }
    }
}

BubbleList BubbleMatrix::GetNeighbors(Vec2 cell, int range) const {
    BubbleList out;
    const int row = RowOf(cell), column = ColumnOf(cell);
    if (range <= 0) return out;
    // Range 1 keeps the pattern order, which differs from the row-by-row order of the wider walk.
    if (range == 1) {
        for (const AdjacenceStep& step : BubbleMatrixControllerHelper::PatternForRow(row))
            ListExtension::AddNotNull(out, GetBubble(row + step.row, column + step.column));
        return out;
    }
    ForEachHexagonCell(row, column, range,
                       [&](int r, int c) { ListExtension::AddNotNull(out, GetBubble(r, c)); });
    return out;
}

std::vector<NullConnectBall> BubbleMatrix::GetAllNullNeighborsSelective(Vec2 cell, int range) const {
    std::vector<NullConnectBall> out;
    const int row = RowOf(cell), column = ColumnOf(cell);
    const BubbleMatrixGeometry& geometry = host_.Geometry();
    auto add = [&](int r, int c) { out.emplace_back(r, c, BubbleColor::Red, row, column, geometry); };
    if (range <= 0) return out;
    if (range == 1) {
        for (const AdjacenceStep& step : BubbleMatrixControllerHelper::PatternForRow(row)) {
            const int r = row + step.row, c = column + step.column;
            if (r < 0 || c < 0 || c > columns_ - 1 || r > rowLimit - 1) continue;
            add(r, c);
        }
        return out;
    }
    ForEachHexagonCell(row, column, range, add);
    return out;
}

// The cluster is a depth-first pre-order. Each bubble's candidates are fixed when it is taken
// (same-colour neighbours not taken yet); a candidate that an earlier sibling's walk has taken since
// adds nothing new, so it is passed over. An explicit stack keeps a whole-board cluster off the
// call stack. Taken cells are marked by their index in the store, which names the same cell as the
// bubble's own record since Insert writes one from the other.
void BubbleMatrix::OpenClusterFrame(int index, BaseBubble* bubble, const NeighborCells& around, int count,
                                    BubbleColor color, BubbleList* visited, BubbleList& result) const {
    ClusterFrame& frame = clusterStack_.emplace_back();
    frame.count = 0;
    frame.next = 0;
    for (int i = 0; i < count; ++i) {
        const int n = around[static_cast<std::size_t>(i)];
        if (!visited_.Has(n) && JoinsCluster(*At(n), color))
            frame.candidates[static_cast<std::size_t>(frame.count++)] = n;
    }
    visited_.Set(index);
    if (visited) visited->push_back(bubble);
    result.push_back(bubble);
}

// `start` is taken without a test of its colour or marks, so it is first in the result even when
// `visited` already holds it.
void BubbleMatrix::ClusterWalk(const BaseBubble* start, BubbleColor color, BubbleList* visited,
                               BubbleList& result) const {
    clusterStack_.clear();
    NeighborCells around;
    int count =
        NeighborCellsOf(RowOf(start->data.MatrixPosition), ColumnOf(start->data.MatrixPosition), around);
    OpenClusterFrame(IndexOf(start), const_cast<BaseBubble*>(start), around, count, color, visited, result);
    while (!clusterStack_.empty()) {
        ClusterFrame& top = clusterStack_.back();
        if (top.next == top.count) {
            clusterStack_.pop_back();
            continue;
        }
        // The index is copied and `next` advanced before OpenClusterFrame adds a frame, because
        // growing the stack may move the frames and leave `top` dangling.
        const int index = top.candidates[static_cast<std::size_t>(top.next++)];
        // Say A touches B and C, which touch each other. A's frame lists both, B's walk takes C,
        // and C is passed over here when A's frame comes to it: the order is A, B, C.
        if (visited_.Has(index)) continue;
        count = NeighborCellsAt(index, around);
        OpenClusterFrame(index, At(index), around, count, color, visited, result);
    }
}

BubbleList BubbleMatrix::ColorClusterRecursive(const BaseBubble* bubble, BubbleList& visited,
                                               BubbleColor color) const {
    BubbleList result;
    if (!bubble) return result;
    visited_.Begin();
    // Marking the caller's list first is what keeps the walk out of those cells.
    for (const BaseBubble* v : visited)
        if (v) visited_.Set(IndexOf(v));
    ClusterWalk(bubble, color, &visited, result);
    return result;
}

BubbleList BubbleMatrix::GetColorCluster(const BaseBubble* bubble) const {
    if (!bubble) return {};
    visited_.Begin();
    resultScratch_.clear();
    ClusterWalk(bubble, bubble->data.Color, nullptr, resultScratch_);
    return resultScratch_;
}

// `from` itself is not tested for IsAnchor, and is marked only if `visited` holds it. When the
// answer is true, `visited` has just the part reached before the anchor turned up.
bool BubbleMatrix::SearchMeetsAnchor(const BaseBubble* from, BubbleList& visited) const {
    visited_.Begin();
    for (const BaseBubble* v : visited)
        if (v) visited_.Set(IndexOf(v));
    // Bubbles the caller passed in are barriers: they are marked but not expanded, as the walk
    // starts behind them.
    const std::size_t frontierStart = visited.size();
    NeighborCells around;
    auto take = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const int n = around[static_cast<std::size_t>(i)];
            BaseBubble* s = At(n);
            if (s->IsAnchor) return true;
            if (!visited_.Has(n)) {
                visited_.Set(n);
                visited.push_back(s);
            }
        }
        return false;
    };
    if (take(NeighborCellsOf(RowOf(from->data.MatrixPosition), ColumnOf(from->data.MatrixPosition), around)))
        return true;
    // The frontier is what this search appended; it grows while it is walked.
    for (std::size_t i = frontierStart; i < visited.size(); ++i) {
        // Read by index and copied, since `take` appends to `visited` and may move its storage.
        const Vec2 cell = visited[i]->data.MatrixPosition;
        if (take(NeighborCellsOf(RowOf(cell), ColumnOf(cell), around))) return true;
    }
    return false;
}

void BubbleMatrix::FindAnchorPathFromBubble(const BaseBubble* bubble, BubbleList& visited) const {
    if (bubble && SearchMeetsAnchor(bubble, visited)) visited.clear();
}

// The cell must already be empty: a bubble left there would link its neighbours and could carry
// the search to an anchor. seen_ and connected_ are separate from visited_ because each search
// begins visited_ anew.
BubbleList BubbleMatrix::GetIsolatedBubbles(Vec2 cell) const {
    BubbleList result;
    seen_.Begin();
    connected_.Begin();
    NeighborCells around;
    const int count = NeighborCellsOf(RowOf(cell), ColumnOf(cell), around);
    for (int i = 0; i < count; ++i) {
        const int index = around[static_cast<std::size_t>(i)];
        BaseBubble* n = At(index);
        // A bubble reached by a search that met an anchor is connected; searching again from it would
        // meet an anchor too.
        if (n->IsAnchor || seen_.Has(index) || connected_.Has(index)) continue;
        // Starting the list with `n` marks it and puts it in the result when its group is loose.
        // If neighbours A and B hang together, A's search collects B, and B is then skipped
        // through seen_.
        searchScratch_.assign(1, n);
        if (SearchMeetsAnchor(n, searchScratch_)) {
            for (const BaseBubble* v : searchScratch_)
                connected_.Set(IndexOf(v));
            continue;
        }
        result.reserve(result.size() + searchScratch_.size());
        for (BaseBubble* v : searchScratch_) {
            const int vi = IndexOf(v);
            if (seen_.Has(vi)) continue;
            seen_.Set(vi);
            result.push_back(v);
        }
    }
    return result;
}

bool BubbleMatrix::IsAbove(const BaseBubble& bubble, float lineY) const {
    // Larger y is higher, and a bubble exactly on the line still counts as visible.
    return worldY_.WorldY(bubble) > lineY;
}

// Scans upwards from the bottom row, left to right. If diff is Red, row 9 holds only Red and row 8
// has a Blue, the result is Blue and nearestColorRow is 8. With no visible colour bubble it
// returns `diff` and nearestColorRow keeps its earlier value.
BubbleColor BubbleMatrix::GetNearestColorSingle(BubbleColor diff) {
    BubbleColor found = BubbleColor::None;
    bool any = false;
    worldY_.Reset();
    const float anchorLine = host_.AnchorLineWorldY();
    for (int row = FarthestRow; row >= AnchorRow; --row) {
        for (int column = 0; column < columns_; ++column) {
            BaseBubble* b = GetBubble(row, column);
            if (!b || !BubbleKinds::IsColorKind(b->data.Type) || IsAbove(*b, anchorLine)) continue;
            found = b->data.Color;
            any = true;
            nearestColorRow = row;
            if (found != diff) return found;
        }
    }
    return any ? found : diff;
}

BubbleColor BubbleMatrix::GetNearestColorCluster(BubbleColor diff) {
    if (!host_.HasAnyColorBubble()) return RandomBubbleColor(host_.Rng());
    // Must run first: it sets nearestColorRow, where the scan below starts, and resets worldY_ for
    // the IsAbove tests.
    nearestColor = GetNearestColorSingle(diff);
    const int lim = host_.PlayerLevel() <= 200 ? 5 : host_.Geometry().RowsOnScreen;
    // `stop` is exclusive. With AnchorRow 1 and lim 5, a nearest row of 9 gives 4, so rows 9 to 5
    // are scanned; a nearest row of 3 gives 0, so the scan ends at the anchor row.
    const int stop = nearestColorRow < lim + AnchorRow - 1 ? AnchorRow - 1 : nearestColorRow - lim;
    const float anchorLine = host_.AnchorLineWorldY();
    NeighborCells around;
    for (int row = nearestColorRow; row > stop; --row) {
        for (int column = 0; column < columns_; ++column) {
            BaseBubble* b = GetBubble(row, column);
            if (!b || !BubbleKinds::IsColorKind(b->data.Type) || b->data.Color == diff ||
                IsAbove(*b, anchorLine))
                continue;
            const int count = NeighborCellsOf(row, column, around);
            for (int i = 0; i < count; ++i) {
                // Only the colour value is compared, so the neighbour's kind and visibility play
                // no part.
                if (At(around[static_cast<std::size_t>(i)])->data.Color == b->data.Color) {
                    nearestColor = b->data.Color;
                    return nearestColor;
                }
            }
        }
    }
    // Without a matching pair, the single colour found above is used. The member keeps it, so
    // GetAnotherNearestColorCluster can ask for a different one.
    return nearestColor != BubbleColor::None ? nearestColor : diff;
}

// A cell is listed once for each seed beside it, in that seed's colour: a free cell between a Red
// and a Blue seed appears twice.
std::vector<NullConnectBall> BubbleMatrix::getAllPosNullAndConnectWithBubble(float topBorder) const {
    std::vector<NullConnectBall> out;
    const BubbleMatrixGeometry& geometry = host_.Geometry();
    worldY_.Reset();
    for (int row = 0; row < rowLimit; ++row) {
        for (int column = 0; column < columns_; ++column) {
            BaseBubble* seed = GetBubble(row, column);
            if (!seed || !BubbleKinds::IsFreeCellSeedKind(seed->data.Type) || IsAbove(*seed, topBorder))
                continue;
            for (const AdjacenceStep& step : BubbleMatrixControllerHelper::PatternForRow(row)) {
                const int r = row + step.row, c = column + step.column;
                if (c < 0 || r < 0 || c > columns_ - 1 || r > rowLimit - 1) continue;
                const BaseBubble* there = GetBubble(r, c);
                if (!there || there->data.Type == BubbleType::Bubble ||
                    there->data.Type == BubbleType::Target)
                    out.emplace_back(r, c, seed->data.Color, row, column, geometry);
            }
        }
    }
    return out;
}

}  // namespace hexpop
