#pragma once
// A free cell offered to the cannon's colour choice, found next to a colour bubble.
#include "board/BubbleColor.h"
#include "board/BubbleMatrixGeometry.h"
#include "platform/Math.h"

namespace hexpop {

struct NullConnectBall {
    NullConnectBall(int row, int col, BubbleColor color, int rowBubbleConnect, int colBubbleConnect,
                    const BubbleMatrixGeometry& geometry);

    int row;
    int col;
    Vec3 pos;  ///< centre of the cell
    BubbleColor color;
    int rowBubbleConnect;  ///< the colour bubble next to which it was found
    int colBubbleConnect;

    /// 1 when this cell is as high as or higher than the other, else -1: sorting puts the lowest first.
    int CompareTo(const NullConnectBall& other) const { return pos.y >= other.pos.y ? 1 : -1; }
    bool operator<(const NullConnectBall& other) const { return pos.y < other.pos.y; }
};

}  // namespace hexpop
