#include "platform/render/TurnedRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace hexpop {
namespace {

// Sample positions in 16.16 fixed point.
constexpr int kFraction = 16;
constexpr std::int64_t kOne = std::int64_t{1} << kFraction;

// Blends two premultiplied pixels by `w` (0..256 towards `b`), two channels at a time.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t rb = ((a & 0x00ff00ffu) * (256 - w) + (b & 0x00ff00ffu) * w) >> 8 & 0x00ff00ffu;
    const std::uint32_t ag = ((a >> 8 & 0x00ff00ffu) * (256 - w) + (b >> 8 & 0x00ff00ffu) * w) & 0xff00ff00u;
    return rb | ag;
}

}  // namespace

PremultipliedImage premultiplied(SDL_Surface& upright) {
    PremultipliedImage image;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(&upright, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return image;
    image.width = argb->w;
    image.height = argb->h;
    const std::size_t stride = static_cast<std::size_t>(argb->w) + 2;
    image.pixels.assign(stride * (static_cast<std::size_t>(argb->h) + 2), 0);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch;
        for (int x = 0; x < argb->w; ++x) {
            std::uint32_t c;
            std::memcpy(&c, row + 4 * x, 4);
            const std::uint32_t a = c >> 24;
            auto scale = [a](std::uint32_t v) { return (v * a + 127) / 255; };
            image.pixels[(static_cast<std::size_t>(y) + 1) * stride + static_cast<std::size_t>(x) + 1] =
                a << 24 | scale(c >> 16 & 0xff) << 16 | scale(c >> 8 & 0xff) << 8 | scale(c & 0xff);
        }
    }
    SDL_FreeSurface(argb);
    return image;
}

SDL_Surface* turnedRaster(const PremultipliedImage& source, const Corners& corners, int width, int height,
                          int alpha) {
    const int sw = source.width, sh = source.height;
    if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0 ||
        source.pixels.size() != static_cast<std::size_t>(sw + 2) * static_cast<std::size_t>(sh + 2))
        return nullptr;
    // The picture's x axis runs from corner 0 to 1, its y axis from corner 0 to 3: a pixel's centre
    // p is corner 0 + u·ex + v·ey, which the inverse of (ex, ey) solves for u and v (0..1).
    const Vec2 origin = corners[0], ex = corners[1] - corners[0], ey = corners[3] - corners[0];
    const double det = static_cast<double>(ex.x) * ey.y - static_cast<double>(ex.y) * ey.x;
    if (std::fabs(det) < 1e-6) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // Source texel coordinates (texel centres at whole numbers) step linearly across the raster.
    const std::int64_t stepU = std::llround(ey.y / det * sw * kOne),
                       stepV = std::llround(-ex.y / det * sh * kOne);
    // Un-premultiplying divides by alpha: 255 / a in 8.16 fixed point, scaled by the wanted alpha.
    std::array<std::uint32_t, 256> inverse{};
    for (int a = 1; a < 256; ++a)
        inverse[static_cast<std::size_t>(a)] =
            static_cast<std::uint32_t>((255u << kFraction) / static_cast<unsigned>(a));
    const std::uint32_t keep = static_cast<std::uint32_t>(std::clamp(alpha, 0, 255));
    const std::int64_t stride = sw + 2;
    const std::uint32_t* pixels = source.pixels.data();
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch);
        const double py = y + 0.5 - origin.y, px = 0.5 - origin.x;
        std::int64_t u = std::llround(((px * ey.y - py * ey.x) / det * sw - 0.5) * kOne);
        std::int64_t v = std::llround(((py * ex.x - px * ex.y) / det * sh - 0.5) * kOne);
        for (int x = 0; x < width; ++x, u += stepU, v += stepV) {
            const std::int64_t x0 = u >> kFraction, y0 = v >> kFraction;
            if (x0 < -1 || y0 < -1 || x0 >= sw || y0 >= sh) {
                row[x] = 0;
                continue;
            }
            const auto wx = static_cast<std::uint32_t>((u & (kOne - 1)) >> (kFraction - 8));
            const auto wy = static_cast<std::uint32_t>((v & (kOne - 1)) >> (kFraction - 8));
            // x0 and y0 are -1 at the least: the border takes them.
            const std::uint32_t* p = pixels + (y0 + 1) * stride + x0 + 1;
            const std::uint32_t top = mix(p[0], p[1], wx);
            const std::uint32_t bottom = mix(p[stride], p[stride + 1], wx);
            const std::uint32_t c = mix(top, bottom, wy);
            const std::uint32_t a = c >> 24;
            if (a == 0) {
                row[x] = 0;
                continue;
            }
            const std::uint32_t k = inverse[a];
            auto channel = [k](std::uint32_t value) {
                return std::min(255u, (value * k + (1u << 15)) >> kFraction);
            };
            row[x] = (a * keep + 127) / 255 << 24 | channel(c >> 16 & 0xff) << 16 |
                     channel(c >> 8 & 0xff) << 8 | channel(c & 0xff);
        }
    }
    return out;
}

}  // namespace hexpop
