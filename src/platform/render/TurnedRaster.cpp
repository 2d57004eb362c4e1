#include "platform/render/TurnedRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace hexpop {
namespace {

struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

}  // namespace

SDL_Surface* turnedRaster(SDL_Surface& upright, const Corners& corners, int width, int height) {
    if (width <= 0 || height <= 0 || upright.w <= 0 || upright.h <= 0) return nullptr;
    SDL_Surface* source = SDL_ConvertSurfaceFormat(&upright, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!source) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The picture's x axis runs from corner 0 to 1, its y axis from corner 0 to 3: a pixel's centre
    // p is corner 0 + u·ex + v·ey, which the inverse of (ex, ey) solves for u and v (0..1).
    const Vec2 origin = corners[0], ex = corners[1] - corners[0], ey = corners[3] - corners[0];
    const float det = ex.x * ey.y - ex.y * ey.x;
    if (!out || std::fabs(det) < 1e-6f) {
        SDL_FreeSurface(source);
        if (out) SDL_FreeSurface(out);
        return nullptr;
    }
    const int sw = source->w, sh = source->h;
    auto texel = [&](int x, int y) {
        Premultiplied p;
        if (x < 0 || y < 0 || x >= sw || y >= sh) return p;
        const auto* row = static_cast<const std::uint8_t*>(source->pixels) + y * source->pitch;
        std::uint32_t c;
        SDL_memcpy(&c, row + 4 * x, 4);
        p.a = static_cast<float>(c >> 24) / 255.f;
        p.r = static_cast<float>((c >> 16) & 0xff) * p.a;
        p.g = static_cast<float>((c >> 8) & 0xff) * p.a;
        p.b = static_cast<float>(c & 0xff) * p.a;
        return p;
    };
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < width; ++x) {
            const Vec2 d = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - origin;
            const float u = (d.x * ey.y - d.y * ey.x) / det, v = (ex.x * d.y - ex.y * d.x) / det;
            // Texel centres sit at half pixels; the four around the sample are blended by nearness.
            const float fx = u * static_cast<float>(sw) - 0.5f, fy = v * static_cast<float>(sh) - 0.5f;
            const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
            if (x0 < -1 || y0 < -1 || x0 >= sw || y0 >= sh) {
                row[x] = 0;
                continue;
            }
            const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
            const Premultiplied p00 = texel(x0, y0), p10 = texel(x0 + 1, y0);
            const Premultiplied p01 = texel(x0, y0 + 1), p11 = texel(x0 + 1, y0 + 1);
            auto mix = [&](float Premultiplied::*channel) {
                const float top = p00.*channel + (p10.*channel - p00.*channel) * tx;
                const float bottom = p01.*channel + (p11.*channel - p01.*channel) * tx;
                return top + (bottom - top) * ty;
            };
            const float a = mix(&Premultiplied::a);
            if (a <= 0.5f / 255.f) {
                row[x] = 0;
                continue;
            }
            auto channel = [&](float value) {
                return static_cast<std::uint32_t>(std::clamp(std::lround(value / a), 0L, 255L));
            };
            const std::uint32_t alpha =
                static_cast<std::uint32_t>(std::clamp(std::lround(a * 255.f), 0L, 255L));
            row[x] = alpha << 24 | channel(mix(&Premultiplied::r)) << 16 |
                     channel(mix(&Premultiplied::g)) << 8 | channel(mix(&Premultiplied::b));
        }
    }
    SDL_FreeSurface(source);
    return out;
}

}  // namespace hexpop
