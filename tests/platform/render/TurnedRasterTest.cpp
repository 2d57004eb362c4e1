/*
 * Paints a small three-colour picture, draws it through four destination corners into a new
 * surface and reads single pixels back. The source surface goes through premultiplied() first, and
 * the result comes back with plain, not premultiplied, colour, so samples compare directly with
 * the painted ARGB values. Every surface made here is freed by the test that asked for it.
 */
#include "platform/render/TurnedRaster.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace hexpop {
namespace {

constexpr std::uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff, kGreen = 0xff00ff00;

// 20 × 20: top-left quarter red, top-right blue, bottom half green.
SDL_Surface* quarters() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const std::uint32_t c = y >= 10 ? kGreen : x < 10 ? kRed : kBlue;
            // Rows are stepped by pitch, in bytes, since SDL may pad a row beyond 4 * width.
            std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + 4 * x, &c, 4);
        }
    return s;
}

std::uint32_t at(SDL_Surface* s, int x, int y) {
    std::uint32_t c;
    std::memcpy(&c, static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + 4 * x, 4);
    return c;
}

struct Sample {
    int x, y;
    std::uint32_t colour;
};

TEST(TurnedRaster, PutsEveryPartOfThePictureWhereItsCornersSay) {
    struct Case {
        const char* what;
        Corners corners;
        int size;
        std::vector<Sample> samples;
    };
    // Corners list where the picture's top-left, top-right, bottom-right and bottom-left land, in
    // that order. In the quarter turn the red quarter's centre (5, 5) lands at (20 - 5, 5) = (15,
    // 5), next to the sample at (15, 4). In the last case pixels outside 2..12 must stay 0, fully
    // clear.
    const Case cases[] = {
        {"as it is",
         {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}},
         20,
         {{4, 4, kRed}, {15, 4, kBlue}, {10, 15, kGreen}}},
        {"turned a quarter clockwise",
         {{{20, 0}, {20, 20}, {0, 20}, {0, 0}}},
         20,
         {{15, 4, kRed}, {15, 15, kBlue}, {4, 10, kGreen}}},
        {"mirrored",
         {{{20, 0}, {0, 0}, {0, 20}, {20, 20}}},
         20,
         {{15, 4, kRed}, {4, 4, kBlue}, {10, 15, kGreen}}},
        {"at half the size, moved",
         {{{2, 2}, {12, 2}, {12, 12}, {2, 12}}},
         14,
         {{4, 4, kRed}, {10, 4, kBlue}, {7, 10, kGreen}, {0, 0, 0}, {13, 13, 0}}},
    };
    for (const Case& c : cases) {
        SDL_Surface* source = quarters();
        SDL_Surface* turned = turnedRaster(premultiplied(*source), c.corners, c.size, c.size);
        ASSERT_NE(turned, nullptr) << c.what;
        EXPECT_EQ(turned->w, c.size);
        for (const Sample& s : c.samples)
            EXPECT_EQ(at(turned, s.x, s.y), s.colour) << c.what << " at " << s.x << "," << s.y;
        SDL_FreeSurface(turned);
        SDL_FreeSurface(source);
    }
}

TEST(TurnedRaster, BlendsItsEdgesWithoutDarkeningAndRefusesAFlatPicture) {
    SDL_Surface* source = quarters();
    // Turned 45° about its centre in a 30 × 30 raster: the corners of the raster stay clear, and an
    // edge pixel that is half covered keeps the picture's colour at half its alpha.
    const Corners diamond{{{15, 0.858f}, {29.142f, 15}, {15, 29.142f}, {0.858f, 15}}};
    const PremultipliedImage image = premultiplied(*source);
    SDL_Surface* turned = turnedRaster(image, diamond, 30, 30);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(at(turned, 0, 0), 0u);
    EXPECT_EQ(at(turned, 29, 29), 0u);
    // The diamond's upper left edge runs along x + y = 15.858, and this pixel's centre (11.5, 4.5)
    // sums to 16, so the edge cuts through it.
    const std::uint32_t edge = at(turned, 11, 4);
    EXPECT_GT(edge >> 24, 0u);
    EXPECT_LT(edge >> 24, 255u);
    EXPECT_EQ(edge & 0xffffff, kRed & 0xffffff) << "the edge is red, not a darker red";
    SDL_FreeSurface(turned);
    // The left corners coincide and so do the right ones, so the shape has no area and the mapping
    // cannot be inverted.
    const Corners flat{{{0, 0}, {20, 0}, {20, 0}, {0, 0}}};
    EXPECT_EQ(turnedRaster(image, flat, 20, 20), nullptr);
    // Faded to a quarter as it is turned: the colour stays, the alpha shrinks.
    SDL_Surface* faded = turnedRaster(image, {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}}, 20, 20, 64);
    ASSERT_NE(faded, nullptr);
    // Opaque red at fade 64 gives alpha 64, which is 0x40, with red still at 0xff.
    EXPECT_EQ(at(faded, 4, 4), 0x40ff0000u);
    SDL_FreeSurface(faded);
    SDL_FreeSurface(source);
}

}  // namespace
}  // namespace hexpop
