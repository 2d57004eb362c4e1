#pragma once
// Game-wide constants: design resolution, level catalogue bounds, tags and resource prefixes.
#include <string_view>

#include "platform/Math.h"

namespace hexpop::Constants {

inline constexpr int ScreenWidth = 1280;
inline constexpr int ScreenHeight = 720;
inline constexpr Vec2 ScreenResolution{1280, 720};
inline constexpr int LevelLimit = 1000;
inline constexpr int LevelStartLoop = 100;
inline constexpr int CharacterLimit = 20;
inline constexpr std::string_view StoreURL = "https://hexpop.example/store";

namespace Tag {
inline constexpr std::string_view Border = "Border";        ///< side walls
inline constexpr std::string_view BorderTop = "BorderTop";  ///< the ceiling line
inline constexpr std::string_view Bubble = "Bubble";        ///< every bubble entity
}  // namespace Tag

namespace LevelData {
inline constexpr std::string_view Path = "Levels/Level";
inline constexpr std::string_view PathPattern = "Patterns/Pattern";
}  // namespace LevelData

}  // namespace hexpop::Constants
