#pragma once
// Where the level nodes stand on the four map piece designs. One winding path runs through every
// piece: it swings across the map three times every fifty levels, so it meets itself at the edges
// between pieces and between cycles. The art of the pieces (assets/art/map_piece_N.svg, made by
// tools/map-art.py) draws its path through the same points.
#include <array>

#include "platform/Math.h"

namespace hexpop::MapPieceLayout {

inline constexpr float kPieceHeight = 1972;
inline constexpr float kPieceWidth = 720;
inline constexpr std::array<int, 4> kNodeCounts = {13, 13, 12, 12};

/// Node `k` (from 0) of design `design`, in the piece's own space (its centre at the origin).
Vec2 NodePosition(int design, int k);

}  // namespace hexpop::MapPieceLayout
