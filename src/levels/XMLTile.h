#pragma once
// One occupied cell of a level document: the bubble kind and colour as their stored integers.

namespace hexpop {

struct XMLTile {
    int ID = 0;     ///< the bubble kind's stored value
    int Color = 0;  ///< the bubble colour's stored value; only colour kinds read it
    int X = 0;      ///< row, 0 at the top
    int Y = 0;      ///< column

    bool operator==(const XMLTile&) const = default;
};

}  // namespace hexpop
