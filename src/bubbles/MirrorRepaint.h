#pragma once
// The repaint a mirror sets off, run on the board controller so it outlives the mirror it replaces.
#include <vector>

#include "board/BubbleColor.h"
#include "platform/Math.h"

namespace hexpop {

class BubbleController;

/// Holds the cannon, then replaces the bubble of each cell in turn with a `bbColor` bubble fading in,
/// 0.13 s apart with the mirror sound, and lets the cannon go again.
void ReplaceListBubble(BubbleController& board, std::vector<Vec2> listPos, BubbleColor bbColor);

}  // namespace hexpop
