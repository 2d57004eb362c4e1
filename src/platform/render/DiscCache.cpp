/*
 * Hands out ready-coloured disc textures, keyed by diameter and levelled colour. A lookup that
 * misses paints a new texture from a mask kept per diameter, and each lookup that succeeds stamps
 * the entry with the caller's frame number, which eviction later compares. The cache owns the
 * textures, so a returned pointer holds only until its entry is evicted or the cache is destroyed.
 */
#include "platform/render/DiscCache.h"

#include <SDL.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/ReadableTexture.h"

namespace hexpop {
namespace {

constexpr int kDiscSides = 12;

// Unit directions from the centre to the middle of each edge: the first is at 15 degrees, halfway
// between the corners at 0 and 30.
struct EdgeNormals {
    float cos[kDiscSides], sin[kDiscSides];
    EdgeNormals() {
        for (int k = 0; k < kDiscSides; ++k) {
            const float angle = (2 * k + 1) * std::numbers::pi_v<float> / kDiscSides;
            cos[k] = std::cos(angle);
            sin[k] = std::sin(angle);
        }
    }
};

}  // namespace

// SDL frees a renderer's textures along with it, so the cache must be destroyed before its
// renderer.
DiscCache::~DiscCache() {
    for (auto& [key, raster] : rasters_)
        SDL_DestroyTexture(raster.texture);
}

// Rounds to the nearest of the steps, then scales back in whole numbers: 128 gives step 32, which
// becomes 129, while 0 and 255 stay exact.
std::uint8_t DiscCache::level(std::uint8_t value) {
    constexpr int steps = kChannelLevels - 1;
    return static_cast<std::uint8_t>((value * steps + 127) / 255 * 255 / steps);
}

bool DiscCache::inside(int diameter, int x, int y) {
    // A pixel is filled when its centre lies inside every edge of the polygon.
    const float radius = diameter * 0.5f;
    const float px = x + 0.5f - radius, py = y + 0.5f - radius;
    const float apothem = radius * std::cos(std::numbers::pi_v<float> / kDiscSides);
    static const EdgeNormals normals;
    for (int k = 0; k < kDiscSides; ++k)
        if (px * normals.cos[k] + py * normals.sin[k] > apothem) return false;
    return true;
}

SDL_Texture* DiscCache::texture(int diameter, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                                std::uint64_t frame) {
    if (diameter < 1 || diameter > kMaxDiameter) return nullptr;
    const std::uint32_t rgba = static_cast<std::uint32_t>(level(r)) << 24 |
                               static_cast<std::uint32_t>(level(g)) << 16 |
                               static_cast<std::uint32_t>(level(b)) << 8 | level(a);
    const std::uint64_t key = static_cast<std::uint64_t>(diameter) << 32 | rgba;
    if (auto it = rasters_.find(key); it != rasters_.end()) {
        it->second.lastUsed = frame;
        return it->second.texture;
    }
    SDL_Texture* made = make(diameter, rgba);
    // A failure is not stored, so the next request tries again.
    if (made) rasters_.emplace(key, Raster{made, frame});
    return made;
}

SDL_Texture* DiscCache::make(int diameter, std::uint32_t rgba) {
    // Alpha moves from the lowest byte to the highest: 0x11223344 becomes 0x44112233.
    const std::uint32_t argb = (rgba & 0xff) << 24 | rgba >> 8;
    std::vector<bool>& mask = masks_[static_cast<std::size_t>(diameter)];
    // Empty means not worked out yet; a diameter of at least 1 always leaves some entries.
    if (mask.empty()) {
        mask.resize(static_cast<std::size_t>(diameter) * diameter);
        for (int y = 0; y < diameter; ++y)
            for (int x = 0; x < diameter; ++x)
                mask[static_cast<std::size_t>(y) * diameter + x] = inside(diameter, x, y);
    }
    std::vector<std::uint32_t> pixels(mask.size(), 0);
    for (std::size_t i = 0; i < mask.size(); ++i)
        if (mask[i]) pixels[i] = argb;
    SDL_Texture* texture = readableTexture(renderer_, diameter, diameter, pixels.data(), diameter * 4);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void DiscCache::evictOlderThan(std::uint64_t oldestFrameKept) {
    std::erase_if(rasters_, [&](const auto& entry) {
        if (entry.second.lastUsed >= oldestFrameKept) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

}  // namespace hexpop
