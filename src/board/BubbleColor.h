#pragma once
// Bubble colours; the values are stored in level files.
#include <cstdint>

#include "platform/Random.h"

namespace hexpop {

enum class BubbleColor : std::int32_t {
    None = 0,
    Red = 1,
    Blue = 2,
    Orange = 3,
    Green = 4,
    Cyan = 5,
    Purple = 6,
};

inline constexpr int kBubbleColorCount = 7;

/// A random playable colour, Red to Purple with equal chances; never None.
inline BubbleColor RandomBubbleColor(Random& random) {
    return static_cast<BubbleColor>(
        random.range(static_cast<int>(BubbleColor::Red), static_cast<int>(BubbleColor::Purple) + 1));
}

}  // namespace hexpop
