/*
 * Copies the live board into a flat grid and plays out on it what one colour ball does when it
 * comes to rest. After works on a second copy: it places the ball, gathers its Cluster, bursts or
 * cracks the members, and only then removes what Unanchored finds, since the falls depend on the
 * burst. Place runs the same steps and keeps just the outcome. Reflect and Set change the object
 * itself. At does no bounds check, so cells are tested with Inside or Has, or come from loops that
 * keep to the row widths.
 */
#include "ai/BoardSnapshot.h"

#include <algorithm>
#include <array>

#include "board/BubbleKinds.h"
#include "board/BubbleMatrix.h"
#include "board/BubbleMatrixControllerHelper.h"
#include "bubbles/BaseBubble.h"
#include "bubbles/BubbleJailDino.h"

namespace hexpop {
namespace {

/// Rows kept below the farthest one: room for the shot and a margin.
constexpr int kSpareRows = 3;

// A matching colour is not enough, the kind must count as a colour kind too; a wildcard joins
// whatever colour it carries.
bool JoinsCluster(const BoardSnapshot::Cell& cell, BubbleColor color) {
    return cell.occupied && ((BubbleKinds::IsColorKind(cell.type) && cell.color == color) ||
                             BubbleKinds::IsColorClusterWildcard(cell.type));
}

/// A shell or a vine only cracks when its cluster bursts; the bubble stays.
bool SurvivesPop(BubbleType type) {
    return type == BubbleType::ColorIce || type == BubbleType::ColorVine;
}

/// Glass and balloons hold up what hangs from them, as the anchor row does.
bool IsAnchor(BubbleType type) {
    return type == BubbleType::Glass || type == BubbleType::Balloon;
}

/// The bubble as the autoplayer sees it: a caged creature reports a brick on the board and a colour
/// target a colour, but both are targets.
BoardSnapshot::Cell SnapshotCell(const BaseBubble& b) {
    BoardSnapshot::Cell cell{true, b.GetDataType(), b.GetColor(),
                             b.Collider ? b.Collider->radius() : BaseBubble::kRestRadius};
    // Must run before the target test on the next line, which reads the type set here.
    if (dynamic_cast<const BubbleJailDino*>(&b)) cell.type = BubbleType::JailDino;
    cell.target = BubbleKinds::IsTargetKind(cell.type) || b.name().find("ColorTarget") != std::string::npos;
    return cell;
}

// The badge's signed worth, summed over popped and dropped bubbles: a ColorPlus5 and a ColorMinus
// going together give 5 - 3 = 2.
int BallsOf(BubbleType type) {
    switch (type) {
        case BubbleType::ColorPlus:
            return 3;
        case BubbleType::ColorMinus:
            return -3;
        case BubbleType::ColorPlus5:
            return 5;
        case BubbleType::ColorMinus5:
            return -5;
        default:
            return 0;
    }
}

}  // namespace

template <typename Visit>
void BoardSnapshot::ForEachNeighbour(GridCell cell, Visit&& visit) const {
    // The pattern depends on the row's parity because odd rows are shifted. Has drops steps that
    // leave the grid, so `visit` may index the cell directly.
    for (const AdjacenceStep& step : BubbleMatrixControllerHelper::PatternForRow(cell.row)) {
        const GridCell n{cell.row + step.row, cell.column + step.column};
        if (Has(n.row, n.column)) visit(n);
    }
}

// Every row gets `columns` slots, so Index stays a plain product; the last slot of an odd row is
// never filled because Set refuses it. Negative sizes give an empty grid.
BoardSnapshot::BoardSnapshot(int rows, int columns, int anchorRow)
    : rows_(rows),
      columns_(columns),
      anchorRow_(anchorRow),
      cells_(static_cast<std::size_t>(std::max(rows, 0) * std::max(columns, 0))) {}

BoardSnapshot BoardSnapshot::Capture(const BubbleMatrix& matrix) {
    // With the farthest row at 9 this gives 9 + 3 + 1 = 13 rows, 0 to 12, unless the matrix's
    // limit is lower.
    const int rows = std::min(matrix.FarthestRow + kSpareRows + 1, BubbleMatrix::rowLimit);
    BoardSnapshot snapshot(rows, matrix.Columns(), matrix.AnchorRow);
    // Rows above the anchor row stay empty but keep their slots, so row numbers match those of the
    // matrix.
    for (int r = matrix.AnchorRow; r < rows; ++r)
        for (int c = 0; c < matrix.Columns() - (r & 1); ++c)
            if (const BaseBubble* b = matrix.GetBubble(r, c)) snapshot.Set(r, c, SnapshotCell(*b));
    // The visible row is still 0 here, and Stranded then returns 0; whoever wants that count calls
    // SetVisibleRow first.
    return snapshot;
}

// A cell outside the grid is ignored without a sign to the caller. Unlike Inside, this accepts
// rows above the anchor row.
void BoardSnapshot::Set(int row, int column, Cell cell) {
    if (row >= 0 && row < rows_ && column >= 0 && column < columns_ - (row & 1))
        cells_[Index(row, column)] = cell;
}

// The scan stops short of the anchor row, so a board holding nothing but that row gives the same
// answer as an empty one.
int BoardSnapshot::FarthestRow() const {
    for (int r = rows_ - 1; r > anchorRow_; --r)
        for (int c = 0; c < columns_ - (r & 1); ++c)
            if (At(r, c).occupied) return r;
    return anchorRow_;
}

int BoardSnapshot::Count() const {
    return static_cast<int>(
        std::count_if(cells_.begin(), cells_.end(), [](const Cell& c) { return c.occupied; }));
}

std::vector<GridCell> BoardSnapshot::Neighbours(GridCell cell) const {
    std::vector<GridCell> out;
    for (const AdjacenceStep& step : BubbleMatrixControllerHelper::PatternForRow(cell.row)) {
        const GridCell n{cell.row + step.row, cell.column + step.column};
        if (Has(n.row, n.column)) out.push_back(n);
    }
    return out;
}

// Breadth-first search in which `result` is both the queue and the answer. The start is taken
// without any test, so the caller decides whether it belongs; a wildcard passes the search on to
// bubbles beyond it.
std::vector<GridCell> BoardSnapshot::Cluster(GridCell start, BubbleColor color) const {
    std::vector<GridCell> result{start};
    std::vector<char> seen(cells_.size(), 0);
    if (Inside(start.row, start.column)) seen[Index(start.row, start.column)] = 1;
    // Goes by index because the visitor appends to `result`, which may move its storage and would
    // invalidate iterators.
    for (std::size_t i = 0; i < result.size(); ++i) {
        ForEachNeighbour(result[i], [&](GridCell n) {
            char& mark = seen[Index(n.row, n.column)];
            if (mark || !JoinsCluster(At(n.row, n.column), color)) return;
            mark = 1;
            result.push_back(n);
        });
    }
    return result;
}

// Floods from every anchor at once and returns the occupied cells the flood missed. Unlike Cluster
// it passes through bubbles of any kind or colour, since all of them carry what hangs from them.
std::vector<GridCell> BoardSnapshot::Unanchored() const {
    std::vector<char> reached(cells_.size(), 0);
    std::vector<GridCell> frontier;
    for (int r = std::max(anchorRow_, 0); r < rows_; ++r)
        for (int c = 0; c < columns_ - (r & 1); ++c)
            if (At(r, c).occupied && (r == anchorRow_ || IsAnchor(At(r, c).type))) {
                reached[Index(r, c)] = 1;
                frontier.push_back({r, c});
            }
    for (std::size_t i = 0; i < frontier.size(); ++i)
        ForEachNeighbour(frontier[i], [&](GridCell n) {
            char& mark = reached[Index(n.row, n.column)];
            if (mark) return;
            mark = 1;
            frontier.push_back(n);
        });
    std::vector<GridCell> loose;
    for (int r = std::max(anchorRow_, 0); r < rows_; ++r)
        for (int c = 0; c < columns_ - (r & 1); ++c)
            if (At(r, c).occupied && !reached[Index(r, c)]) loose.push_back({r, c});
    return loose;
}

ShotOutcome BoardSnapshot::Place(GridCell cell, BubbleColor color) const {
    ShotOutcome out;
    After(cell, color, out);
    return out;
}

// Resets `out` first. When the cell is outside or taken it returns the board unchanged, with
// `valid` false and just the row filled in.
BoardSnapshot BoardSnapshot::After(GridCell cell, BubbleColor color, ShotOutcome& out) const {
    out = ShotOutcome{};
    out.row = cell.row;
    if (!Inside(cell.row, cell.column) || At(cell.row, cell.column).occupied) return *this;
    out.valid = true;

    BoardSnapshot after = *this;
    // The ball goes in before the search, so it counts towards the three: two joined bubbles of
    // its colour are enough to pop.
    after.Set(cell.row, cell.column, {true, BubbleType::Color, color, BaseBubble::kLandedRadius});
    const std::vector<GridCell> cluster = after.Cluster(cell, color);
    // Without a burst nothing loses its support, so the drop step is skipped and the neighbours
    // are counted instead.
    if (cluster.size() < 3) {
        for (const GridCell n : Neighbours(cell)) {
            if (JoinsCluster(At(n.row, n.column), color))
                ++out.sameNeighbours;
            else
                ++out.otherNeighbours;
        }
        return after;
    }

    out.pops = true;
    for (const GridCell m : cluster) {
        const Cell member = after.At(m.row, m.column);
        if (SurvivesPop(member.type)) {
            // A cracked shell stays as a plain bubble and is not counted as popped. It can still
            // lose its anchor in the drop step, and then counts as dropped.
            after.Set(m.row, m.column, {true, BubbleType::Color, member.color, member.radius});
            continue;
        }
        ++out.popped;
        out.ballsGained += BallsOf(member.type);
        if (member.target) ++out.targetsFreed;
        after.Clear(m.row, m.column);
    }
    // Runs once the whole cluster is gone. The list is complete before the first Clear, so
    // removing bubbles here cannot disturb the search.
    for (const GridCell d : after.Unanchored()) {
        const Cell dropped = after.At(d.row, d.column);
        ++out.dropped;
        out.ballsGained += BallsOf(dropped.type);
        if (dropped.target || BubbleKinds::IsTargetKind(dropped.type)) ++out.targetsFreed;
        after.Clear(d.row, d.column);
    }
    return after;
}

// Spreads from mirror to mirror; other neighbours are painted but do not pass the colour on. Does
// nothing unless `cell` holds a mirror.
void BoardSnapshot::Reflect(GridCell cell, BubbleColor color) {
    if (!Has(cell.row, cell.column) || At(cell.row, cell.column).type != BubbleType::Mirror) return;
    std::vector<GridCell> mirrors{cell};
    std::vector<GridCell> paint;
    std::vector<char> seen(cells_.size(), 0);
    seen[Index(cell.row, cell.column)] = 1;
    for (std::size_t i = 0; i < mirrors.size(); ++i) {
        paint.push_back(mirrors[i]);
        for (const GridCell n : Neighbours(mirrors[i])) {
            char& mark = seen[Index(n.row, n.column)];
            if (mark) continue;
            mark = 1;
            const Cell& other = At(n.row, n.column);
            if (BubbleKinds::IsTargetKind(other.type)) continue;
            if (other.type == BubbleType::Color && other.color == color) continue;
            if (other.type == BubbleType::Mirror)
                mirrors.push_back(n);
            else
                paint.push_back(n);
        }
    }
    // Only kind and colour change; the radius and the target flag stay as they were.
    for (const GridCell p : paint) {
        Cell& target = cells_[Index(p.row, p.column)];
        target.type = BubbleType::Color;
        target.color = color;
    }
}

int BoardSnapshot::Stranded() const {
    // A board that still scrolls down brings its hidden rows into sight; only the anchor row stays up.
    if (visibleRow_ > anchorRow_ + 1) return 0;
    // The mask keeps the index within the 16 slots; colours whose values differ by 16 would share
    // one.
    std::array<bool, 16> loadable{};
    for (int r = std::max(visibleRow_, anchorRow_); r < rows_; ++r)
        for (int c = 0; c < columns_ - (r & 1); ++c) {
            const Cell& cell = At(r, c);
            if (cell.occupied && BubbleKinds::IsColorKind(cell.type))
                loadable[static_cast<std::size_t>(cell.color) & 15] = true;
        }
    int stranded = 0;
    // After the early return at most the anchor row is left to count: with anchor row 4 and
    // visible row 5, row 4 alone is checked against the colours from row 5 down.
    for (int r = std::max(anchorRow_, 0); r < std::min(visibleRow_, rows_); ++r)
        for (int c = 0; c < columns_ - (r & 1); ++c) {
            const Cell& cell = At(r, c);
            if (cell.occupied && BubbleKinds::IsColorKind(cell.type) &&
                !loadable[static_cast<std::size_t>(cell.color) & 15])
                ++stranded;
        }
    return stranded;
}

}  // namespace hexpop
