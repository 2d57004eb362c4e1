#pragma once
// Aiming without a pointer: the keyboard's and a gamepad's controls turn the cannon at a speed while
// they are held, fire the loaded ball along the aim and swap the balls. The pad of the touch screen
// and these controls aim the same cannon, so either may be used at any moment.
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/render/InputEvent.h"

namespace hexpop {

class AimControls : public Node {
public:
    /// A turn at full speed, in degrees per second (the controls' Turn amount is a share of it).
    static constexpr float kTurnSpeed = 90;
    /// How far ahead of the cannon the aim point of a fired ball lies, in world units (a view is
    /// about 1.1 wide); any point along the aim gives the same shot.
    static constexpr float kAimReach = 1;

    AimControls() : Node("AimControls") {}

    /// Takes a Turn, Fire or Swap control; false for anything else.
    bool HandleInput(const InputEvent& event);
    void update(float dt) override;

    float turnSpeed() const { return turn_ * kTurnSpeed; }

private:
    float turn_ = 0;
};

}  // namespace hexpop
