#pragma once
// An upright raster turned, mirrored or sheared into a raster of its own, so that a turned picture is
// copied rather than rasterized as two textured triangles: once for a picture drawn the same way frame
// after frame, every frame for a larger one that keeps turning (turning it here costs less than the
// software renderer's triangles, and it is sampled smoothly).
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Math.h"

struct SDL_Surface;

namespace hexpop {

/// Where the corners of a picture land in a raster: its top-left, top-right, bottom-right and
/// bottom-left, in pixels from the raster's top-left.
using Corners = std::array<Vec2, 4>;

/// An upright picture's pixels with their colour premultiplied by their alpha (ARGB, 8 bits each),
/// kept to be turned many times. A clear border of one pixel goes round them, so sampling at the edge
/// needs no bounds checks: row y, column x of the picture is pixels[(y + 1) * (width + 2) + x + 1].
struct PremultipliedImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
};

/// `upright` (32 bits a pixel, with alpha) as a PremultipliedImage; empty when it cannot be read.
PremultipliedImage premultiplied(SDL_Surface& upright);

/// `source` drawn over `corners` into a new ARGB8888 surface of `width` × `height`, sampled bilinearly
/// (premultiplied, so edges do not darken), its alpha scaled by `alpha` (255: as it is); pixels outside
/// the picture are clear. Null when the corners do not span an area or memory runs out.
SDL_Surface* turnedRaster(const PremultipliedImage& source, const Corners& corners, int width, int height,
                          int alpha = 255);

}  // namespace hexpop
