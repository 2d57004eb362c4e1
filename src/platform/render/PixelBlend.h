#pragma once
// Fills, copies and blends of 32-bit pixels whose colour channels lie as in ARGB8888 (the software
// renderer's window surface and memory surfaces, and the textures made for it): what SDL's software
// blits do for the renderer's 1:1 copies, without their set-up for each copy, four pixels at a time.
// Blending is by the source's straight (not premultiplied) alpha, as SDL's blending blend mode.
#include <cstdint>

#include "platform/render/DirtyRegion.h"

namespace hexpop {

struct PixelTarget {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;  ///< pixels from one row to the next
    int width = 0, height = 0;
};

struct PixelSource {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;
    int width = 0, height = 0;
};

/// A colour to multiply a source's channels by, 255 each leaving them as they are.
struct PixelTint {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool none() const { return (r & g & b & a) == 255; }
};

/// Rows are drawn eight pixels at a time where the processor has AVX2 (the default), else four at a
/// time; false keeps them to four (tests check both). Returns whether they go eight at a time now.
bool useWidePixelRows(bool wide);

/// Sets the pixels of `box` (cut to the target) to `value`.
void fillPixels(const PixelTarget& to, const PixelBox& box, std::uint32_t value);

/// Blends `color` (RGBA) over the pixels of `box` (cut to the target), as a blending fill does.
void blendColor(const PixelTarget& to, const PixelBox& box, PixelTint color);

/// Blends `color` over the target pixels whose centres lie inside the triangle (a, b, c) and inside
/// `clip`. Triangles that share an edge share no pixel: a centre on the edge belongs to one of them.
void fillTriangle(const PixelTarget& to, const PixelBox& clip, float ax, float ay, float bx, float by,
                  float cx, float cy, PixelTint color);

/// Copies the pixels of `box` from a source of the target's size to the same place.
void copyPixels(const PixelTarget& to, const PixelSource& from, const PixelBox& box);

/// Draws `from` with its top-left at (x, y), only inside `clip` (cut to the target): its channels
/// multiplied by `tint`, then blended by its alpha over what is there when `blend`, else put in its
/// place. Where the target keeps alpha, a blend keeps it as SDL does: a + d * (1 - a).
void drawPixels(const PixelTarget& to, const PixelBox& clip, const PixelSource& from, int x, int y,
                PixelTint tint, bool blend);

/// Draws `from` stretched over the rectangle from (x0, y0) to (x1, y1) onto the target pixels whose
/// centres lie inside it and inside `clip`, each from the source pixel under its centre (as SDL's
/// software renderer scales a blended copy), tinted and blended or put as drawPixels does.
void drawScaledPixels(const PixelTarget& to, const PixelBox& clip, const PixelSource& from, float x0,
                      float y0, float x1, float y1, PixelTint tint, bool blend);

/// Draws `from` over the parallelogram whose top-left, top-right and bottom-left corners are
/// (x0, y0), (x1, y1) and (x3, y3), onto the target pixels whose centres lie inside it and inside
/// `clip`, each from the source pixel under its centre, tinted and blended by its alpha (an opaque
/// picture's pixels replace the target's).
void drawTurnedPixels(const PixelTarget& to, const PixelBox& clip, const PixelSource& from, float x0,
                      float y0, float x1, float y1, float x3, float y3, PixelTint tint);

}  // namespace hexpop
