#pragma once
// A bubble matrix on a fake board controller, with bubbles placed at their cells' centres under one
// container node.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "board/BoardHost.h"
#include "board/BubbleMatrix.h"
#include "board/BubbleMatrixControllerHelper.h"
#include "bubbles/BaseBubble.h"

namespace hexpop {
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace hexpop

namespace hexpop::testing {

class FakeBoardHost : public BoardHost {
public:
    void MoveUp() override { ++moveUps; }
    const BubbleMatrixGeometry& Geometry() const override { return geometry; }
    int PlayerLevel() const override { return level; }
    float AnchorLineWorldY() const override { return anchorLineY; }
    bool HasAnyColorBubble() const override { return anyColorBubble; }
    Random& Rng() override { return random; }

    BubbleMatrixGeometry geometry;
    int level = 1;
    float anchorLineY = 1e9f;
    bool anyColorBubble = true;
    Random random{7};
    int moveUps = 0;
};

inline BubbleMatrixGeometry TestGeometry(int columns = 11) {
    BubbleMatrixGeometry g;
    g.Rows = 20;
    g.RowsOnScreen = 10;
    g.Columns = columns;
    g.CellSize = 60;
    g.CellOffsetY = 7;
    g.AnchorPoint = 500;
    return g;
}

class BoardFixture : public ::testing::Test {
protected:
    explicit BoardFixture(int columns = 11) {
        host.geometry = TestGeometry(columns);
        matrix = std::make_unique<BubbleMatrix>(host.geometry.Rows, columns, host);
    }

    /// A bubble of that kind and colour at its cell's centre, not yet in the matrix.
    BaseBubble* Make(int row, int column, BubbleType type = BubbleType::Color,
                     BubbleColor color = BubbleColor::Red) {
        BaseBubble* b = board.createChild<BaseBubble>();
        BaseBubbleData d;
        d.Type = type;
        d.Color = color;
        b->SetUpData(d, false);
        Vec2 cell{static_cast<float>(row), static_cast<float>(column)};
        b->setLocalPosition(BubbleMatrixControllerHelper::PositionForCell(cell, host.geometry));
        b->SetUpPos(cell);
        return b;
    }
    /// A bubble hung in the matrix as the level set-up does it.
    BaseBubble* Put(int row, int column, BubbleType type = BubbleType::Color,
                    BubbleColor color = BubbleColor::Red) {
        BaseBubble* b = Make(row, column, type, color);
        matrix->Insert(b, row, column, true, true);
        return b;
    }
    static std::vector<Vec2> Cells(const BubbleList& list) {
        std::vector<Vec2> cells;
        for (const BaseBubble* b : list)
            cells.push_back(b->data.MatrixPosition);
        return cells;
    }

    Node board{"Bubbles"};
    FakeBoardHost host;
    std::unique_ptr<BubbleMatrix> matrix;
};

}  // namespace hexpop::testing
