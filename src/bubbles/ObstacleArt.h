#pragma once
// Art keys of the obstacle pictures (files under assets/art/): each kind's own picture and the damage
// stages of those that crack.
namespace hexpop::ObstacleArt {

inline constexpr const char* IceBlock = "ice_block";
inline constexpr const char* IceBlockCracked = "ice_block_cracked";
inline constexpr const char* IceBlockBroken = "ice_block_broken";
inline constexpr const char* Brick = "brick";
inline constexpr const char* BrickCracked = "brick_cracked";
inline constexpr const char* BrickBroken = "brick_broken";
inline constexpr const char* Glass = "glass";
inline constexpr const char* GlassCracked = "glass_cracked";
inline constexpr const char* GlassBroken = "glass_broken";
inline constexpr const char* Iron = "iron";
inline constexpr const char* IronHit = "iron_hit";  ///< the frame of the iron's hit animation
inline constexpr const char* BlackHole = "black_hole";
inline constexpr const char* Balloon = "balloon";
inline constexpr const char* Fragile = "fragile_bubble";
inline constexpr const char* Tree = "tree";
inline constexpr const char* Cloud = "cloud";
inline constexpr const char* Mine = "mine";

}  // namespace hexpop::ObstacleArt
