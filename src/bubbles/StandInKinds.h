#pragma once
// The kinds that still behave as plain bubbles: creatures. When a kind is built it gets
// its own file and leaves this list.
#include "bubbles/PlainBubble.h"

namespace hexpop {

// Targets and multi-cell creatures.
using BubbleJellyDino = PlainBubble<BubbleType::JellyDino>;
using BubbleJellySupport = PlainBubble<BubbleType::JellyDinoSupport>;
using BubblePlastic = PlainBubble<BubbleType::Plastic>;
using BubblePlasticSupport = PlainBubble<BubbleType::PlasticSupport>;
using BubbleFairy = PlainBubble<BubbleType::Fairy>;

}  // namespace hexpop
