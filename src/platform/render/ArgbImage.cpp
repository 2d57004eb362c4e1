/*
 * Works on ARGB8888 pixels in memory: copies them with a scaled alpha, turns a surface into a
 * blending texture, and flattens a stack of layers into one image. Flattening goes over the layers
 * twice, first for their common bounds and then to blend them, and converts the sum back to plain
 * pixels at the end.
 */
#include "platform/render/ArgbImage.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/render/ReadableTexture.h"

namespace hexpop {
namespace {

// SDL's pitch counts bytes and may include padding, so the step is made on a byte pointer.
const std::uint32_t* row(const SDL_Surface& surface, int y) {
    return static_cast<const std::uint32_t*>(
        static_cast<const void*>(static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch));
}

}  // namespace

SDL_Surface* fadedSurface(const PixelSource& image, int alpha) {
    if (!image.pixels || image.width <= 0 || image.height <= 0) return nullptr;
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const auto keep = static_cast<std::uint32_t>(std::clamp(alpha, 0, 255));
    for (int y = 0; y < image.height; ++y) {
        // This pitch counts pixels, unlike the surface's below, which counts bytes.
        const std::uint32_t* from = image.pixels + static_cast<std::ptrdiff_t>(y) * image.pitch;
        auto* to = static_cast<std::uint32_t*>(
            static_cast<void*>(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch));
        for (int x = 0; x < image.width; ++x) {
            // Rounded to nearest: alpha 128 kept at 128 gives 16511 / 255 = 64, and a `keep` of
            // 255 changes nothing.
            const std::uint32_t a = ((from[x] >> 24) * keep + 127) / 255;
            to[x] = (from[x] & 0x00ffffffu) | a << 24;
        }
    }
    return out;
}

SDL_Texture* blendedTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = readableTexture(renderer, surface);
    // Freed before the result is looked at, so a failed texture leaks nothing.
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

ArgbImage composeLayers(std::span<const ImageLayer> layers, int& originX, int& originY) {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const ImageLayer& l : layers) {
        if (!l.surface || l.surface->format->format != SDL_PIXELFORMAT_ARGB8888) continue;
        left = std::min(left, l.x);
        top = std::min(top, l.y);
        right = std::max(right, l.x + l.surface->w);
        bottom = std::max(bottom, l.y + l.surface->h);
    }
    ArgbImage image;
    // With no usable layer the bounds keep their starting values and the empty image is returned;
    // the origins are then left unset.
    if (right <= left || bottom <= top) return image;
    image.width = right - left;
    image.height = bottom - top;
    // A leftmost layer at x = -3 gives an origin of 3, the column where x = 0 lands.
    originX = -left;
    originY = -top;
    // Put together premultiplied, 16 bits a channel, so that a layer over a clear pixel keeps its
    // colour and edges do not darken.
    struct Premultiplied {
        std::uint32_t a = 0, r = 0, g = 0, b = 0;
    };
    std::vector<Premultiplied> sum(static_cast<std::size_t>(image.width) *
                                   static_cast<std::size_t>(image.height));
    for (const ImageLayer& l : layers) {
        // Must skip the same layers as the first pass: one left out of the bounds could write
        // outside `sum`.
        if (!l.surface || l.surface->format->format != SDL_PIXELFORMAT_ARGB8888) continue;
        for (int y = 0; y < l.surface->h; ++y) {
            const std::uint32_t* from = row(*l.surface, y);
            Premultiplied* to =
                sum.data() + static_cast<std::size_t>(y + l.y - top) * image.width + (l.x - left);
            for (int x = 0; x < l.surface->w; ++x) {
                const std::uint32_t p = from[x], a = p >> 24;
                if (a == 0) continue;
                const std::uint32_t rest = 255 - a;
                Premultiplied& d = to[x];
                // White at alpha 128 over a clear pixel stores 255 * 128 = 32640 in each colour
                // and 128 * 255 = 32640 in alpha; dividing the two below gives 255 again. Sums
                // stay within 65025, so the products fit 32 bits.
                d.r = ((p >> 16) & 0xff) * a + (d.r * rest + 127) / 255;
                d.g = ((p >> 8) & 0xff) * a + (d.g * rest + 127) / 255;
                d.b = (p & 0xff) * a + (d.b * rest + 127) / 255;
                d.a = a * 255 + (d.a * rest + 127) / 255;
            }
        }
    }
    image.pixels.resize(sum.size());
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const Premultiplied& s = sum[i];
        const std::uint32_t a = (s.a + 127) / 255;
        // Also keeps `channel` from dividing by zero.
        if (a == 0) continue;
        auto channel = [&](std::uint32_t c) {
            return std::min<std::uint32_t>(255, (c * 255 + s.a / 2) / s.a);
        };
        image.pixels[i] = a << 24 | channel(s.r) << 16 | channel(s.g) << 8 | channel(s.b);
    }
    return image;
}

}  // namespace hexpop
