#include "platform/render/PixelBlend.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace hexpop {
namespace {

int channelDifference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most,
                        std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
    return most;
}

// Random pixels, with many wholly clear and wholly opaque ones, as rasterized art has.
std::vector<std::uint32_t> randomPixels(std::mt19937& random, std::size_t n) {
    std::vector<std::uint32_t> out(n);
    for (std::uint32_t& p : out) {
        const std::uint32_t kind = random() % 4;
        const std::uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
        p = alpha << 24 | (random() & 0xffffff);
    }
    return out;
}

// The same copy done by SDL's software renderer on an ARGB8888 surface.
class SdlReference {
public:
    SdlReference(int width, int height, const std::vector<std::uint32_t>& start)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
        if (surface_) std::memcpy(surface_->pixels, start.data(), start.size() * 4);
    }
    ~SdlReference() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return renderer_ != nullptr; }

    void copy(const std::vector<std::uint32_t>& pixels, int w, int h, SDL_Rect at, SDL_Rect clip,
              PixelTint tint, bool blend) {
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(t, tint.a);
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_RenderCopy(renderer_, t, nullptr, &at);
        SDL_RenderFlush(renderer_);
        SDL_DestroyTexture(t);
    }

    void fill(SDL_Rect box, PixelTint color) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &box);
        SDL_RenderFlush(renderer_);
    }

    /// The largest difference of a channel between its picture and `ours`, a picture of its size.
    int worstDifference(const std::vector<std::uint32_t>& ours) const {
        int worst = 0;
        for (int y = 0; y < surface_->h; ++y)
            for (int x = 0; x < surface_->w; ++x)
                worst =
                    std::max(worst, channelDifference(ours[static_cast<std::size_t>(y * surface_->w + x)],
                                                      static_cast<const std::uint32_t*>(
                                                          surface_->pixels)[y * (surface_->pitch / 4) + x]));
        return worst;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

constexpr int kWidth = 40, kHeight = 24;

// Blends and copies match SDL's software renderer to a few steps of rounding (its untinted blend
// divides by 256, not 255), over rows of every length around the four-pixel steps, tinted or not,
// clipped, and partly outside the target.
TEST(PixelBlend, CopiesMatchTheSoftwareRenderer) {
    std::mt19937 random(7);
    struct Case {
        int x, y, w, h;
        SDL_Rect clip;
        PixelTint tint;
        bool blend;
    };
    std::vector<Case> cases;
    for (int w = 1; w <= 9; ++w)
        cases.push_back({3, 2, w, 5, {0, 0, kWidth, kHeight}, {}, true});
    cases.push_back({5, 4, 13, 7, {0, 0, kWidth, kHeight}, {200, 120, 40, 255}, true});
    cases.push_back({5, 4, 13, 7, {0, 0, kWidth, kHeight}, {255, 255, 255, 90}, true});
    cases.push_back({5, 4, 13, 7, {0, 0, kWidth, kHeight}, {30, 250, 128, 160}, true});
    cases.push_back({-6, -3, 17, 9, {0, 0, kWidth, kHeight}, {}, true});
    cases.push_back({kWidth - 7, kHeight - 4, 17, 9, {0, 0, kWidth, kHeight}, {}, true});
    cases.push_back({2, 2, 30, 18, {9, 5, 11, 6}, {}, true});
    cases.push_back({2, 2, 30, 18, {9, 5, 11, 6}, {}, false});
    cases.push_back({1, 1, 7, 6, {0, 0, kWidth, kHeight}, {90, 180, 255, 255}, false});
    // Four pixels at a time, as on a processor without AVX2, and eight where this one has it.
    for (const bool wide : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(useWidePixelRows(wide) ? "eight" : "four") + " at a time, at " +
                         std::to_string(c.x) + "," + std::to_string(c.y) + " size " + std::to_string(c.w) +
                         "x" + std::to_string(c.h) + (c.blend ? " blended" : " copied"));
            std::vector<std::uint32_t> start = randomPixels(random, kWidth * kHeight);
            for (std::uint32_t& p : start)
                p |= 0xff000000u;  // an opaque picture below, as the screen holds
            const std::vector<std::uint32_t> source =
                randomPixels(random, static_cast<std::size_t>(c.w * c.h));
            SdlReference sdl(kWidth, kHeight, start);
            ASSERT_TRUE(sdl.ok());
            sdl.copy(source, c.w, c.h, {c.x, c.y, c.w, c.h}, c.clip, c.tint, c.blend);
            std::vector<std::uint32_t> ours = start;
            drawPixels({ours.data(), kWidth, kWidth, kHeight}, {c.clip.x, c.clip.y, c.clip.w, c.clip.h},
                       {source.data(), c.w, c.w, c.h}, c.x, c.y, c.tint, c.blend);
            EXPECT_LE(sdl.worstDifference(ours), 3);
        }
    useWidePixelRows(true);
}

