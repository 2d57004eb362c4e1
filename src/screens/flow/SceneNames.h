#pragma once
// The names the game's scenes are registered and loaded under.

namespace hexpop::SceneNames {

inline constexpr char Splash[] = "Splash";
/// The preload scene, loaded by path from the splash and by name from the editors.
inline constexpr char PreloadPath[] = "Scenes/_Preload";
inline constexpr char Preload[] = "_Preload";
inline constexpr char Home[] = "Home";
inline constexpr char Map[] = "MapLevelUnLimit";
inline constexpr char Game[] = "Game";
inline constexpr char MapEditor[] = "MapEditor";
inline constexpr char PatternEditor[] = "PatternEditor";
inline constexpr char GenLevelEditor[] = "GenLevelEditor";

}  // namespace hexpop::SceneNames
