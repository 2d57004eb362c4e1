#pragma once
// The bubble scene with its sound, and shots aimed straight up under a board cell.
#include "bubbles/SoundSceneFixture.h"

namespace hexpop::testing {

class PowerBubbleFixture : public SoundSceneFixture {
protected:
    /// A ball fired straight up from below the board, `dx` units right of the cell's centre.
    BaseBubble* ShootUnder(BubbleColor color, int row, int column, float dx = 0) {
        const Vec3 cell = CellWorld(row, column);
        return Fire(color, {cell.x + dx, CellWorld(8, 0).y, 0});
    }
    /// Whether a live bubble hangs in the cell.
    bool Hangs(int row, int column) const {
        BaseBubble* b = At(row, column);
        return b && b->IsHanging && !b->isKilled;
    }
    /// Runs until the board's effect count is back to 0.
    bool RunUntilSettled(double seconds) {
        return engine.runUntil([this] { return board->_counter == 0; }, seconds);
    }
};

}  // namespace hexpop::testing
