#pragma once
// Pixels kept beside a texture (ARGB8888, not premultiplied), so that the software renderer can be
// given a faded copy instead of fading the texture as it copies it, which costs it several plain
// copies; and the layers of a painted text put together into one such image.
#include <cstdint>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace hexpop {

struct ArgbImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  ///< row after row, no padding

    bool empty() const { return pixels.empty(); }
};

/// The surface's pixels (ARGB8888) as an ArgbImage; empty for another format.
ArgbImage argbPixels(const SDL_Surface& surface);

/// A new ARGB8888 surface with the image's pixels, their alpha scaled by `alpha` (255: as they are);
/// null when memory runs out.
SDL_Surface* fadedSurface(const ArgbImage& image, int alpha);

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
