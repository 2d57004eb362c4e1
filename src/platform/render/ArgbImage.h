#pragma once
// Pixels kept beside a texture (ARGB8888, not premultiplied): the layers of a painted text put
// together into one such image, and faded copies of pixels, which SDL's software renderer copies
// faster than it fades a copy.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/PixelBlend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace hexpop {

struct ArgbImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  ///< row after row, no padding

    bool empty() const { return pixels.empty(); }
    PixelSource source() const { return {pixels.data(), width, width, height}; }
};

/// A new ARGB8888 surface with the pixels, their alpha scaled by `alpha` (255: as they are); null
/// when there are none or memory runs out.
SDL_Surface* fadedSurface(const PixelSource& image, int alpha);

/// A blending texture made from `surface`, which it frees; null for a null surface or when the
/// texture cannot be made.
SDL_Texture* blendedTexture(SDL_Renderer* renderer, SDL_Surface* surface);

/// One layer of a picture: an ARGB8888 surface with its top-left at (x, y).
struct ImageLayer {
    const SDL_Surface* surface;
    int x, y;
};

/// The layers drawn over one another in order into one image just large enough for them all;
/// `originX`, `originY` tell where (0, 0) of the layers' places lies in it.
ArgbImage composeLayers(std::span<const ImageLayer> layers, int& originX, int& originY);

}  // namespace hexpop
