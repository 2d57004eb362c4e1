/*
 * Turns a press and a release inside one rectangle into a ball swap; pressed_ ties the two events
 * together.
 */
#include "shooter/SwitchControl.h"

#include "shooter/CannonController.h"
#include "shooter/TouchPad.h"

namespace hexpop {

bool SwitchControl::Contains(Vec2 design) {
    // The top edge is exclusive: y = 300 already belongs to the pad.
    return design.x >= 230 && design.x <= 600 && design.y >= 100 && design.y < TouchPad::kBottom;
}

bool SwitchControl::HandleInput(const InputEvent& event) {
    switch (event.type) {
        case InputType::PointerDown:
            pressed_ = Contains(event.design);
            return pressed_;
        case InputType::PointerMove:
            return pressed_;
        case InputType::PointerUp:
            if (!pressed_) return false;
            pressed_ = false;
            // Sliding off before lifting skips the swap, but the release still counts as used.
            if (Contains(event.design) && CannonController::Instance)
                CannonController::Instance->clickSwitchBall();
            return true;
        default:
            return false;
    }
}

}  // namespace hexpop
