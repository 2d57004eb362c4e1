#pragma once
// The record every bubble entity owns: its cell, colour and kind.
#include "board/BaseEntityData.h"
#include "board/BubbleColor.h"
#include "board/BubbleType.h"
#include "platform/Math.h"

namespace hexpop {

/// The cell of an entity that has not been placed yet.
inline constexpr Vec2 kUnplacedCell{-1000, -1000};

struct BaseBubbleData : BaseEntityData {
    Vec2 MatrixPosition = kUnplacedCell;  ///< x = row, y = column
    BubbleColor Color = BubbleColor::None;
    BubbleType Type{};

    /// Same cell and kind; the colour takes no part.
    bool operator==(const BaseBubbleData& other) const {
        return MatrixPosition.x == other.MatrixPosition.x && MatrixPosition.y == other.MatrixPosition.y &&
               Type == other.Type;
    }
};

}  // namespace hexpop
