#pragma once
// Small timed motions for UI parts, run as routines on the engine's clock: fades, moves, scales,
// tints and sizes with the few eases the widgets use. A motion belongs to an owner (the widget that
// runs it, whose parts it moves) and stops with it. Without an engine, or with an inactive owner,
// a motion lands on its end at once.
#include <functional>

#include "platform/Node.h"
#include "platform/Scheduler.h"

namespace hexpop {

class UiElement;

enum class UiEase { Linear, QuadIn, QuadOut, BackIn, BackOut };

float applyEase(UiEase ease, float t);

struct UiMotion {
    float seconds = 0;
    float delay = 0;
    UiEase ease = UiEase::Linear;
};

using UiDone = std::function<void()>;

/// Calls `step` with the eased progress (0 … 1] once a frame over the motion, after its delay;
/// `begin` runs when the delay is over (to read start values), `done` after the last step.
RoutineHandle animate(Node& owner, UiMotion motion, std::function<void(float)> step,
                      std::function<void()> begin = {}, UiDone done = {});

/// Runs `fn` after `seconds`, on the owner's routines.
RoutineHandle after(Node& owner, float seconds, UiDone fn);

// The start value of each of these is read when the motion's delay ends.
RoutineHandle fadeTo(Node& owner, Node& target, float alpha, UiMotion motion, UiDone done = {});
RoutineHandle tintTo(Node& owner, Node& target, Color color, UiMotion motion, UiDone done = {});
RoutineHandle moveLocalYTo(Node& owner, Node& target, float y, UiMotion motion, UiDone done = {});
RoutineHandle moveLocalYBy(Node& owner, Node& target, float dy, UiMotion motion, UiDone done = {});
RoutineHandle moveLocalTo(Node& owner, Node& target, Vec2 position, UiMotion motion, UiDone done = {});
RoutineHandle scaleTo(Node& owner, Node& target, Vec2 scale, UiMotion motion, UiDone done = {});
RoutineHandle sizeBy(Node& owner, UiElement& target, Vec2 delta, UiMotion motion, UiDone done = {});

}  // namespace hexpop