TEST(PixelBlend, BlendedFillsMatchTheSoftwareRenderer) {
    std::mt19937 random(11);
    for (PixelTint color : {PixelTint{255, 0, 0, 255}, PixelTint{20, 200, 90, 128},
                            PixelTint{255, 255, 255, 1}, PixelTint{0, 0, 0, 0}}) {
        SCOPED_TRACE("alpha " + std::to_string(color.a));
        std::vector<std::uint32_t> start = randomPixels(random, kWidth * kHeight);
        for (std::uint32_t& p : start)
            p |= 0xff000000u;
        SdlReference sdl(kWidth, kHeight, start);
        ASSERT_TRUE(sdl.ok());
        sdl.fill({-3, 5, 21, 30}, color);
        std::vector<std::uint32_t> ours = start;
        blendColor({ours.data(), kWidth, kWidth, kHeight}, {-3, 5, 21, 30}, color);
        EXPECT_LE(sdl.worstDifference(ours), 2);
    }
}

// A stretched copy covers exactly the pixels whose centres lie inside its rectangle, each from the
// source pixel under that centre, and nothing outside its clip.
TEST(PixelBlend, StretchedCopiesCoverThePixelsTheirRectangleHolds) {
    const std::uint32_t a = 0xffff0000u, b = 0xff00ff00u, c = 0xff0000ffu, d = 0xffffffffu;
    const std::vector<std::uint32_t> quadrants = {a, b, c, d};
    const PixelSource source{quadrants.data(), 2, 2, 2};
    struct Case {
        float x0, y0, x1, y1;
        PixelBox covered;
    };
    const Case cases[] = {
        {2, 2, 6, 6, {2, 2, 4, 4}},              // twice as large, on whole pixels
        {2.4f, 2.6f, 5.4f, 5.6f, {2, 3, 3, 3}},  // between pixels: the centres inside
        {2.6f, 2.4f, 3.4f, 3.4f, {3, 2, 0, 0}},  // too thin to hold a centre across
        {-3, -3, 3, 3, {0, 0, 3, 3}},            // partly off the target
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.x0) + "," + std::to_string(k.y0));
        std::vector<std::uint32_t> target(10 * 10, 0xff000000u);
        drawScaledPixels({target.data(), 10, 10, 10}, {0, 0, 10, 10}, source, k.x0, k.y0, k.x1, k.y1, {},
                         true);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                const bool inside = x >= k.covered.x && x < k.covered.x + k.covered.w && y >= k.covered.y &&
                                    y < k.covered.y + k.covered.h;
                const std::uint32_t got = target[static_cast<std::size_t>(y * 10 + x)];
                if (!inside) {
                    EXPECT_EQ(got, 0xff000000u) << x << "," << y;
                    continue;
                }
                const bool right = (static_cast<float>(x) + 0.5f - k.x0) * 2 / (k.x1 - k.x0) >= 1;
                const bool lower = (static_cast<float>(y) + 0.5f - k.y0) * 2 / (k.y1 - k.y0) >= 1;
                EXPECT_EQ(got, quadrants[static_cast<std::size_t>((lower ? 2 : 0) + (right ? 1 : 0))])
                    << x << "," << y;
            }
    }
    std::vector<std::uint32_t> target(10 * 10, 0xff000000u);
    drawScaledPixels({target.data(), 10, 10, 10}, {4, 4, 2, 2}, source, 0, 0, 10, 10, {}, true);
    int drawn = 0;
    for (std::uint32_t p : target)
        drawn += p != 0xff000000u;
    EXPECT_EQ(drawn, 4) << "only the clip's pixels";
}

