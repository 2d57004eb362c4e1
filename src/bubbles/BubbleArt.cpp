/*
 * Turns a bubble colour into the art key of its picture. Plain and warp pictures ask the scene's
 * helper first and fall back to a name built from the colour; magic bricks always use the built
 * name.
 */
#include "bubbles/BubbleArt.h"

#include <array>

#include "board/BubbleColorHelper.h"

namespace hexpop::BubbleArt {

std::string ColorName(BubbleColor color) {
    // Indexed by the enum's value, so the order must match it. If the colour count grows, add a
    // name too: a missing entry would be a null pointer, from which no string can be built.
    static constexpr std::array<const char*, kBubbleColorCount> kNames = {"cyan",  "red",  "blue",  "orange",
                                                                          "green", "cyan", "purple"};
    auto index = static_cast<std::size_t>(color);
    return index < kNames.size() ? kNames[index] : "cyan";
}

std::string ColorSprite(BubbleColor color) {
    const BubbleColorHelper* helper = BubbleColorHelper::Instance;
    auto index = static_cast<std::size_t>(color);
    if (helper && index < helper->colorSprites.size() && !helper->colorSprites[index].empty())
        return helper->GetBubbleColorSprite(color);
    return "bubble_" + ColorName(color);
}

std::string WarpSprite(BubbleColor color) {
    const BubbleColorHelper* helper = BubbleColorHelper::Instance;
    auto index = static_cast<std::size_t>(color);
    if (helper && index < helper->warp_colorSprites.size() && !helper->warp_colorSprites[index].empty())
        return helper->GetBubbleWarpColorSprite(color);
    return "warp_" + ColorName(color);
}

std::string MagicBrickSprite(BubbleColor color) {
    return "magic_brick_" + ColorName(color);
}

}  // namespace hexpop::BubbleArt
