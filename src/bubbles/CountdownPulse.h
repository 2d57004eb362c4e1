#pragma once
// The countdown bubbles' (cloud, mine) shared display: the number on the bubble and the pulse of its
// picture when it counts.
#include "platform/render/TextNode.h"
#include "platform/tween/TweenHandle.h"

namespace hexpop {

class BaseBubble;

namespace CountdownPulse {

/// The picture grows to 68 units (from the 60 of its cell) and back, three times, in 1.2 s; a pulse
/// still running is cut short first.
void Pulse(BaseBubble& bubble, TweenHandle& running);
/// Writes `value` on the label, if there is one.
void Show(TextNode* label, int value);

}  // namespace CountdownPulse
}  // namespace hexpop
