#pragma once
// Art keys of the targets, the creatures, their birds and the fairies (files under assets/art/).
#include <string>

#include "board/BubbleColor.h"

namespace hexpop::CreatureArt {

inline constexpr const char* Target = "target_bubble";
inline constexpr const char* Target2 = "target_egg";
inline constexpr const char* JailDino = "jail_dino";
inline constexpr const char* Fairy = "fairy_bubble";
inline constexpr const char* FairyFlying = "fairy";
inline constexpr const char* Jelly7 = "jelly_dino_7";
inline constexpr const char* Jelly3 = "jelly_dino_3";
/// One cell of each body: the picture of a support cell, transparent while its creature shows.
inline constexpr const char* JellyCell = "jelly_cell";
inline constexpr const char* PlasticCell = "plastic_cell";
/// The plastic creature's pictures by damage: intact, then cracked.
inline constexpr const char* Plastic7[] = {"plastic_7", "plastic_7_cracked"};
inline constexpr const char* Plastic3[] = {"plastic_3", "plastic_3_cracked"};
/// The creature a colour target holds, and the bird: the prefix followed by a skin name.
inline constexpr const char* ColorTargetCreature = "color_target_";
inline constexpr const char* Bird = "bird_";
/// The skin the game's own birds wear (a colour target's bird wears its colour's skin).
inline constexpr const char* DefaultSkin = "green";

/// A colour's skin name: "blue", "yellow" for orange, "green", "cyan", "purple", and "red" for any other.
std::string SkinName(BubbleColor color);

}  // namespace hexpop::CreatureArt
