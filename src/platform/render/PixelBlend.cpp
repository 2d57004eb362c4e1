/*
 * Fills, copies and blends boxes, triangles and pictures of 32-bit ARGB pixels in memory. The
 * public functions clip to the target first; those that blend or tint pictures then prepare one
 * row of source pixels at a time and pass it to drawRow. That works on one pixel at a time without
 * SSE2, four with it, or eight where AVX2 is present and wideRowsChosen is set. The variants share
 * the same integer arithmetic, so a change to the blend must be made in each of them to keep their
 * results equal. Pitches count pixels, not bytes.
 */
#include "platform/render/PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace hexpop {
namespace {

PixelBox within(const PixelBox& box, int width, int height) {
    return intersection(box, PixelBox{0, 0, width, height});
}

// x / 255, rounded, for 0 <= x <= 255 * 255.
constexpr std::uint32_t div255(std::uint32_t x) {
    // Replaces the division by shifts: 100 * 128 = 12800 becomes 12928, then (12928 + 50) >> 8 =
    // 50, and 12800 / 255 is 50.2.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

#if defined(__SSE2__)
// Sixteen-bit lanes, two pixels of four channels each.
inline __m128i div255(__m128i x) {
    // The largest input, 255 * 255, reaches 65153 here and 65407 after the second addition, so an
    // unsigned sixteen-bit lane does not overflow.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Blends two pixels whose channels are widened to sixteen bits, in the order blue, green, red,
// alpha from the lowest lane. The tint comes first because it also scales the alpha that weighs
// the blend.
inline __m128i blendTwo(__m128i s, __m128i d, __m128i tint, bool tinted) {
    if (tinted) s = div255(_mm_mullo_epi16(s, tint));
    // 0xff picks lane 3 for all four places, which spreads each pixel's alpha over its own
    // channels.
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    // The alpha lane blends 255 by the source's alpha: a + d * (1 - a).
    const __m128i source = _mm_or_si128(s, _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
    // The two weights add up to 255, so the sum stays within 255 * 255. A channel of 200 at alpha
    // 128 over 100 gives (25600 + 12700) / 255, rounded to 150.
    return div255(_mm_add_epi16(_mm_mullo_epi16(source, alpha), _mm_mullo_epi16(d, keep)));
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Eight pixels at a time where the processor has AVX2, chosen when the game runs: the same steps in
// both 128-bit halves.
#define HEXPOP_WIDE_ROWS 1
// The attribute lets this function use AVX2 while the rest is built for the plain processor, so it
// and its like may run only after processorHasWideRows() has said yes.
__attribute__((target("avx2"))) inline __m256i div255Wide(__m256i x) {
    x = _mm256_add_epi16(x, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i blendFour(__m256i s, __m256i d, __m256i tint, bool tinted) {
    if (tinted) s = div255Wide(_mm256_mullo_epi16(s, tint));
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xff), 0xff);
    const __m256i source =
        _mm256_or_si256(s, _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0));
    const __m256i keep = _mm256_sub_epi16(_mm256_set1_epi16(255), alpha);
    return div255Wide(_mm256_add_epi16(_mm256_mullo_epi16(source, alpha), _mm256_mullo_epi16(d, keep)));
}

// The eight pixels `s` drawn over `d` into `drawn`; false when they leave the target as it is.
__attribute__((target("avx2"))) inline bool drawEight(__m256i s, __m256i d, __m256i tint, bool tinted,
                                                      bool blend, __m256i& drawn) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    if (blend) {
        const __m256i a = _mm256_and_si256(s, alphaMask);
        // A mask of -1 means all 32 bytes matched, that is, all eight alphas are zero. The caller
        // then skips its store.
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1) return false;
        // Only without a tint: a tint may lower the alpha, and then opaque source pixels need the
        // full blend.
        if (!tinted && _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphaMask)) == -1) {
            drawn = s;
            return true;
        }
        // Unpacking and packing both work within each 128-bit half, so the pixels come back in
        // their original order.
        const __m256i lo =
            blendFour(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero), tint, tinted);
        const __m256i hi =
            blendFour(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero), tint, tinted);
        drawn = _mm256_packus_epi16(lo, hi);
        return true;
    }
    if (tinted) {
        const __m256i lo = div255Wide(_mm256_mullo_epi16(_mm256_unpacklo_epi8(s, zero), tint));
        const __m256i hi = div255Wide(_mm256_mullo_epi16(_mm256_unpackhi_epi8(s, zero), tint));
        drawn = _mm256_packus_epi16(lo, hi);
        return true;
    }
    drawn = s;
    return true;
}

