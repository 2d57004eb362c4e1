#pragma once
// Names of the effect templates a bubble spawns when it explodes.
#include <string_view>

namespace hexpop::ExplosionType {

inline constexpr std::string_view Normal = "SparkExplosion2D";
inline constexpr std::string_view Flower = "effect_flower_blow";
inline constexpr std::string_view Bomb = "ExplosionFireballFire";
inline constexpr std::string_view Rainbow = "effect_rainbow";
inline constexpr std::string_view Brick = "effect_brick";
inline constexpr std::string_view MagicBrick = "effect_magic_brick";
inline constexpr std::string_view Blank = "BubbleBlastUnderwater";
inline constexpr std::string_view Ice = "effect_ice";

}  // namespace hexpop::ExplosionType
