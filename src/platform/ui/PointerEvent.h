#pragma once
// What a UI element is told about a pointer, in the coordinates of its canvas (design units, y up).
#include "platform/Math.h"

namespace hexpop {

struct PointerEvent {
    int pointer = 0;  ///< 0 for the mouse, 1 for the touch
    Vec2 position;
    Vec2 pressPosition;  ///< where the pointer went down
    Vec2 delta;          ///< since this pointer's previous event
};

}  // namespace hexpop
