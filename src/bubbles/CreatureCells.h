#pragma once
// What the two multi-cell creatures share: their cells around the top cell T (the anchor's upper-right
// neighbour), the resting place of their picture, bursting all their cells at once and falling as one
// picture.
#include <functional>
#include <string>

#include "board/BubbleType.h"
#include "board/ListExtension.h"
#include "platform/Math.h"

namespace hexpop {

class BaseBubble;
class FallingBall;
class SpriteNode;

namespace CreatureCells {

/// The anchor's upper-right neighbour: (r - 1, c) on an even row, (r - 1, c + 1) on an odd one.
Vec2 TopCell(Vec2 anchor);

/// Lists the creature's support cells: every `supportKind` bubble around T, and for the 3-cell form
/// (anything but five of them) also the bubbles at the anchor's right and at T. `own` is offered each
/// listed bubble. In the 7-cell form the bubble at T is destroyed. True for the 7-cell form.
bool Gather(BaseBubble& creature, BubbleType supportKind, BubbleList& supports,
            const std::function<void(BaseBubble&)>& own);

/// The picture's resting offset from the anchor: centred on T for 7 cells, on the triangle's box for 3.
Vec3 PictureOffset(bool sevenCells);

/// The burst effect at each cell of a creature that goes.
inline constexpr const char* kCellBurst = "effect_bubble_blank";

/// Bursts the whole creature: a cell burst at every support, each support that `mine` still owns goes
/// without checks, then the creature (exploding); then the connections are checked at all those cells.
void DestroyAll(BaseBubble& creature, const BubbleList& supports,
                const std::function<bool(const BaseBubble&)>& mine);

/// The cells that `mine` still owns leave with their creature (a creature destroyed cell by cell, as by a
/// blast that reaches only part of it, takes the rest of its body along); the connections are then
/// checked at their cells.
void ReleaseCells(const BubbleList& supports, const std::function<bool(const BaseBubble&)>& mine);

/// Shows the creature's whole picture on the falling ball that stands for it, untinted.
void ShowOnFallingBall(FallingBall& ball, const SpriteNode& picture);

}  // namespace CreatureCells
}  // namespace hexpop
