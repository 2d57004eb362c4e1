#pragma once
// The switch control: a tap on the cannon or on the character beside it swaps the loaded ball with
// the next one. It covers the strip below the aiming pad, so an aim and a swap never share a press.
#include "platform/Math.h"
#include "platform/render/InputEvent.h"

namespace hexpop {

class SwitchControl {
public:
    /// Takes the events of a press that starts on the control; true when it used the event.
    bool HandleInput(const InputEvent& event);

    /// Where a tap swaps, in design units: around the cannon and the character.
    static bool Contains(Vec2 design);

private:
    bool pressed_ = false;
};

}  // namespace hexpop
