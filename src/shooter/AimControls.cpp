/*
 * Turns control events into cannon calls. Turn only stores its amount, which update applies every
 * frame, while Fire and Swap act at once if a game is running.
 */
#include "shooter/AimControls.h"

#include <cmath>
#include <numbers>

#include "shooter/CannonController.h"
#include "shooter/CannonLinks.h"

namespace hexpop {

bool AimControls::HandleInput(const InputEvent& event) {
    if (event.type != InputType::Control) return false;
    CannonController* cannon = CannonController::Instance;
    switch (event.control) {
        case PlayControl::Turn:
            // Kept until the next Turn event, so an amount of 0 is what stops the cannon.
            turn_ = event.amount;
            return true;
        case PlayControl::Fire: {
            if (!cannon || !cannon::IsGameRunning()) return true;
            // The aim angle is 0 straight up and grows to the left.
            const float radians = cannon->Angle * std::numbers::pi_v<float> / 180;
            // At Angle 30 the target lies 0.5 to the left and about 0.87 up.
            const Vec3 from = cannon->position();
            cannon->Shoot(
                {from.x - std::sin(radians) * kAimReach, from.y + std::cos(radians) * kAimReach, 0});
            return true;
        }
        case PlayControl::Swap:
            if (cannon && cannon::IsGameRunning()) cannon->clickSwitchBall();
            return true;
        default:
            return false;
    }
}

void AimControls::update(float dt) {
    CannonController* cannon = CannonController::Instance;
    if (turn_ == 0 || !cannon || !cannon::IsGameRunning()) return;
    // Half a turn for 0.1 s adds 0.5 * 90 * 0.1 = 4.5 degrees.
    cannon->Rotate(cannon->Angle + turn_ * kTurnSpeed * dt);
}

}  // namespace hexpop