// Draws the row eight pixels at a time, its last one to seven through masked loads and stores.
__attribute__((target("avx2"))) void drawRowWide(std::uint32_t* to, const std::uint32_t* from, int n,
                                                 PixelTint t, bool blend) {
    const bool tinted = !t.none();
    // The arguments run from the highest lane down, so blue lands in the lowest, matching the
    // bytes of an ARGB pixel in little-endian memory.
    const __m256i tint =
        _mm256_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b);
    __m256i drawn;
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        auto* out = reinterpret_cast<__m256i*>(to + i);
        if (drawEight(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)), _mm256_loadu_si256(out),
                      tint, tinted, blend, drawn))
            _mm256_storeu_si256(out, drawn);
    }
    if (i == n) return;
    // Lanes past the row's end are neither read nor written; they read as clear pixels.
    const __m256i mask =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), _mm256_set_epi32(7, 6, 5, 4, 3, 2, 1, 0));
    auto* out = reinterpret_cast<int*>(to + i);
    if (drawEight(_mm256_maskload_epi32(reinterpret_cast<const int*>(from + i), mask),
                  _mm256_maskload_epi32(out, mask), tint, tinted, blend, drawn))
        _mm256_maskstore_epi32(out, mask, drawn);
}

// The answer is kept in the static, so later calls from useWidePixelRows() do not ask the
// processor again.
bool processorHasWideRows() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

// Chosen when the game starts, not asked at each row.
bool wideRowsChosen = processorHasWideRows();

// Returned by reference because useWidePixelRows() assigns through it.
bool& wideRows() {
    return wideRowsChosen;
}
#endif

// Draws `n` source pixels over the target row. With `blend` false the tinted source replaces the
// target, alpha included.
void drawRow(std::uint32_t* to, const std::uint32_t* from, int n, PixelTint t, bool blend) {
#if defined(HEXPOP_WIDE_ROWS)
    if (wideRows()) {
        drawRowWide(to, from, n, t, blend);
        return;
    }
#endif
    int i = 0;
    const bool tinted = !t.none();
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint = _mm_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b);
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    // Reads and writes four whole pixels at both pointers, so it may be called only where four
    // exist.
    auto four = [&](const std::uint32_t* source, std::uint32_t* target) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
        __m128i* out = reinterpret_cast<__m128i*>(target);
        if (blend) {
            const __m128i a = _mm_and_si128(s, alphaMask);
            // Wholly clear pixels leave the target as it is; wholly opaque ones untinted replace it.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) return;
            // Only full coverage takes this shortcut; a single translucent pixel among the four
            // sends them all through the blend.
            if (!tinted && _mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xffff) {
                _mm_storeu_si128(out, s);
                return;
            }
            const __m128i d = _mm_loadu_si128(out);
            const __m128i lo = blendTwo(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), tint, tinted);
            const __m128i hi = blendTwo(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), tint, tinted);
            _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
        } else if (tinted) {
            const __m128i lo = div255(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), tint));
            const __m128i hi = div255(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), tint));
            _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
        } else {
            _mm_storeu_si128(out, s);
        }
    };
    for (; i + 4 <= n; i += 4)
        four(from + i, to + i);
    // The last one to three pixels go through the same steps from a copy: clear ones added to fill
    // the four, which are not written back.
    // Copied pixel by pixel, not by memcpy: a call per copy would cost more than the blend.
    if (const int rest = n - i; rest > 0) {
        // Calling four() on the row itself would touch pixels past its end, which may belong to
        // the next row or to no row.
        std::uint32_t source[4] = {0, 0, 0, 0}, target[4] = {0, 0, 0, 0};
        // The cases fall through on purpose: a rest of 3 copies pixels 2, 1 and 0, a rest of 2
        // copies 1 and 0, and the default is a rest of 1.
        switch (rest) {
            case 3:
                source[2] = from[i + 2];
                target[2] = to[i + 2];
                [[fallthrough]];
            case 2:
                source[1] = from[i + 1];
                target[1] = to[i + 1];
                [[fallthrough]];
            default:
                source[0] = from[i];
                target[0] = to[i];
        }
        four(source, target);
        switch (rest) {
            case 3:
                to[i + 2] = target[2];
                [[fallthrough]];
            case 2:
                to[i + 1] = target[1];
                [[fallthrough]];
            default:
                to[i] = target[0];
        }
    }
}
#else
// One pixel at a time where the processor has no SSE2.
std::uint32_t drawOne(std::uint32_t s, std::uint32_t d, PixelTint t, bool tinted, bool blend) {
    std::uint32_t sb = s & 0xff, sg = s >> 8 & 0xff, sr = s >> 16 & 0xff, sa = s >> 24;
    // Alpha is tinted along with the colours and before the blend, which must weigh by the tinted
    // alpha.
    if (tinted) {
        sb = div255(sb * t.b);
        sg = div255(sg * t.g);
        sr = div255(sr * t.r);
        sa = div255(sa * t.a);
    }
    if (!blend) return sa << 24 | sr << 16 | sg << 8 | sb;
    const std::uint32_t keep = 255 - sa;
    const std::uint32_t b = div255(sb * sa + (d & 0xff) * keep);
    const std::uint32_t g = div255(sg * sa + (d >> 8 & 0xff) * keep);
    const std::uint32_t r = div255(sr * sa + (d >> 16 & 0xff) * keep);
    // Alpha builds up instead of being averaged: 128 over 128 gives (32640 + 16256) / 255, rounded
    // to 192.
    const std::uint32_t a = div255(255 * sa + (d >> 24) * keep);
    return a << 24 | r << 16 | g << 8 | b;
}

