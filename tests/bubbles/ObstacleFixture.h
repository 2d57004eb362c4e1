#pragma once
// Small boards for the obstacle kinds: a row of blue bubbles across the top with obstacles put into it,
// and shots fired straight up from below the board.
#include <vector>

#include "bubbles/SoundSceneFixture.h"

namespace hexpop::testing {

class ObstacleFixture : public SoundSceneFixture {
protected:
    /// Row 0 of blue bubbles; `special` replaces the bubbles at its cells in row 0 and adds the others.
    static std::vector<LevelTile> Row0(std::vector<LevelTile> special) {
        std::vector<LevelTile> tiles;
        for (int c = 0; c < 11; ++c) {
            LevelTile tile{0, c, BubbleType::Color, BubbleColor::Blue};
            for (const LevelTile& s : special)
                if (s.row == 0 && s.column == c) tile = s;
            tiles.push_back(tile);
        }
        for (const LevelTile& s : special)
            if (s.row != 0) tiles.push_back(s);
        return tiles;
    }

    /// A ball that rises just left of column 5's centre and lands in (1, 4), touching (0, 4) and (0, 5).
    BaseBubble* FireAt14(BubbleColor color = BubbleColor::Red) {
        return Fire(color, CellWorld(6, 5) + Vec3{-15, 0, 0});
    }
    /// A ball rising from below the board straight under the centre of `column` of `row`.
    BaseBubble* FireUnder(int row, int column, BubbleColor color = BubbleColor::Red) {
        const Vec3 cell = CellWorld(row, column);
        return Fire(color, {cell.x, CellWorld(8, 5).y, 0});
    }
    /// Runs until the ball has been dealt with (hung, popped, taken) and the board has settled.
    void Settle(BaseBubble* ball) {
        ASSERT_TRUE(engine.runUntil([&] { return !ball->IsMoving; }, 2.0));
        engine.runFor(1.0);
        ASSERT_TRUE(engine.runUntil([&] { return board->_counter == 0; }, 3.0));
    }
    /// How many bubbles of `kind` hang in the board.
    int CountOf(BubbleType kind) const {
        int n = 0;
        for (const BaseBubble* b : board->bubblesList)
            if (b->GetDataType() == kind) ++n;
        return n;
    }
};

}  // namespace hexpop::testing
