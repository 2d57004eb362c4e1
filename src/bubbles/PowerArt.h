#pragma once
// Art keys of the power bubbles and of their effects (files under assets/art/).

namespace hexpop::PowerArt {

inline constexpr const char* Lightning = "lightning_bubble";
inline constexpr const char* Bomb = "bomb_bubble";
inline constexpr const char* BigBomb = "bomb3_bubble";
inline constexpr const char* Fire = "fire_bubble";
inline constexpr const char* Plus3 = "plus3_bubble";
inline constexpr const char* RainbowFlower = "rainbow_flower";
inline constexpr const char* Skull = "skull_bubble";
inline constexpr const char* IceMagic = "ice_magic";

inline constexpr const char* LightningBolt = "lightning_bolt";
inline constexpr const char* LightningGlow = "lightning_glow";
inline constexpr const char* FireBlade = "fire_blade";
inline constexpr const char* BlastHexagon = "blast_hexagon";

}  // namespace hexpop::PowerArt