void drawRow(std::uint32_t* to, const std::uint32_t* from, int n, PixelTint t, bool blend) {
    const bool tinted = !t.none();
    for (int i = 0; i < n; ++i)
        to[i] = drawOne(from[i], to[i], t, tinted, blend);
}
#endif

}  // namespace

bool useWidePixelRows(bool wide) {
#if defined(HEXPOP_WIDE_ROWS)
    // Asking for wide rows without AVX2 leaves them off, and the result tells which kind is now in
    // use. The flag is a plain variable, so it must not be switched while another thread draws.
    return wideRows() = wide && processorHasWideRows();
#else
    (void)wide;
    return false;
#endif
}

// Writes `value` as it is, alpha included, with no blending; parts of the box outside the target
// are dropped.
void fillPixels(const PixelTarget& to, const PixelBox& box, std::uint32_t value) {
    const PixelBox b = within(box, to.width, to.height);
    if (b.empty()) return;
    for (int y = b.y; y < b.y + b.h; ++y) {
        // The cast comes before the multiplication, so the offset is worked out at pointer width
        // instead of in int.
        std::uint32_t* row = to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch + b.x;
        int x = 0;
#if defined(__SSE2__)
        const __m128i four = _mm_set1_epi32(static_cast<int>(value));
        for (; x + 4 <= b.w; x += 4)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), four);
#endif
        // Finishes the pixels left after the groups of four, or the whole row without SSE2.
        std::fill(row + x, row + b.w, value);
    }
}

void blendColor(const PixelTarget& to, const PixelBox& box, PixelTint color) {
    const PixelBox b = within(box, to.width, to.height);
    if (b.empty() || color.a == 0) return;
    const std::uint32_t argb = static_cast<std::uint32_t>(color.a) << 24 |
                               static_cast<std::uint32_t>(color.r) << 16 |
                               static_cast<std::uint32_t>(color.g) << 8 | color.b;
    // An opaque colour hides the target completely, so a plain fill gives the same result as the
    // blend.
    if (color.a == 255) {
        fillPixels(to, b, argb);
        return;
    }
    thread_local std::vector<std::uint32_t> source;  // kept: a fill a frame allocates nothing
    // One row of the colour serves for every row of the box, since its pixels are all alike.
    source.assign(static_cast<std::size_t>(b.w), argb);
    for (int y = b.y; y < b.y + b.h; ++y)
        drawRow(to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch + b.x, source.data(), b.w, PixelTint{},
                true);
}

