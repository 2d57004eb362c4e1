/*
 * Looks up bubble pictures by using the colour's number as the vector index, and keeps the shared
 * pointer to the helper created last.
 */
#include "board/BubbleColorHelper.h"

#include <cassert>

namespace hexpop {

BubbleColorHelper* BubbleColorHelper::Instance = nullptr;

BubbleColorHelper::BubbleColorHelper() {
    Instance = this;
}

BubbleColorHelper::~BubbleColorHelper() {
    // A newer helper may already have taken the pointer, and destroying an older one must not
    // clear it.
    if (Instance == this) Instance = nullptr;
}

const SpriteKey& BubbleColorHelper::GetBubbleColorSprite(BubbleColor color) const {
    auto index = static_cast<std::size_t>(color);
    assert(index < colorSprites.size());
    return colorSprites[index];
}

const SpriteKey& BubbleColorHelper::GetBubbleWarpColorSprite(BubbleColor color) const {
    auto index = static_cast<std::size_t>(color);
    assert(index < warp_colorSprites.size());
    return warp_colorSprites[index];
}

}  // namespace hexpop
