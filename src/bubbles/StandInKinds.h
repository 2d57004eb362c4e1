#pragma once
// The kinds that still behave as plain bubbles: creatures. When a kind is built it gets
// its own file and leaves this list.
#include "bubbles/PlainBubble.h"

namespace hexpop {

// Targets and multi-cell creatures.
using BubbleFairy = PlainBubble<BubbleType::Fairy>;

}  // namespace hexpop
