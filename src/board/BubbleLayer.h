#pragma once
// Physics layers of bubble entities, and the named layers their pictures are drawn on.
#include <string_view>

namespace hexpop {

enum class BubbleLayer : int {
    CannonBase = 8,  ///< held by the cannon
    Hanging = 9,     ///< part of the board
};

namespace PictureLayer {
inline constexpr std::string_view Default = "Default";            ///< on the cannon or destroyed
inline constexpr std::string_view HangingChild = "HangingChild";  ///< while in the board
}  // namespace PictureLayer

}  // namespace hexpop
