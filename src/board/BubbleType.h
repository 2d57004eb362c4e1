#pragma once
// The kinds of bubble. The values are stored in level files and index the special-bullet counts,
// and the names are the pool template names, so neither may change.
#include <cstdint>
#include <optional>
#include <string_view>

namespace hexpop {

enum class BubbleType : std::int32_t {
    Target = 0,
    MagicBrick = 1,
    Brick = 2,
    Lightning = 3,
    RainbowFlower = 4,
    Ice = 5,
    Iron = 6,
    Bubble = 7,
    BombH = 8,
    BombH3 = 9,
    Plus3 = 10,
    Fire = 11,
    BulletStart = 12,  ///< marker only: a kind above it is `Color` or later
    Color = 13,
    Dynamite = 14,  ///< first special bullet; a bullet's slot is its kind minus 14
    Hammer = 15,
    Bomb = 16,
    Bomb3 = 17,
    Rainbow = 18,
    Shuriken = 19,
    Magic = 20,
    ColorIce = 21,
    Warp = 22,
    LightBullet = 23,
    Target2 = 24,
    ColorTarget = 25,
    Tree = 26,
    Mirror = 27,
    IceMagic = 28,
    Fairy = 29,
    ColorPlus = 30,
    ColorMinus = 31,
    Skull = 32,
    ColorVine = 33,
    Cloud = 34,
    ColorPlus5 = 35,
    ColorMinus5 = 36,
    Mine = 37,
    JellyDino = 38,
    JellyDinoSupport = 39,
    Balloon = 40,
    BlackHole = 41,
    Glass = 42,
    Plastic = 43,
    PlasticSupport = 44,
    JailDino = 45,
};

inline constexpr int kBubbleTypeCount = 46;

/// The kind's name, which is also its pool template name; empty for a value outside the enumeration.
std::string_view BubbleTypeName(BubbleType type);
/// The kind of that exact name.
std::optional<BubbleType> BubbleTypeFromName(std::string_view name);

}  // namespace hexpop