// Fills row by row between the long edge, from top to bottom point, and whichever short edge lies
// at that height. A pixel belongs to the triangle when its centre does, with left and top limits
// included and right and bottom ones left out, so a translucent shape made of adjoining triangles
// shows no doubled seam.
void fillTriangle(const PixelTarget& to, const PixelBox& clip, float ax, float ay, float bx, float by,
                  float cx, float cy, PixelTint color) {
    struct Point {
        float x, y;
    };
    Point p[3] = {{ax, ay}, {bx, by}, {cx, cy}};
    // Each edge is taken from its upper end (then its left one), so that two triangles sharing it
    // find the same crossings.
    auto above = [](const Point& a, const Point& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); };
    std::sort(p, p + 3, above);
    const PixelBox b = within(clip, to.width, to.height);
    // A triangle without height covers no centre, and its long edge would divide by zero in
    // crossing().
    if (b.empty() || color.a == 0 || p[2].y <= p[0].y) return;
    auto crossing = [](const Point& from, const Point& to, float y) {
        return from.x + (to.x - from.x) * ((y - from.y) / (to.y - from.y));
    };
    // The first row whose centre is not above the top: 10.2 gives row 10 (centre 10.5), 10.6 gives
    // row 11. The same rounding for the bottom makes `end` exclusive.
    const int first = std::max(b.y, static_cast<int>(std::ceil(p[0].y - 0.5f)));
    const int end = std::min(b.y + b.h, static_cast<int>(std::ceil(p[2].y - 0.5f)));
    for (int y = first; y < end; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        const float along = crossing(p[0], p[2], centre);
        // The strict comparison avoids a level short edge: with the two upper points at one height
        // the lower edge is taken, with the two lower ones the upper edge.
        const float other = centre < p[1].y ? crossing(p[0], p[1], centre) : crossing(p[1], p[2], centre);
        const float left = std::min(along, other), right = std::max(along, other);
        const int x0 = std::max(b.x, static_cast<int>(std::ceil(left - 0.5f)));
        const int x1 = std::min(b.x + b.w, static_cast<int>(std::ceil(right - 0.5f)));
        if (x1 > x0) blendColor(to, PixelBox{x0, y, x1 - x0, 1}, color);
    }
}

// Copies the box to the same coordinates it has in the source, cut to both pictures. The two
// memory areas must not overlap, as memcpy requires.
void copyPixels(const PixelTarget& to, const PixelSource& from, const PixelBox& box) {
    const PixelBox b = within(within(box, to.width, to.height), from.width, from.height);
    if (b.empty()) return;
    for (int y = b.y; y < b.y + b.h; ++y)
        std::memcpy(to.pixels + static_cast<std::ptrdiff_t>(y) * to.pitch + b.x,
                    from.pixels + static_cast<std::ptrdiff_t>(y) * from.pitch + b.x,
                    static_cast<std::size_t>(b.w) * 4);
}

// Draws the picture unscaled with its top-left pixel at (x, y), which may lie outside the target.
void drawPixels(const PixelTarget& to, const PixelBox& clip, const PixelSource& from, int x, int y,
                PixelTint tint, bool blend) {
    const PixelBox b =
        intersection(within(clip, to.width, to.height), PixelBox{x, y, from.width, from.height});
    // A wholly clear tint changes nothing when blending, but without blending clear pixels still
    // have to be written.
    if (b.empty() || (blend && tint.a == 0)) return;
    // Subtracting y and x turns a target position back into a source one: a picture at x = -5
    // clipped at 0 starts from its column 5.
    for (int row = b.y; row < b.y + b.h; ++row)
        drawRow(to.pixels + static_cast<std::ptrdiff_t>(row) * to.pitch + b.x,
                from.pixels + static_cast<std::ptrdiff_t>(row - y) * from.pitch + (b.x - x), b.w, tint,
                blend);
}

// Stretches the picture over the box from (x0, y0) to (x1, y1), taking the nearest source pixel
// without smoothing. Mirrored or empty boxes draw nothing.
void drawScaledPixels(const PixelTarget& to, const PixelBox& clip, const PixelSource& from, float x0,
                      float y0, float x1, float y1, PixelTint tint, bool blend) {
    if (from.width <= 0 || from.height <= 0 || x1 <= x0 || y1 <= y0 || (blend && tint.a == 0)) return;
    // Edges round by pixel centres as in fillTriangle, so two pictures sharing an edge neither
    // overlap nor leave a gap.
    const int left = static_cast<int>(std::ceil(x0 - 0.5f)), right = static_cast<int>(std::ceil(x1 - 0.5f));
    const int top = static_cast<int>(std::ceil(y0 - 0.5f)), bottom = static_cast<int>(std::ceil(y1 - 0.5f));
    const PixelBox b =
        intersection(within(clip, to.width, to.height), PixelBox{left, top, right - left, bottom - top});
    if (b.empty()) return;
    // The source pixel under each target pixel's centre.
    auto nearest = [](int at, float origin, float scale, int size) {
        // Four source pixels over a width of 8 from origin 0 have scale 0.5, so target pixel 5
        // reads 5.5 * 0.5 = 2.75, source pixel 2.
        const int i = static_cast<int>(std::floor((static_cast<float>(at) + 0.5f - origin) * scale));
        // Rounding at the far edge can reach `size` itself, one past the last pixel.
        return std::clamp(i, 0, size - 1);
    };
    const float across = static_cast<float>(from.width) / (x1 - x0),
                down = static_cast<float>(from.height) / (y1 - y0);
    // Kept from call to call: copies a frame allocate nothing.
    thread_local std::vector<int> columns;
    thread_local std::vector<std::uint32_t> row;
    columns.resize(static_cast<std::size_t>(b.w));
    row.resize(static_cast<std::size_t>(b.w));
    // The source column depends only on the target column, so it is worked out once and reused for
    // every row.
    for (int i = 0; i < b.w; ++i)
        columns[static_cast<std::size_t>(i)] = nearest(b.x + i, x0, across, from.width);
    for (int j = 0; j < b.h; ++j) {
        const std::uint32_t* source =
            from.pixels + static_cast<std::ptrdiff_t>(nearest(b.y + j, y0, down, from.height)) * from.pitch;
        for (int i = 0; i < b.w; ++i)
            row[static_cast<std::size_t>(i)] = source[columns[static_cast<std::size_t>(i)]];
        drawRow(to.pixels + static_cast<std::ptrdiff_t>(b.y + j) * to.pitch + b.x, row.data(), b.w, tint,
                blend);
    }
}

