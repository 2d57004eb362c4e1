#pragma once
// What the bubble matrix needs from the board controller, kept narrow so the matrix runs alone.
#include "board/BubbleMatrixGeometry.h"
#include "platform/Random.h"

namespace hexpop {

class BoardHost {
public:
    virtual ~BoardHost() = default;
    /// Scrolls the board up one step, with no completion action.
    virtual void MoveUp() = 0;
    virtual const BubbleMatrixGeometry& Geometry() const = 0;
    /// The player's level number (never the folded file number).
    virtual int PlayerLevel() const = 0;
    /// World y of the anchor line, the visible top edge of the board area.
    virtual float AnchorLineWorldY() const = 0;
    /// Whether any bubble of a board colour test kind is left on the board.
    virtual bool HasAnyColorBubble() const = 0;
    virtual Random& Rng() = 0;
};

}  // namespace hexpop
