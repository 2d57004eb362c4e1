#pragma once
// The kinds that still behave as plain bubbles: obstacles, creatures and power bubbles. When a kind is built
// it gets its own file and leaves this list.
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

// Power bubbles.
using BubbleFire = PlainBubble<BubbleType::Fire>;
using BubbleLightning = PlainBubble<BubbleType::Lightning>;
/// Spawned as BombH and BombH3; the spawner writes the kind it was spawned as.
using BubbleBombH = PlainBubble<BubbleType::BombH>;
using BubblePlus3 = PlainBubble<BubbleType::Plus3>;
using BubbleRainbowFlower = PlainBubble<BubbleType::RainbowFlower>;
using BubbleSkull = PlainBubble<BubbleType::Skull>;
using BubbleIceMagic = PlainBubble<BubbleType::IceMagic>;

// Targets and multi-cell creatures.
using BubbleTarget = PlainBubble<BubbleType::Target>;
using BubbleTarget2 = PlainBubble<BubbleType::Target2>;
using BubbleJailDino = PlainBubble<BubbleType::JailDino>;
using BubbleJellyDino = PlainBubble<BubbleType::JellyDino>;
using BubbleJellySupport = PlainBubble<BubbleType::JellyDinoSupport>;
using BubblePlastic = PlainBubble<BubbleType::Plastic>;
using BubblePlasticSupport = PlainBubble<BubbleType::PlasticSupport>;
using BubbleFairy = PlainBubble<BubbleType::Fairy>;

}  // namespace hexpop