// Draws the picture over a parallelogram given by where its top-left (x0, y0), top-right (x1, y1)
// and bottom-left (x3, y3) corners land. It goes backwards, from each target pixel to the source
// pixel under its centre, so turning leaves no holes.
void drawTurnedPixels(const PixelTarget& to, const PixelBox& clip, const PixelSource& from, float x0,
                      float y0, float x1, float y1, float x3, float y3, PixelTint tint) {
    const float ux = x1 - x0, uy = y1 - y0, vx = x3 - x0, vy = y3 - y0;
    const float det = ux * vy - uy * vx;
    // The determinant is the parallelogram's signed area; near zero the mapping has no usable
    // inverse. A negative one is a mirrored picture and is drawn.
    if (from.width <= 0 || from.height <= 0 || std::abs(det) < 1e-6f || tint.a == 0) return;
    const float x2 = x1 + vx, y2 = y1 + vy;
    const float left = std::min({x0, x1, x2, x3}), right = std::max({x0, x1, x2, x3});
    const float top = std::min({y0, y1, y2, y3}), bottom = std::max({y0, y1, y2, y3});
    // Rounded outwards to a box around all four corners; pixels in it but outside the picture are
    // sorted out one by one below.
    const int l = static_cast<int>(std::floor(left)), t = static_cast<int>(std::floor(top));
    const PixelBox b = intersection(
        within(clip, to.width, to.height),
        PixelBox{l, t, static_cast<int>(std::ceil(right)) - l, static_cast<int>(std::ceil(bottom)) - t});
    if (b.empty()) return;
    // Where a pixel centre lies across (u) and down (v) the picture, 0 to 1 inside it; both move by
    // a fixed step from one pixel of a row to the next.
    const float uStep = vy / det, vStep = -uy / det;
    thread_local std::vector<std::uint32_t> row;
    row.resize(static_cast<std::size_t>(b.w));
    const float w = static_cast<float>(from.width), h = static_cast<float>(from.height);
    for (int j = 0; j < b.h; ++j) {
        // Starting each row afresh keeps the rounding errors of the repeated steps from building
        // up down the picture.
        const float dx = static_cast<float>(b.x) + 0.5f - x0, dy = static_cast<float>(b.y + j) + 0.5f - y0;
        // Solves d = u * (ux, uy) + v * (vx, vy). For a quarter turn with edges (0, 4) and (-4, 0)
        // the determinant is 16, and the offset (-1, 1) gives u = 0.25 and v = 0.25.
        float u = (dx * vy - dy * vx) / det, v = (ux * dy - uy * dx) / det;
        for (int i = 0; i < b.w; ++i, u += uStep, v += vStep) {
            const bool inside = u >= 0 && u < 1 && v >= 0 && v < 1;
            // For u just below 1 the product can round up to the full width, which the minimum
            // brings back to the last column.
            const int sx = std::min(static_cast<int>(u * w), from.width - 1);
            const int sy = std::min(static_cast<int>(v * h), from.height - 1);
            row[static_cast<std::size_t>(i)] =
                inside ? from.pixels[static_cast<std::ptrdiff_t>(sy) * from.pitch + sx] : 0;
        }
        // Outside the picture the row holds clear pixels, which the blend leaves as they are.
        drawRow(to.pixels + static_cast<std::ptrdiff_t>(b.y + j) * to.pitch + b.x, row.data(), b.w, tint,
                true);
    }
}

}  // namespace hexpop
