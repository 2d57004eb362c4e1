#pragma once
// The kinds that still behave as plain bubbles: obstacles and creatures. When a kind is built it gets
// its own file and leaves this list.
#include "bubbles/PlainBubble.h"

namespace hexpop {

// Obstacles.
using BubbleIce = PlainBubble<BubbleType::Ice>;
using BubbleBrick = PlainBubble<BubbleType::Brick>;
using BubbleGlass = PlainBubble<BubbleType::Glass>;
using BubbleIron = PlainBubble<BubbleType::Iron>;
using BubbleBlackHole = PlainBubble<BubbleType::BlackHole>;
using BubbleBalloon = PlainBubble<BubbleType::Balloon>;
using BubbleFragile = PlainBubble<BubbleType::Bubble>;
using BubbleTree = PlainBubble<BubbleType::Tree>;
using BubbleCloud = PlainBubble<BubbleType::Cloud>;
using BubbleMine = PlainBubble<BubbleType::Mine>;

// Targets and multi-cell creatures.
using BubbleFairy = PlainBubble<BubbleType::Fairy>;

}  // namespace hexpop
