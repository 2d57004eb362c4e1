/*
 * Checks the rewriting of an SVG's root element so that its picture stretches to a raster of
 * another shape. The first test rasterizes the result with SDL_image and looks at its pixels; the
 * second covers the inputs for which no new text is returned, then compares one rewritten root
 * exactly.
 */
#include "platform/render/StretchedSvg.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace hexpop {
namespace {

// The rectangle covers the whole viewBox, so any clear pixel in the raster means that the picture
// was not stretched to fill it.
constexpr const char* kBar =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="190" height="34" viewBox="0 0 190 34">
<rect x="0" y="0" width="190" height="34" fill="#ff0000" stroke-width="2"/></svg>)";

// The rasterizer must then fill exactly the raster asked for, edge to edge.
TEST(StretchedSvg, AStretchedPictureFillsTheRasterAskedFor) {
    for (auto [width, height] : {std::pair{380, 34}, {95, 68}, {40, 40}}) {
        const std::optional<std::string> svg = stretchedSvg(kBar, width, height);
        ASSERT_TRUE(svg) << width << "x" << height;
        // SDL reads the string's memory without copying it, so svg must outlive rw.
        SDL_RWops* rw = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
        SDL_RWclose(rw);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        EXPECT_EQ(s->w, width);
        EXPECT_EQ(s->h, height);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        // One pixel in from two opposite corners, clear of softened edges, and the centre. With
        // its shape kept, the bar would cover only 190 of the 380 columns in the first case.
        for (auto [x, y] : {std::pair{1, 1}, {width - 2, height - 2}, {width / 2, height / 2}}) {
            Uint32 p = static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
            EXPECT_EQ(p >> 24, 0xffu) << "opaque at " << x << "," << y << " of " << width << "x" << height;
        }
        SDL_FreeSurface(argb);
        SDL_FreeSurface(s);
    }
}

TEST(StretchedSvg, LeavesAPictureAloneWhenItsShapeFitsOrCannotBeTold) {
    struct Case {
        const char* what;
        std::string svg;
        int width, height;
    };
    // In the first case both sides double (190 to 380, 34 to 68), so plain scaling is enough.
    const Case cases[] = {
        {"the same shape", kBar, 380, 68},
        {"within a pixel of it", kBar, 190, 34},
        {"no viewBox", R"(<svg width="190" height="34"><rect width="190" height="34"/></svg>)", 380, 34},
        {"no size of its own", R"(<svg viewBox="0 0 190 34"><rect width="190" height="34"/></svg>)", 380, 34},
        {"a shape it keeps on purpose",
         R"(<svg width="190" height="34" viewBox="0 0 190 34" preserveAspectRatio="xMidYMid"></svg>)", 380,
         34},
        {"not an SVG", "<png/>", 380, 34},
        {"no raster", kBar, 0, 34},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(stretchedSvg(c.svg, c.width, c.height)) << c.what;
    // An attribute that only ends in "width" is not the root's width.
    const std::optional<std::string> out =
        stretchedSvg(R"(<svg stroke-width="3" width="10" height="10" viewBox="0 0 10 10"/>)", 20, 10);
    ASSERT_TRUE(out);
    // Only the root's own width changes, from 10 to 20; the viewBox must stay, since it is what
    // gets stretched.
    EXPECT_EQ(
        *out,
        R"(<svg stroke-width="3" width="20" height="10" viewBox="0 0 10 10" preserveAspectRatio="none"/>)");
}

}  // namespace
}  // namespace hexpop