// A turned copy covers the pixels whose centres lie inside its parallelogram, each from the source
// pixel under that centre: turned a quarter, the picture's width runs down the target.
TEST(PixelBlend, TurnedCopiesCoverTheirParallelogram) {
    const std::uint32_t red = 0xffff0000u, blue = 0xff0000ffu, below = 0xff000000u;
    const std::vector<std::uint32_t> halves = {red, blue};
    std::vector<std::uint32_t> target(8 * 8, below);
    // Top-left corner at (4, 2), the width along (0, 4), the height along (-2, 0).
    drawTurnedPixels({target.data(), 8, 8, 8}, {0, 0, 8, 8}, {halves.data(), 2, 2, 1}, 4, 2, 4, 6, 2, 2, {});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 4 && y >= 2 && y < 6;
            const std::uint32_t want = !inside ? below : y < 4 ? red : blue;
            EXPECT_EQ(target[static_cast<std::size_t>(y * 8 + x)], want) << x << "," << y;
        }
    std::vector<std::uint32_t> faded(8 * 8, below);
    drawTurnedPixels({faded.data(), 8, 8, 8}, {0, 0, 8, 8}, {halves.data(), 2, 2, 1}, 4, 2, 4, 6, 2, 2,
                     {255, 255, 255, 128});
    EXPECT_NEAR(static_cast<int>(faded[2 * 8 + 2] >> 16 & 0xff), 128, 1) << "tinted like any copy";
}

// Triangles that share an edge share no pixel: a see-through square made of two, split along
// either diagonal or not on whole pixels, blends each pixel inside it once and none outside.
TEST(PixelBlend, TrianglesSharingAnEdgeBlendEachPixelOnce) {
    struct Case {
        float x0, y0, x1, y1;
        bool otherDiagonal;
    };
    for (const Case& c : {Case{2, 2, 10, 9, false}, Case{2, 2, 10, 9, true},
                          Case{1.3f, 2.7f, 9.6f, 8.2f, false}, Case{1.3f, 2.7f, 9.6f, 8.2f, true}}) {
        SCOPED_TRACE(std::to_string(c.x0) + (c.otherDiagonal ? " other diagonal" : ""));
        std::vector<std::uint32_t> target(12 * 12, 0xff000000u);
        const PixelTarget to{target.data(), 12, 12, 12};
        const PixelTint half{255, 255, 255, 128};
        if (c.otherDiagonal) {
            fillTriangle(to, {0, 0, 12, 12}, c.x1, c.y0, c.x0, c.y1, c.x0, c.y0, half);
            fillTriangle(to, {0, 0, 12, 12}, c.x1, c.y0, c.x1, c.y1, c.x0, c.y1, half);
        } else {
            fillTriangle(to, {0, 0, 12, 12}, c.x0, c.y0, c.x1, c.y0, c.x1, c.y1, half);
            fillTriangle(to, {0, 0, 12, 12}, c.x0, c.y0, c.x1, c.y1, c.x0, c.y1, half);
        }
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
                const bool inside = cx >= c.x0 && cx < c.x1 && cy >= c.y0 && cy < c.y1;
                const int red = static_cast<int>(target[static_cast<std::size_t>(y * 12 + x)] >> 16 & 0xff);
                EXPECT_NEAR(red, inside ? 128 : 0, 1) << x << "," << y;
            }
    }
}

}  // namespace
}  // namespace hexpop
