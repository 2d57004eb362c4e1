#pragma once
// An upright raster turned, mirrored or sheared into a raster of its own, so that a picture drawn the
// same way frame after frame is copied rather than rasterized as two textured triangles each time.
#include <array>

#include "platform/Math.h"

struct SDL_Surface;

namespace hexpop {

/// Where the corners of a picture land in a raster: its top-left, top-right, bottom-right and
/// bottom-left, in pixels from the raster's top-left.
using Corners = std::array<Vec2, 4>;

/// `upright` (32 bits a pixel, with alpha) drawn over `corners` into a new ARGB8888 surface of
/// `width` × `height`, sampled bilinearly with its alpha premultiplied so edges do not darken; pixels
/// outside the picture are clear. Null when the corners do not span an area or memory runs out.
SDL_Surface* turnedRaster(SDL_Surface& upright, const Corners& corners, int width, int height);

}  // namespace hexpop
