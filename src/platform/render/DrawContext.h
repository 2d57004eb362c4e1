#pragma once
// What a drawable node may ask of the renderer. Coordinates are world design units (y up); the
// renderer maps them to pixels through its camera. Kept free of SDL so game code can draw too.
#include <span>
#include <string>

#include "platform/Math.h"
#include "platform/render/Affine.h"
#include "platform/render/ArtMemo.h"
#include "platform/render/TextStyle.h"

namespace hexpop {

/// Tints combine by multiplying each channel.
inline Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// The four corners an image is stretched over: its top-left, top-right, bottom-right, bottom-left.
struct Quad {
    Vec2 corners[4];
};

class DrawContext {
public:
    virtual ~DrawContext() = default;
    /// The art file `key` (assets/art/key.svg), rasterized for the quad's size on screen, tinted.
    virtual void drawArt(const std::string& key, const Quad& quad, Color tint) = 0;
    /// drawArt from a drawable that keeps `memo` beside `key`, for a renderer to note where it found
    /// the art.
    virtual void drawArtWithMemo(const std::string& key, ArtMemo& memo, const Quad& quad, Color tint) {
        (void)memo;
        drawArt(key, quad, tint);
    }
    /// The art `key` as drawArt draws it, for a picture that looks the same turned by `periodDegrees`
    /// (a glow of twelve rays: 30). A renderer may draw it turned by less, to the nearest of a few
    /// turns within one period, so a picture that keeps turning comes back to the same drawings.
    virtual void drawSymmetricArt(const std::string& key, const Quad& quad, Color tint, float periodDegrees) {
        (void)periodDegrees;
        drawArt(key, quad, tint);
    }
    /// A filled triangle list (three points per triangle).
    virtual void fillTriangles(std::span<const Vec2> points, Color color) = 0;
    /// A filled disc; here a twelve-sided polygon of triangles, which a renderer may copy instead.
    virtual void fillDisc(Vec2 centre, float radius, Color color);
    /// A text anchored at the transform's origin as the style says.
    virtual void drawText(const std::string& text, const TextStyle& style, const Affine& transform,
                          Color tint) = 0;
    /// Until the matching popClip, drawing shows only inside the area (and inside every area pushed
    /// before it); a rotated area clips to its upright bounds.
    virtual void pushClip(const Quad& /*area*/) {}
    virtual void popClip() {}
    /// False when nothing drawn within `radius` of `centre` can show, so a walk may pass by a
    /// subtree that promises to draw there alone.
    virtual bool mayShow(Vec2 /*centre*/, float /*radius*/) const { return true; }
};

}  // namespace hexpop
