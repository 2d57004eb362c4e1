/*
 * Reads the two lessons through their Instance pointers, where null means none exists, and lets
 * the first lesson's tap point win when both have one.
 */
#include "screens/tutorials/Tutorial.h"

#include "screens/tutorials/Tuttorial4.h"
#include "screens/tutorials/Tuttorial5.h"

namespace hexpop::Tutorial {

bool Showing() {
    return (Tuttorial4::Instance && Tuttorial4::Instance->activeSelf()) ||
           (Tuttorial5::Instance && Tuttorial5::Instance->activeSelf());
}

std::optional<Vec2> TapPoint() {
    if (Tuttorial4::Instance)
        if (auto tap = Tuttorial4::Instance->tapPoint()) return tap;
    if (Tuttorial5::Instance) return Tuttorial5::Instance->tapPoint();
    return {};
}

}  // namespace hexpop::Tutorial
