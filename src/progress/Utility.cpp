/*
 * Computes the aiming angle from the arctangent of dx over dy, treating level targets separately
 * to avoid dividing by zero.
 */
#include "progress/Utility.h"

#include <cmath>

namespace hexpop::Utility {

float GetAngleBetweenPos(Vec2 from, Vec2 to) {
    constexpr float degreesPerRadian = 57.29578f;
    float dx = to.x - from.x;
    float dy = to.y - from.y;
    if (dy > 0) return -std::atan(dx / dy) * degreesPerRadian;
    // With dx = 1 and dy = -1 this gives -180 + 45 = -135.
    if (dy < 0) return (dx > 0 ? -180.f : 180.f) - std::atan(dx / dy) * degreesPerRadian;
    if (dx > 0) return -90;
    if (dx < 0) return 90;
    return 0;
}

}  // namespace hexpop::Utility
