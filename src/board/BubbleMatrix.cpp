#include "board/BubbleMatrix.h"

#include <algorithm>
#include <cassert>

#include "board/BubbleKinds.h"
#include "board/BubbleMatrixControllerHelper.h"
#include "bubbles/BaseBubble.h"

namespace hexpop {
namespace {

const std::string kNoKey;

int RowOf(Vec2 cell) {
    return static_cast<int>(cell.x);
}
int ColumnOf(Vec2 cell) {
    return static_cast<int>(cell.y);
}

bool JoinsCluster(const BaseBubble& b, BubbleColor color) {
    return (BubbleKinds::IsColorKind(b.data.Type) && b.data.Color == color) ||
           BubbleKinds::IsColorClusterWildcard(b.data.Type);
}

}  // namespace

void BubbleMatrix::CellMarks::Begin() {
    if (++epoch == 0) {
        std::fill(stamp.begin(), stamp.end(), 0);
        epoch = 1;
    }
}

BubbleMatrix::BubbleMatrix(int /*rows*/, int columns, BoardHost& host)
    : columns_(columns),
      host_(host),
      cells_(static_cast<std::size_t>(rowLimit * columns), nullptr),
      positionKeys_(static_cast<std::size_t>(rowLimit * columns)) {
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

void BubbleMatrix::Insert(BaseBubble* bubble, int row, int column, bool affectRow, bool init) {
    assert(bubble && row >= 0 && row < rowLimit && column >= 0 && column < columns_);
    if (affectRow) {
        if (row > AnchorRow) {
            bubble->IsAnchor = false;
        } else {
            if (row < AnchorRow) {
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
            if (row + AnchorRow + 1 > host_.Geometry().RowsOnScreen && !init) host_.MoveUp();
        }
    }
    bubble->SetMatrixPosition(row, column);
    std::size_t index = Index(row, column);
    if (positionKeys_[index].empty()) positionKeys_[index] = GetPositionKey(row, column);
    cells_[index] = bubble;
}

bool BubbleMatrix::Remove(Vec2 cell) {
    const int row = RowOf(cell), column = ColumnOf(cell);
    if (GetKey(row, column).empty()) return false;
    std::size_t index = Index(row, column);
    if (row == AnchorRow) ListExtension::Remove(anchoredBubbles_, cells_[index]);
    cells_[index] = nullptr;
    if (row == FarthestRow && IsRowEmpty(row)) {
        FarthestRow = row - 1;
        while (IsRowEmpty(FarthestRow) && FarthestRow > AnchorRow)
            --FarthestRow;
    }
    return true;
}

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

int BubbleMatrix::IndexOf(const BaseBubble* bubble) const {
    const int row = RowOf(bubble->data.MatrixPosition), column = ColumnOf(bubble->data.MatrixPosition);
    if (row < 0 || row >= rowLimit || column < 0 || column >= columns_) return -1;
    return static_cast<int>(Index(row, column));
}

int BubbleMatrix::NeighborsInto(int row, int column, Neighbors& out) const {
    int count = 0;
    for (const AdjacenceStep& step : BubbleMatrixControllerHelper::PatternForRow(row)) {
        const int c = column + step.column;
        if (c < 0 || c > columns_ - 1) continue;
        if (BaseBubble* b = GetBubble(row + step.row, c)) out[static_cast<std::size_t>(count++)] = b;
    }
    return count;
}

BubbleList BubbleMatrix::GetNeighborsSelective(Vec2 cell) const {
    Neighbors around;
    int count = NeighborsInto(RowOf(cell), ColumnOf(cell), around);
    return BubbleList(around.begin(), around.begin() + count);
}

template <typename Visit>
void BubbleMatrix::ForEachHexagonCell(int row, int column, int range, Visit&& visit) {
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
// call stack.
void BubbleMatrix::OpenClusterFrame(const BaseBubble* bubble, BubbleColor color, BubbleList& visited,
                                    BubbleList& result) const {
    ClusterFrame frame{};
    Neighbors around;
    const int count =
        NeighborsInto(RowOf(bubble->data.MatrixPosition), ColumnOf(bubble->data.MatrixPosition), around);
    for (int i = 0; i < count; ++i) {
        BaseBubble* n = around[static_cast<std::size_t>(i)];
        if (JoinsCluster(*n, color) && !visited_.Has(IndexOf(n)))
            frame.candidates[static_cast<std::size_t>(frame.count++)] = n;
    }
    visited_.Set(IndexOf(bubble));
    visited.push_back(const_cast<BaseBubble*>(bubble));
    result.push_back(const_cast<BaseBubble*>(bubble));
    clusterStack_.push_back(frame);
}

BubbleList BubbleMatrix::ColorClusterRecursive(const BaseBubble* bubble, BubbleList& visited,
                                               BubbleColor color) const {
    BubbleList result;
    if (!bubble) return result;
    visited_.Begin();
    for (const BaseBubble* v : visited)
        if (v) visited_.Set(IndexOf(v));
    clusterStack_.clear();
    OpenClusterFrame(bubble, color, visited, result);
    while (!clusterStack_.empty()) {
        ClusterFrame& top = clusterStack_.back();
        if (top.next == top.count) {
            clusterStack_.pop_back();
            continue;
        }
        BaseBubble* candidate = top.candidates[static_cast<std::size_t>(top.next++)];
        if (visited_.Has(IndexOf(candidate))) continue;
        OpenClusterFrame(candidate, color, visited, result);
    }
    return result;
}

BubbleList BubbleMatrix::GetColorCluster(const BaseBubble* bubble) const {
    if (!bubble) return {};
    searchScratch_.clear();
    return ColorClusterRecursive(bubble, searchScratch_, bubble->data.Color);
}

bool BubbleMatrix::SearchMeetsAnchor(const BaseBubble* from, BubbleList& visited) const {
    visited_.Begin();
    for (const BaseBubble* v : visited)
        if (v) visited_.Set(IndexOf(v));
    const std::size_t frontierStart = visited.size();
    Neighbors around;
    auto expand = [&](const BaseBubble* b) {
        const int count =
            NeighborsInto(RowOf(b->data.MatrixPosition), ColumnOf(b->data.MatrixPosition), around);
        for (int i = 0; i < count; ++i) {
            BaseBubble* s = around[static_cast<std::size_t>(i)];
            if (s->IsAnchor) return true;
            const int index = IndexOf(s);
            if (!visited_.Has(index)) {
                visited_.Set(index);
                visited.push_back(s);
            }
        }
        return false;
    };
    if (expand(from)) return true;
    // The frontier is what this search appended; it grows while it is walked.
    for (std::size_t i = frontierStart; i < visited.size(); ++i)
        if (expand(visited[i])) return true;
    return false;
}

void BubbleMatrix::FindAnchorPathFromBubble(const BaseBubble* bubble, BubbleList& visited) const {
    if (bubble && SearchMeetsAnchor(bubble, visited)) visited.clear();
}

BubbleList BubbleMatrix::GetIsolatedBubbles(Vec2 cell) const {
    BubbleList result;
    seen_.Begin();
    connected_.Begin();
    Neighbors around;
    const int count = NeighborsInto(RowOf(cell), ColumnOf(cell), around);
    for (int i = 0; i < count; ++i) {
        BaseBubble* n = around[static_cast<std::size_t>(i)];
        const int index = IndexOf(n);
        // A bubble reached by a search that met an anchor is connected; searching again from it would
        // meet an anchor too.
        if (n->IsAnchor || seen_.Has(index) || connected_.Has(index)) continue;
        searchScratch_.assign(1, n);
        if (SearchMeetsAnchor(n, searchScratch_)) {
            for (const BaseBubble* v : searchScratch_)
                connected_.Set(IndexOf(v));
            continue;
        }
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
    return worldY_.WorldY(bubble) > lineY;
}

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
    nearestColor = GetNearestColorSingle(diff);
    const int lim = host_.PlayerLevel() <= 200 ? 5 : host_.Geometry().RowsOnScreen;
    const int stop = nearestColorRow < lim + AnchorRow - 1 ? AnchorRow - 1 : nearestColorRow - lim;
    const float anchorLine = host_.AnchorLineWorldY();
    Neighbors around;
    for (int row = nearestColorRow; row > stop; --row) {
        for (int column = 0; column < columns_; ++column) {
            BaseBubble* b = GetBubble(row, column);
            if (!b || !BubbleKinds::IsColorKind(b->data.Type) || b->data.Color == diff ||
                IsAbove(*b, anchorLine))
                continue;
            const int count =
                NeighborsInto(RowOf(b->data.MatrixPosition), ColumnOf(b->data.MatrixPosition), around);
            for (int i = 0; i < count; ++i) {
                if (around[static_cast<std::size_t>(i)]->data.Color == b->data.Color) {
                    nearestColor = b->data.Color;
                    return nearestColor;
                }
            }
        }
    }
    return nearestColor != BubbleColor::None ? nearestColor : diff;
}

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
