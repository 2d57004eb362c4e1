/*
 * Translates bubble kinds to their names and back through one table indexed by the enum value.
 */
#include "board/BubbleType.h"

#include <array>

namespace hexpop {
namespace {

// Order must follow the enum values, since the position is the value: entry 14 is Dynamite. A new
// kind needs its name here and a larger kBubbleTypeCount.
constexpr std::array<std::string_view, kBubbleTypeCount> kNames = {
    "Target",      "MagicBrick",  "Brick",          "Lightning",        "RainbowFlower", "Ice",
    "Iron",        "Bubble",      "BombH",          "BombH3",           "Plus3",         "Fire",
    "BulletStart", "Color",       "Dynamite",       "Hammer",           "Bomb",          "Bomb3",
    "Rainbow",     "Shuriken",    "Magic",          "ColorIce",         "Warp",          "LightBullet",
    "Target2",     "ColorTarget", "Tree",           "Mirror",           "IceMagic",      "Fairy",
    "ColorPlus",   "ColorMinus",  "Skull",          "ColorVine",        "Cloud",         "ColorPlus5",
    "ColorMinus5", "Mine",        "JellyDino",      "JellyDinoSupport", "Balloon",       "BlackHole",
    "Glass",       "Plastic",     "PlasticSupport", "JailDino",
};

}  // namespace

// A number cast to BubbleType can hold any 32-bit value, so both ends are checked before indexing.
std::string_view BubbleTypeName(BubbleType type) {
    auto index = static_cast<std::int32_t>(type);
    if (index < 0 || index >= kBubbleTypeCount) return {};
    return kNames[static_cast<std::size_t>(index)];
}

// Scans the table in order and compares case-sensitively; an unknown name gives nullopt.
std::optional<BubbleType> BubbleTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<BubbleType>(i);
    return std::nullopt;
}

}  // namespace hexpop
