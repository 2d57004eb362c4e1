#pragma once
// A smaller copy of a picture, each pixel the average of the source area it covers (colours weighted
// by their alpha, so clear pixels lend no colour): a picture whose size animates takes its passing
// sizes from a larger raster of it instead of rasterizing its art again for each.
#include "platform/render/PixelBlend.h"

struct SDL_Surface;

namespace hexpop {

/// An ARGB8888 surface of `width` × `height` (at most the source's size each way), null when memory
/// runs out or the sizes do not fit.
SDL_Surface* downscaled(const PixelSource& from, int width, int height);

}  // namespace hexpop
