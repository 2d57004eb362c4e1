#pragma once
// SVG text changed to fill a raster of another shape. The SVG rasterizer keeps a picture's shape, so
// a picture shown stretched (a bar frame, a squashed character) would be rasterized at its own shape
// and then scaled for every copy; told to stretch, it fills the raster as shown and is copied 1:1.
#include <optional>
#include <string>

namespace hexpop {

/// `svg` with its root's width and height set to `width` × `height` and told not to keep its shape,
/// when its own width and height differ in shape from that by more than a pixel; nothing when the
/// shape is close enough, or the root has no width, height and viewBox to go by.
std::optional<std::string> stretchedSvg(const std::string& svg, int width, int height);

}  // namespace hexpop
