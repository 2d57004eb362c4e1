// Board queries on a full 200-row board, each beside a plain breadth-first search over the same
// cells in a flat array, so one run shows how far each query is from the bare traversal.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "board/BoardHost.h"
#include "board/BubbleMatrix.h"
#include "board/BubbleMatrixControllerHelper.h"
#include "bubbles/BaseBubble.h"

namespace hexpop {
namespace {

constexpr int kRows = BubbleMatrix::rowLimit;
constexpr int kColumns = 12;

// Stands in for the scene with fixed answers, so a board can be built and queried without a
// cannon, camera or controller.
class BenchHost : public BoardHost {
public:
    BenchHost() {
        geometry.Rows = kRows;
        geometry.RowsOnScreen = 12;
        geometry.Columns = kColumns;
        geometry.CellSize = 60;
        geometry.AnchorPoint = 1100;
    }
    void MoveUp() override {}
    const BubbleMatrixGeometry& Geometry() const override { return geometry; }
    int PlayerLevel() const override { return 1; }
    float AnchorLineWorldY() const override { return 1e9f; }
    bool HasAnyColorBubble() const override { return true; }
    Random& Rng() override { return random; }

    BubbleMatrixGeometry geometry;
    Random random{1};
};

/// A full board of one colour (colourCount 1) or of several, under one container node.
struct FullBoard {
    explicit FullBoard(int colourCount) : matrix(kRows, kColumns, host) {
        // The seed is fixed, so two boards with the same colourCount hold the same colours and a
        // query and its plain counterpart search equal cells.
        Random random(99);
        // Odd rows are one cell shorter, 11 against 12, so 200 rows hold 100 * 12 + 100 * 11 =
        // 2300 bubbles.
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns - row % 2; ++column) {
                BaseBubble* b = container.createChild<BaseBubble>();
                BaseBubbleData d;
                d.Type = BubbleType::Color;
                // Colours start at 1 because PlainBfs keeps 0 for an empty cell. The upper bound
                // is exclusive: colourCount 1 gives colour 1 alone, the value BM_PlainBfsCluster
                // searches for.
                d.Color = static_cast<BubbleColor>(random.range(1, colourCount + 1));
                b->SetUpData(d, false);
                // A cell held in a Vec2 has its row in x and its column in y, here and in the
                // calls to Remove and GetIsolatedBubbles.
                Vec2 cell{static_cast<float>(row), static_cast<float>(column)};
                b->setLocalPosition(BubbleMatrixControllerHelper::PositionForCell(cell, host.geometry));
                matrix.Insert(b, row, column, true, true);
            }
    }
    // Members are built in the order of declaration, and the constructor of matrix takes host, so
    // host has to stay above it.
    BenchHost host;
    Node container{"Bubbles"};
    BubbleMatrix matrix;
};

/// The bare traversal: breadth first over the hex neighbours of a flat array of cell values.
class PlainBfs {
public:
    // The colours are copied once, so later changes to the matrix are not seen here: a benchmark
    // that needs a bubble gone removes it before building this. seen_ takes its size from value_,
    // which must therefore be declared first.
    explicit PlainBfs(const BubbleMatrix& m) : value_(kRows * kColumns, 0), seen_(value_.size()) {
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                if (const BaseBubble* b = m.GetBubble(row, column))
                    value_[row * kColumns + column] = static_cast<std::uint8_t>(b->data.Color);
    }
    /// Cells reached from `starts` through cells whose value is `wanted` (any non-zero when 0).
    std::size_t Run(const std::vector<std::pair<int, int>>& starts, std::uint8_t wanted) {
        // Both buffers keep their memory between runs, so repeated runs over the same cells do not
        // pay for allocation again.
        std::fill(seen_.begin(), seen_.end(), 0);
        queue_.clear();
        for (auto s : starts)
            Visit(s.first, s.second, wanted);
        for (std::size_t head = 0; head < queue_.size(); ++head) {
            // The pair is copied, not bound by reference, and the loop goes by index, because
            // Visit may grow queue_ and move its elements.
            auto [row, column] = queue_[head];
            for (const AdjacenceStep& step : BubbleMatrixControllerHelper::PatternForRow(row))
                Visit(row + step.row, column + step.column, wanted);
        }
        // Nothing is taken out of the queue, so its final length is the number of cells reached,
        // the starts included.
        return queue_.size();
    }

private:
    void Visit(int row, int column, std::uint8_t wanted) {
        // Column bounds must be checked before the index is formed: column 12 of row 3 would give
        // 3 * 12 + 12 = 48, which is row 4, column 0.
        if (row < 0 || row >= kRows || column < 0 || column >= kColumns - (row & 1)) return;
        int index = row * kColumns + column;
        std::uint8_t v = value_[index];
        if (v == 0 || (wanted != 0 && v != wanted) || seen_[index]) return;
        // A cell is marked when it is queued, not when it is read, so one with several reached
        // neighbours is still queued and counted once.
        seen_[index] = 1;
        queue_.emplace_back(row, column);
    }
    std::vector<std::uint8_t> value_;
    std::vector<std::uint8_t> seen_;
    std::vector<std::pair<int, int>> queue_;
};

void BM_ColorCluster(benchmark::State& state) {
    FullBoard board(1);
    const BaseBubble* start = board.matrix.GetBubble(kRows - 2, 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(board.matrix.GetColorCluster(start).size());
    // The count for the report comes from one more call after the loop, outside the measured time.
    state.counters["bubbles"] = static_cast<double>(board.matrix.GetColorCluster(start).size());
}

void BM_PlainBfsCluster(benchmark::State& state) {
    FullBoard board(1);
    PlainBfs bfs(board.matrix);
    for (auto _ : state)
        benchmark::DoNotOptimize(bfs.Run({{kRows - 2, 5}}, 1));
    state.counters["bubbles"] = static_cast<double>(bfs.Run({{kRows - 2, 5}}, 1));
}

/// Row 1 emptied but for one bubble; removing it cuts every row below loose.
struct HangingBoard : FullBoard {
    // The base has already filled the board. Row 1 is odd and has columns 0 to 10, of which 5
    // alone stays, so rows 2 to 199, with 99 * 12 + 99 * 11 = 2277 bubbles, hang from it.
    HangingBoard() : FullBoard(3) {
        for (int column = 0; column < kColumns - 1; ++column)
            if (column != 5) matrix.Remove(Vec2{1, static_cast<float>(column)});
        keystone = matrix.GetBubble(1, 5);
    }
    // The node is a child of container, so the pointer can be put back into the matrix after
    // Remove.
    BaseBubble* keystone;
};

void BM_IsolatedAfterCut(benchmark::State& state) {
    HangingBoard board;
    std::size_t loose = 0;
    for (auto _ : state) {
        // The query needs the cut made, and the insert below restores the board so that each
        // iteration starts alike. Both edits are part of the measured time.
        board.matrix.Remove(board.keystone);
        loose = board.matrix.GetIsolatedBubbles({1, 5}).size();
        board.matrix.Insert(board.keystone, 1, 5, false, false);
    }
    state.counters["bubbles"] = static_cast<double>(loose);
}

void BM_PlainBfsIsolatedAfterCut(benchmark::State& state) {
    HangingBoard board;
    // One cut before the copy is enough, since Run leaves the cell values alone. The search starts
    // from (2, 5) and (2, 6), the two cells under the removed bubble.
    board.matrix.Remove(board.keystone);
    PlainBfs bfs(board.matrix);
    std::size_t reached = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(reached = bfs.Run({{2, 5}, {2, 6}}, 0));
    state.counters["bubbles"] = static_cast<double>(reached);
}

/// The bottom bubble removed from a full board: the search climbs the whole board to the anchor row.
void BM_IsolatedStillConnected(benchmark::State& state) {
    FullBoard board(3);
    BaseBubble* bottom = board.matrix.GetBubble(kRows - 1, 5);
    for (auto _ : state) {
        board.matrix.Remove(bottom);
        benchmark::DoNotOptimize(board.matrix.GetIsolatedBubbles({kRows - 1, 5}).size());
        board.matrix.Insert(bottom, kRows - 1, 5, false, false);
    }
}

void BM_PlainBfsStillConnected(benchmark::State& state) {
    FullBoard board(3);
    board.matrix.Remove(Vec2{kRows - 1, 5});
    // This search has no row at which to stop, so it visits all 2299 bubbles that are left.
    PlainBfs bfs(board.matrix);
    for (auto _ : state)
        benchmark::DoNotOptimize(bfs.Run({{kRows - 2, 5}}, 0));
}

void BM_FreeCells(benchmark::State& state) {
    FullBoard board(6);
    for (auto _ : state)
        benchmark::DoNotOptimize(board.matrix.getAllPosNullAndConnectWithBubble(1e9f).size());
    state.counters["cells"] =
        static_cast<double>(board.matrix.getAllPosNullAndConnectWithBubble(1e9f).size());
}

void BM_PlainBfsWholeBoard(benchmark::State& state) {
    FullBoard board(6);
    PlainBfs bfs(board.matrix);
    // With 0 as the wanted value colours are ignored, and the search from the corner covers all
    // 2300 bubbles.
    for (auto _ : state)
        benchmark::DoNotOptimize(bfs.Run({{0, 0}}, 0));
    state.counters["bubbles"] = static_cast<double>(bfs.Run({{0, 0}}, 0));
}

BENCHMARK(BM_ColorCluster);
BENCHMARK(BM_PlainBfsCluster);
BENCHMARK(BM_IsolatedAfterCut);
BENCHMARK(BM_PlainBfsIsolatedAfterCut);
BENCHMARK(BM_IsolatedStillConnected);
BENCHMARK(BM_PlainBfsStillConnected);
BENCHMARK(BM_FreeCells);
BENCHMARK(BM_PlainBfsWholeBoard);

}  // namespace
}  // namespace hexpop
