#pragma once
// Small timed motions for UI parts on the engine's tweens: fades, moves, scales, tints and sizes.
// A motion belongs to an owner (the widget that runs it, whose parts it moves) and dies with it,
// so a part the widget switches off still finishes its fade. Without an engine, or with an
// inactive owner, a motion lands on its end at once.
#include <functional>

#include "platform/Node.h"
#include "platform/tween/TweenHandle.h"

namespace hexpop {

class UiElement;

struct UiMotion {
    float seconds = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
};

using UiDone = std::function<void()>;

/// Calls `step` with the eased progress (0 … 1] once a frame over the motion, after its delay;
/// `begin` runs when the delay is over (to read start values), `done` after the last step.
TweenHandle animate(Node& owner, UiMotion motion, std::function<void(float)> step,
                    std::function<void()> begin = {}, UiDone done = {});

/// Runs `fn` after `seconds`, on the owner's routines.
TweenHandle after(Node& owner, float seconds, UiDone fn);

// The start value of each of these is read when the motion's delay ends.
TweenHandle fadeTo(Node& owner, Node& target, float alpha, UiMotion motion, UiDone done = {});
TweenHandle tintTo(Node& owner, Node& target, Color color, UiMotion motion, UiDone done = {});
TweenHandle moveLocalYTo(Node& owner, Node& target, float y, UiMotion motion, UiDone done = {});
TweenHandle moveLocalYBy(Node& owner, Node& target, float dy, UiMotion motion, UiDone done = {});
TweenHandle moveLocalTo(Node& owner, Node& target, Vec2 position, UiMotion motion, UiDone done = {});
TweenHandle scaleTo(Node& owner, Node& target, Vec2 scale, UiMotion motion, UiDone done = {});
TweenHandle sizeBy(Node& owner, UiElement& target, Vec2 delta, UiMotion motion, UiDone done = {});

}  // namespace hexpop
