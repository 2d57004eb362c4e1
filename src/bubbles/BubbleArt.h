#pragma once
// Art keys of the bubble pictures (files under assets/art/). The scene's BubbleColorHelper decides the
// colour sets; without one, or for a colour it does not hold, the shipped files are used.
#include <string>

#include "board/BubbleColor.h"

namespace hexpop::BubbleArt {

/// "bubble_red" … "bubble_purple"; None and unknown values give "bubble_cyan".
std::string ColorSprite(BubbleColor color);
/// "warp_red" … "warp_purple".
std::string WarpSprite(BubbleColor color);
/// "magic_brick_red" … "magic_brick_purple".
std::string MagicBrickSprite(BubbleColor color);
/// "red" … "purple", the colour's part of the file names; "cyan" for None and unknown values.
std::string ColorName(BubbleColor color);

inline constexpr const char* IceShell = "ice_shell";
inline constexpr const char* Vine = "vine";
inline constexpr const char* MagicBrick = "magic_brick";
inline constexpr const char* Mirror = "mirror";
inline constexpr const char* Brick = "brick";
inline constexpr const char* Iron = "iron";
inline constexpr const char* TargetCreature = "target_creature";
inline constexpr const char* BadgePlus = "badge_plus";
inline constexpr const char* BadgeMinus = "badge_minus";
inline constexpr const char* BadgePlus5 = "badge_plus5";
inline constexpr const char* BadgeMinus5 = "badge_minus5";

}  // namespace hexpop::BubbleArt
