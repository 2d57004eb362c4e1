/*
 * Checks that the control claims a pointer from a press on the cannon until its release, wherever
 * it moves, and leaves alone one pressed elsewhere.
 */
#include "shooter/SwitchControl.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

InputEvent at(InputType type, Vec2 design) {
    InputEvent e;
    e.type = type;
    e.design = design;
    return e;
}

TEST(SwitchControl, ATapOnTheCannonIsItsOwnButAPressOnThePadIsNot) {
    SwitchControl control;
    EXPECT_TRUE(control.HandleInput(at(InputType::PointerDown, {420, 180})));
    EXPECT_TRUE(control.HandleInput(at(InputType::PointerMove, {430, 500})));
    EXPECT_TRUE(control.HandleInput(at(InputType::PointerUp, {430, 500})));

    EXPECT_FALSE(control.HandleInput(at(InputType::PointerDown, {360, 700})));
    // This point was accepted as a press above; without that press, a release here is refused.
    EXPECT_FALSE(control.HandleInput(at(InputType::PointerUp, {420, 180})));
}

}  // namespace
}  // namespace hexpop
