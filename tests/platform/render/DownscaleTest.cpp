#include "platform/render/Downscale.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace hexpop {
namespace {

std::uint32_t at(const SDL_Surface* s, int x, int y) {
    return static_cast<const std::uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
}

// Halved, each 2 × 2 block becomes its colour; a clear pixel beside an opaque one lends no colour,
// only transparency.
TEST(Downscale, AveragesEachAreaWithoutTheColourOfClearPixels) {
    const std::uint32_t red = 0xffff0000u, blue = 0xff0000ffu, clear = 0x00000000u;
    const std::vector<std::uint32_t> pixels = {
        red,  red,  blue, clear,  //
        red,  red,  blue, clear,  //
        blue, blue, red,  red,    //
        blue, blue, red,  red,
    };
    SDL_Surface* half = downscaled({pixels.data(), 4, 4, 4}, 2, 2);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(at(half, 0, 0), red);
    EXPECT_EQ(at(half, 0, 1), blue);
    EXPECT_EQ(at(half, 1, 1), red);
    const std::uint32_t edge = at(half, 1, 0);
    EXPECT_NEAR(static_cast<int>(edge >> 24), 128, 1) << "half covered";
    EXPECT_EQ(edge & 0x00ffffffu, 0x0000ffu) << "pure blue, not darkened by the clear black";
    SDL_FreeSurface(half);
}

// At a size that is no whole fraction of the source, the picture's coverage is kept: a square
// filling the left half stays the left half.
TEST(Downscale, KeepsCoverageAtSizesBetweenWholeFractions) {
    const int w = 10, h = 7;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            pixels[static_cast<std::size_t>(y * w + x)] = 0xff20c040u;
    SDL_Surface* smaller = downscaled({pixels.data(), w, w, h}, 6, 4);
    ASSERT_NE(smaller, nullptr);
    double covered = 0;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            covered += static_cast<double>(at(smaller, x, y) >> 24) / 255;
    EXPECT_NEAR(covered / 24, 0.5, 0.02);
    EXPECT_EQ(at(smaller, 0, 0), 0xff20c040u);
    EXPECT_EQ(at(smaller, 5, 3) >> 24, 0u);
    SDL_FreeSurface(smaller);
    EXPECT_EQ(downscaled({pixels.data(), w, w, h}, 11, 4), nullptr) << "only smaller";
}

}  // namespace
}  // namespace hexpop
