/*
 * Shrinks a picture by area averaging in two passes: each source row is first reduced across into
 * float sums, then those rows are combined down into a new surface. Both axes take their weights
 * from the same helper. Colours stay multiplied by alpha between the passes and are divided by it
 * only at the end.
 */
#include "platform/render/Downscale.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <vector>

#include "platform/Math.h"

namespace hexpop {
namespace {

// How much of each source pixel one target pixel covers along an axis.
struct Span {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Span> spans(int source, int target) {
    std::vector<Span> out(static_cast<std::size_t>(target));
    const float scale = static_cast<float>(source) / static_cast<float>(target);
    for (int i = 0; i < target; ++i) {
        const float begin = static_cast<float>(i) * scale, end = begin + scale;
        Span& s = out[static_cast<std::size_t>(i)];
        s.first = static_cast<int>(begin);
        for (int p = s.first; p < source && static_cast<float>(p) < end; ++p)
            s.weights.push_back(
                (std::min(end, static_cast<float>(p + 1)) - std::max(begin, static_cast<float>(p))) / scale);
    }
    return out;
}

}  // namespace

SDL_Surface* downscaled(const PixelSource& from, int width, int height) {
    // Refusing to enlarge keeps the scale at 1 or more. The surface returned otherwise is the
    // caller's to free.
    if (width <= 0 || height <= 0 || width > from.width || height > from.height) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const std::vector<Span> columns = spans(from.width, width), rows = spans(from.height, height);
    // Each source row reduced across first, premultiplied: blue, green, red, alpha per target column.
    std::vector<std::array<float, 4>> across(static_cast<std::size_t>(width) *
                                             static_cast<std::size_t>(from.height));
    for (int y = 0; y < from.height; ++y) {
        // The source pitch counts pixels, whereas the pitch of an SDL surface, used further down,
        // counts bytes.
        const std::uint32_t* row = from.pixels + static_cast<std::ptrdiff_t>(y) * from.pitch;
        for (int x = 0; x < width; ++x) {
            const Span& s = columns[static_cast<std::size_t>(x)];
            std::array<float, 4> sum{};
            for (std::size_t k = 0; k < s.weights.size(); ++k) {
                const std::uint32_t p = row[s.first + static_cast<int>(k)];
                // With equal weights, an opaque red pixel beside a clear white one sums to alpha
                // 127.5 and red 255 × 127.5; dividing later gives back full red at half alpha,
                // with no white mixed in.
                const float a = static_cast<float>(p >> 24) * s.weights[k];
                sum[0] += static_cast<float>(p & 0xff) * a;
                sum[1] += static_cast<float>(p >> 8 & 0xff) * a;
                sum[2] += static_cast<float>(p >> 16 & 0xff) * a;
                sum[3] += a;
            }
            across[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = sum;
        }
    }
    for (int y = 0; y < height; ++y) {
        const Span& s = rows[static_cast<std::size_t>(y)];
        auto* target = static_cast<std::uint32_t*>(
            static_cast<void*>(static_cast<std::uint8_t*>(out->pixels) + y * out->pitch));
        for (int x = 0; x < width; ++x) {
            std::array<float, 4> sum{};
            for (std::size_t k = 0; k < s.weights.size(); ++k) {
                const std::array<float, 4>& c =
                    across[static_cast<std::size_t>(s.first + static_cast<int>(k)) *
                               static_cast<std::size_t>(width) +
                           static_cast<std::size_t>(x)];
                for (int i = 0; i < 4; ++i)
                    sum[static_cast<std::size_t>(i)] += c[static_cast<std::size_t>(i)] * s.weights[k];
            }
            const float alpha = sum[3];
            // A wholly clear area has no colour to recover, and dividing by its alpha would be a
            // division by zero.
            if (alpha <= 0) {
                target[x] = 0;
                continue;
            }
            auto channel = [&](int i) {
                // Float sums can stray slightly past the range, and a value over 255 would spill
                // into the neighbouring channel's bits.
                return static_cast<std::uint32_t>(
                    std::clamp(roundToInt(sum[static_cast<std::size_t>(i)] / alpha), 0, 255));
            };
            const auto a = static_cast<std::uint32_t>(std::clamp(roundToInt(alpha), 0, 255));
            target[x] = a << 24 | channel(2) << 16 | channel(1) << 8 | channel(0);
        }
    }
    return out;
}

}  // namespace hexpop
