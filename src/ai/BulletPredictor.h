#pragma once
// What a special bullet does to a copy of the board: the pattern of cells it bursts or knocks loose
// from where it lands, then everything that pattern leaves without an anchor. The autoplayer weighs
// a bullet's aims with it as it weighs a colour ball's with BoardSnapshot::After.
#include <vector>

#include "ai/BoardSnapshot.h"
#include "ai/ShotPredictor.h"
#include "board/BubbleType.h"

namespace hexpop {

struct BulletOutcome {
    bool valid = false;    ///< the bullet reaches the board
    int struck = 0;        ///< bubbles its pattern takes
    int dropped = 0;       ///< bubbles left without an anchor that fall
    int targetsFreed = 0;  ///< target kinds among both
};

namespace BulletPredictor {

/// Whether `type` is one of the special bullets.
bool IsBullet(BubbleType type);
/// The board after one bullet of `type` ends its flight on `path`s (one path; three for the triple
/// bomb, all over the same board, as its balls fly together).
BoardSnapshot After(const BoardSnapshot& board, BubbleType type, const std::vector<ShotPath>& paths,
                    BulletOutcome& outcome);
/// Cells of the board within `range` steps of `cell`, occupied or not.
std::vector<GridCell> Within(const BoardSnapshot& board, GridCell cell, int range);

}  // namespace BulletPredictor
}  // namespace hexpop
