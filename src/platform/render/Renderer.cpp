#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/render/ArgbImage.h"
#include "platform/render/ArtCache.h"
#include "platform/render/DiscCache.h"
#include "platform/render/DrawTree.h"
#include "platform/render/ReadableTexture.h"
#include "platform/render/TextCache.h"

namespace hexpop {
namespace {

// Rasters and strings not drawn for this many frames (2 s at 60 fps) are freed.
constexpr std::uint64_t kCacheFrames = 120;
// A symmetric picture's turns are kept longer (15 s): a glow that fades out for a few seconds and
// back in comes back to the same turns, and they stay within its byte budget.
constexpr std::uint64_t kSymmetricCacheFrames = 900;
// They are looked for every this many frames: going through the caches costs a little each time.
constexpr std::uint64_t kEvictionFrames = 30;

// A turned picture larger than this (in pixels) is drawn turned every frame: it is seldom steady, and
// turning it into a raster of its own would cost a noticeable part of a frame.
constexpr int kMaxTurnedPixels = 128 * 128;
// A symmetric picture that keeps turning gets a raster for each of its few turns up to this size.
constexpr int kMaxSymmetricPixels = 256 * 256;
// Its turns are this far apart at its rim (in pixels), and there are at most this many in a period;
// in a large window fewer, so that its rasters and the copies made from them stay within this many bytes,
// down to turns this far apart: a picture that would need more is turned every frame.
constexpr float kSymmetricRimStep = 0.5f;
constexpr float kCoarsestSymmetricRimStep = 2;
constexpr int kMaxSymmetricTurns = 256;
constexpr float kMaxSymmetricBytes = 12 * 1024 * 1024;
// Below this, a picture that keeps turning is cheaper to draw turned than to turn into a texture.
constexpr int kMinTurnedOncePixels = 32 * 32;

SDL_Color toSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Rect toSdl(const PixelRect& r) {
    int x0 = roundToInt(r.x), y0 = roundToInt(r.y);
    int x1 = roundToInt(r.x + r.w), y1 = roundToInt(r.y + r.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelBox toBox(const SDL_Rect& r) {
    return {r.x, r.y, r.w, r.h};
}

SDL_Rect toSdl(const PixelBox& b) {
    return {b.x, b.y, b.w, b.h};
}

// A fast 64-bit hash of a few machine words; what matters is that different draws differ.
struct Hasher {
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    void add(std::uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
    }
    void addBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        std::size_t i = 0;
        for (; i + 8 <= size; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i, 8);
            add(word);
        }
        std::uint64_t rest = 0;
        std::memcpy(&rest, bytes + i, size - i);
        add(rest ^ size);
    }
};

// The pixels two triangles cover when they make an upright rectangle in one colour (those whose
// centres lie inside it); nothing for any other pair.
std::optional<PixelBox> uprightRectangle(const SDL_Vertex* v) {
    const float x0 = std::min({v[0].position.x, v[1].position.x, v[2].position.x}),
                x1 = std::max({v[0].position.x, v[1].position.x, v[2].position.x}),
                y0 = std::min({v[0].position.y, v[1].position.y, v[2].position.y}),
                y1 = std::max({v[0].position.y, v[1].position.y, v[2].position.y});
    // Each triangle holds three of the rectangle's corners; they cover it when the corners they
    // leave out are opposite ones.
    int missing[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
        int corners = 0;
        for (int i = 0; i < 3; ++i) {
            const SDL_Vertex& p = v[t * 3 + i];
            const SDL_Color& c = v[0].color;
            if (p.color.r != c.r || p.color.g != c.g || p.color.b != c.b || p.color.a != c.a) return {};
            const bool left = p.position.x == x0, right = p.position.x == x1;
            const bool top = p.position.y == y0, bottom = p.position.y == y1;
            if (!(left || right) || !(top || bottom)) return {};
            corners |= 1 << ((right ? 1 : 0) + (bottom ? 2 : 0));
        }
        if (std::popcount(static_cast<unsigned>(corners)) != 3) return {};
        missing[t] = 15 & ~corners;
    }
    // Opposite corners: top-left with bottom-right (1 and 8), top-right with bottom-left (2 and 4).
    if (missing[0] + missing[1] != 9 && missing[0] + missing[1] != 6) return {};
    if (x1 <= x0 || y1 <= y0) return {};
    const int left = static_cast<int>(std::floor(x0 + 0.5f)), right = static_cast<int>(std::floor(x1 + 0.5f));
    const int top = static_cast<int>(std::floor(y0 + 0.5f)), bottom = static_cast<int>(std::floor(y1 + 0.5f));
    return PixelBox{left, top, right - left, bottom - top};
}

}  // namespace

/// One frame's draws, and the summaries of the last frame to compare them with.
struct Renderer::Frames {
    struct Draw {
        SDL_Texture* texture;  ///< null: a filled triangle list
        std::size_t first, count;
        bool quad, fading;
        SDL_Rect clip;
        PixelBox box;
        /// A 1:1 copy of a readable texture to `at`, or a fill of `at` in one colour (no texture),
        /// which the renderer blends (or, not `blend`, copies) into a target with pixels itself;
        /// or one of the other kinds it draws itself, below.
        bool own = false, blend = false;
        bool scaled = false;     ///< a copy stretched over `stretched` instead
        bool turned = false;     ///< a copy over the quad of its vertices instead
        bool triangles = false;  ///< no texture: the triangles of its vertices filled, not `at`
        PixelBox at{};
        PixelRect stretched{};
        PixelTint tint{};
    };
    Color background, bars;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
    std::vector<Draw> draws;
    std::vector<SDL_Texture*> once;  ///< textures of this frame alone, freed once it is drawn
    std::vector<DrawSummary> summaries, previous;
};

class Renderer::Context : public DrawContext {
public:
    Context(Renderer& owner, const Camera& camera, SDL_Rect frame) : owner_(owner), camera_(camera) {
        clips_.push_back(frame);
        applyClip();
    }

    void pushClip(const Quad& area) override {
        SDL_Rect wanted = screenBounds(area);
        SDL_Rect inside{};
        if (!SDL_IntersectRect(&clips_.back(), &wanted, &inside))
            inside = {clips_.back().x, clips_.back().y, 0, 0};
        clips_.push_back(inside);
        applyClip();
    }

    void popClip() override {
        if (clips_.size() > 1) clips_.pop_back();
        applyClip();
    }

    bool mayShow(Vec2 centre, float radius) const override {
        const Vec2 c = camera_.worldToScreen(centre);
        const float r = radius * camera_.pixelsPerUnit() + 1;
        const SDL_Rect& clip = clips_.back();
        return c.x + r > static_cast<float>(clip.x) && c.x - r < static_cast<float>(clip.x + clip.w) &&
               c.y + r > static_cast<float>(clip.y) && c.y - r < static_cast<float>(clip.y + clip.h);
    }

    void drawArt(const std::string& key, const Quad& quad, Color tint) override {
        drawArt(key, quad, tint, false);
    }

    void drawArtWithMemo(const std::string& key, ArtMemo& memo, const Quad& quad, Color tint) override {
        drawArt(key, quad, tint, false, &memo);
    }

    void drawSymmetricArt(const std::string& key, const Quad& quad, Color tint,
                          float periodDegrees) override {
        const Vec2 across = quad.corners[1] - quad.corners[0], down = quad.corners[3] - quad.corners[0];
        const float w = across.length(), h = down.length();
        // Only a picture turned as it is, neither mirrored nor sheared, keeps its looks turned by less.
        const bool turnedOnly = w > 0 && h > 0 && across.x * down.y - across.y * down.x < 0 &&
                                std::abs(across.x * down.x + across.y * down.y) < 1e-3f * w * h;
        if (hidden_ || periodDegrees <= 0 || !turnedOnly) {
            drawArt(key, quad, tint, false);
            return;
        }
        // The nearest of the period's turns, so few that each is worth a raster made at once, and so
        // many that the rim moves by at most half a pixel from one to the next.
        const float period = periodDegrees * std::numbers::pi_v<float> / 180;
        const float rim = 0.5f * std::hypot(w, h) * camera_.pixelsPerUnit();
        // Each raster holds the turned picture's bounds (at most the square round its rim), counted
        // twice: for the faded copies made from it where SDL fades.
        const int affordable = static_cast<int>(kMaxSymmetricBytes / (8 * (2 * rim + 2) * (2 * rim + 2)));
        if (affordable < static_cast<int>(std::ceil(period * rim / kCoarsestSymmetricRimStep))) {
            drawArt(key, quad, tint, false);
            return;
        }
        const int turns = std::clamp(static_cast<int>(std::ceil(period * rim / kSymmetricRimStep)), 1,
                                     std::min(affordable, kMaxSymmetricTurns));
        const float angle = std::atan2(across.y, across.x);
        const float within = angle - period * std::floor(angle / period);
        const int step = static_cast<int>(std::lround(within / period * static_cast<float>(turns))) % turns;
        const float turn = period * static_cast<float>(step) / static_cast<float>(turns);
        const Vec2 centre = (quad.corners[0] + quad.corners[2]) * 0.5f;
        const Vec2 half{std::cos(turn) * w * 0.5f, std::sin(turn) * w * 0.5f};
        const Vec2 up{-std::sin(turn) * h * 0.5f, std::cos(turn) * h * 0.5f};
        const Quad turned{{centre - half + up, centre + half + up, centre + half - up, centre - half - up}};
        drawArt(key, turned, tint, true);
    }

    void drawArt(const std::string& key, const Quad& quad, Color tint, bool symmetric,
                 ArtMemo* memo = nullptr) {
        if (hidden_) return;
        float ppu = camera_.pixelsPerUnit();
        float w = Vec2::distance(quad.corners[0], quad.corners[1]) * ppu;
        float h = Vec2::distance(quad.corners[0], quad.corners[3]) * ppu;
        if (w < 0.5f || h < 0.5f) return;
        // A picture wholly outside the visible area is neither rasterized nor drawn.
        SDL_Rect bounds = screenBounds(quad);
        if (intersection(toBox(bounds), toBox(clips_.back())).empty()) return;
        // A picture drawn the same way again and again is copied from a raster of its own, which the
        // software renderer does without scaling or turning: an upright one at exactly its size on
        // whole pixels around its centre, a turned or mirrored one as it lands on the screen.
        Vec2 s[4];
        for (int i = 0; i < 4; ++i)
            s[i] = camera_.worldToScreen(quad.corners[i]);
        const int pw = std::max(1, roundToInt(w));
        const int ph = std::max(1, roundToInt(h));
        if (!upright(s)) {
            if (drawTurned(key, s, pw, ph, tint, symmetric, memo)) return;
        } else if (SDL_Texture* t = owner_.art_->exactTexture(key, pw, ph, owner_.frame_, memo)) {
            copyCentred(t, s, pw, ph, tint);
            return;
        }
        // Meanwhile (a size or turn that animates) it is drawn from a shared raster of about its size.
        SDL_Texture* t = owner_.art_->texture(key, w, h, owner_.frame_, memo);
        if (!t) return;
        if (owner_.keepsPixels_ && upright(s)) {
            // The software renderer scales a copy slowly, and places it on whole pixels anyway: an
            // upright picture is copied 1:1 from that raster (a few per cent larger than asked at
            // most) around its centre.
            int tw = 0, th = 0;
            SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
            copyCentred(t, s, tw, th, tint);
            return;
        }
        drawTexture(t, quad, tint);
    }

    void fillTriangles(std::span<const Vec2> points, Color color) override {
        SDL_Color c = toSdl(color);
        if (hidden_ || c.a == 0 || points.size() < 3) return;
        const std::size_t n = points.size() / 3 * 3;
        std::vector<SDL_Vertex>& pool = owner_.frames_->vertices;
        const std::size_t first = pool.size();
        for (std::size_t i = 0; i < n; ++i)
            pool.push_back(vertex(points[i], c, {0, 0}));
        owner_.record(nullptr, first, n, false);
    }

    void fillDisc(Vec2 centre, float radius, Color color) override {
        SDL_Color c = toSdl(color);
        if (hidden_ || c.a == 0) return;
        // The software renderer copies a raster of the disc, on whole pixels around the centre,
        // faster than it fills triangles; a graphics card fills them for nothing.
        if (!owner_.keepsPixels_) {
            DrawContext::fillDisc(centre, radius, color);
            return;
        }
        const int diameter = static_cast<int>(std::lround(2 * radius * camera_.pixelsPerUnit()));
        if (diameter < 1) return;
        // Where this renderer draws itself it tints a white disc as cheaply as it copies one, so a
        // fading particle needs no raster of each of its colours; SDL's copies need them ready-coloured.
        const bool tinted = owner_.own_.pixels != nullptr;
        SDL_Texture* t = tinted ? owner_.discs_->texture(diameter, 255, 255, 255, 255, owner_.frame_)
                                : owner_.discs_->texture(diameter, c.r, c.g, c.b, c.a, owner_.frame_);
        if (!t) {
            DrawContext::fillDisc(centre, radius, color);
            return;
        }
        const Vec2 s = camera_.worldToScreen(centre);
        const float side = static_cast<float>(diameter);
        const float left = std::round(s.x - side * 0.5f), top = std::round(s.y - side * 0.5f);
        const Vec2 rect[4] = {{left, top}, {left + side, top}, {left + side, top + side}, {left, top + side}};
        drawScreenQuad(t, rect, tinted ? color : Color::white());
    }

    void drawText(const std::string& text, const TextStyle& style, const Affine& transform,
                  Color tint) override {
        float scale = transform.scale().y * camera_.pixelsPerUnit();
        if (hidden_ || scale <= 0 || style.fontSize <= 0) return;
        if (drawPainted(text, style, transform, tint, style.fontSize * scale)) return;
        // Meanwhile (a text that fades, or changes its size or colours) it is tinted and scaled.
        int px = quantizePixels(style.fontSize * scale);
        // Node units per texture pixel.
        float unit = style.fontSize / px;
        int outlinePx = style.outlineWidth > 0
                            ? std::max(1, static_cast<int>(std::lround(style.outlineWidth / unit)))
                            : 0;
        int wrapPx = style.wrapWidth > 0 ? std::max(1, static_cast<int>(style.wrapWidth / unit)) : 0;
        const TextImage* image =
            owner_.text_->get(text, style.bold, px, outlinePx, style.horizontal, owner_.frame_, wrapPx);
        if (!image) return;
        float w = image->width * unit, h = image->height * unit;
        float left = style.horizontal == HorizontalAlign::Left    ? 0
                     : style.horizontal == HorizontalAlign::Right ? -w
                                                                  : -w * 0.5f;
        float top = style.vertical == VerticalAlign::Top      ? 0
                    : style.vertical == VerticalAlign::Bottom ? h
                                                              : h * 0.5f;
        auto box = [&](Vec2 offset, float grow) {
            float l = left + offset.x - grow, t = top + offset.y + grow;
            float r = left + offset.x + w + grow, b = top + offset.y - h - grow;
            return Quad{{transform.apply({l, t}), transform.apply({r, t}), transform.apply({r, b}),
                         transform.apply({l, b})}};
        };
        float grow = outlinePx * unit;
        if (style.shadowOffset != Vec2{}) {
            Color shadow = style.shadowColor.withAlpha(style.shadowColor.a * tint.a);
            if (image->outline) drawTexture(image->outline, box(style.shadowOffset, grow), shadow, true);
            drawTexture(image->fill, box(style.shadowOffset, 0), shadow, true);
        }
        if (image->outline)
            drawTexture(image->outline, box({}, grow),
                        style.outlineColor.withAlpha(style.outlineColor.a * tint.a), true);
        drawTexture(image->fill, box({}, 0), tint, true);
    }

private:
    /// Draws an upright text from an image of exactly its size in its own colours, copied on whole
    /// pixels (a fading one from a faded copy of it); false while it has none yet (or is turned or
    /// stretched).
    bool drawPainted(const std::string& text, const TextStyle& style, const Affine& transform, Color tint,
                     float emPixels) {
        const Vec2 origin = camera_.worldToScreen(transform.apply({0, 0}));
        const Vec2 across = camera_.worldToScreen(transform.apply({1, 0})) - origin;
        const Vec2 down = camera_.worldToScreen(transform.apply({0, -1})) - origin;
        if (std::abs(across.y) > 1e-3f || std::abs(down.x) > 1e-3f || across.x <= 0 ||
            std::abs(across.x - down.y) > across.x * 1e-3f)
            return false;
        const int eighths = static_cast<int>(std::lround(emPixels * 8));
        if (eighths < 8) return false;
        // Node units per image pixel.
        const float unit = style.fontSize * 8 / static_cast<float>(eighths);
        const int outlinePx = style.outlineWidth > 0
                                  ? std::max(1, static_cast<int>(std::lround(style.outlineWidth / unit)))
                                  : 0;
        const int wrapPx = style.wrapWidth > 0 ? std::max(1, static_cast<int>(style.wrapWidth / unit)) : 0;
        auto rgba = [](Color c) {
            const SDL_Color s = toSdl(c);
            return static_cast<std::uint32_t>(s.r) << 24 | static_cast<std::uint32_t>(s.g) << 16 |
                   static_cast<std::uint32_t>(s.b) << 8 | s.a;
        };
        const bool shadow = style.shadowOffset != Vec2{};
        TextColors colors{rgba(tint.withAlpha(1)), outlinePx > 0 ? rgba(style.outlineColor) : 0,
                          shadow ? rgba(style.shadowColor) : 0,
                          shadow ? static_cast<int>(std::lround(style.shadowOffset.x * across.x)) : 0,
                          shadow ? static_cast<int>(std::lround(-style.shadowOffset.y * down.y)) : 0};
        const TextImage* image = owner_.text_->painted(text, style.bold, eighths, outlinePx, style.horizontal,
                                                       wrapPx, colors, owner_.frame_);
        if (!image) return false;
        const float w = static_cast<float>(image->width) * unit, h = static_cast<float>(image->height) * unit;
        const float left = style.horizontal == HorizontalAlign::Left    ? 0
                           : style.horizontal == HorizontalAlign::Right ? -w
                                                                        : -w * 0.5f;
        const float top = style.vertical == VerticalAlign::Top      ? 0
                          : style.vertical == VerticalAlign::Bottom ? h
                                                                    : h * 0.5f;
        const Vec2 at = camera_.worldToScreen(transform.apply({left, top}));
        const float x = std::round(at.x) - static_cast<float>(image->left),
                    y = std::round(at.y) - static_cast<float>(image->top);
        const float r = x + static_cast<float>(image->pixels.width),
                    b = y + static_cast<float>(image->pixels.height);
        const Vec2 rect[4] = {{x, y}, {r, y}, {r, b}, {x, b}};
        const SDL_Color c = toSdl(tint);
        if (c.a == 0) return true;
        if (c.a == 255 || !owner_.fadesSlowly()) {
            drawScreenQuad(image->fill, rect, Color::white().withAlpha(tint.a));
            return true;
        }
        // SDL's software renderer fades a copy slowly: a faded text is copied from a faded copy.
        SDL_Texture* once = blendedTexture(owner_.sdl_, fadedSurface(image->pixels.source(), c.a));
        if (!once) {
            drawScreenQuad(image->fill, rect, Color::white().withAlpha(tint.a));
            return true;
        }
        owner_.frames_->once.push_back(once);
        Hasher content;
        content.add(std::bit_cast<std::uintptr_t>(image->fill));
        content.add(c.a);
        drawScreenQuad(once, rect, Color::white(), content.h);
        return true;
    }

    SDL_Vertex vertex(Vec2 world, SDL_Color c, SDL_FPoint uv) const {
        Vec2 s = camera_.worldToScreen(world);
        return {{s.x, s.y}, c, uv};
    }

    /// Draws a turned or mirrored picture from a raster of its own; false while it has none yet (or
    /// is too large to keep one).
    bool drawTurned(const std::string& key, const Vec2 (&exact)[4], int sourceWidth, int sourceHeight,
                    Color tint, bool symmetric, ArtMemo* memo) {
        // Moved onto a quarter pixel, a turned picture that glides along without turning further
        // comes back to the same few placements, each of which is then worth a raster.
        const Vec2 snap{std::round(exact[0].x * 4) / 4 - exact[0].x,
                        std::round(exact[0].y * 4) / 4 - exact[0].y};
        Vec2 s[4];
        for (int i = 0; i < 4; ++i)
            s[i] = exact[i] + snap;
        float x0 = s[0].x, x1 = s[0].x, y0 = s[0].y, y1 = s[0].y;
        for (const Vec2& corner : s) {
            x0 = std::min(x0, corner.x);
            x1 = std::max(x1, corner.x);
            y0 = std::min(y0, corner.y);
            y1 = std::max(y1, corner.y);
        }
        const float left = std::floor(x0), top = std::floor(y0);
        const int width = static_cast<int>(std::ceil(x1) - left),
                  height = static_cast<int>(std::ceil(y1) - top);
        if (width <= 0 || height <= 0 ||
            width * height > (symmetric ? kMaxSymmetricPixels : kMaxTurnedPixels))
            return false;
        // On a 1/64 pixel grid, the same turn of pictures at different places compares equal
        // despite rounding in their transforms.
        Corners corners;
        for (int i = 0; i < 4; ++i) {
            const Vec2 c = s[i] - Vec2{left, top};
            corners[static_cast<std::size_t>(i)] = {std::round(c.x * 64) / 64, std::round(c.y * 64) / 64};
        }
        const float right = left + static_cast<float>(width), bottom = top + static_cast<float>(height);
        const Vec2 rect[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        const SDL_Color c = toSdl(tint);
        if (c.a == 0) return true;
        // SDL's software renderer fades a copy slowly: a symmetric picture that fades is copied from
        // its raster with the alpha scaled, into a texture of this frame alone.
        SDL_Texture* t = owner_.art_->turnedTexture(key, sourceWidth, sourceHeight, corners, width, height,
                                                    owner_.frame_, symmetric, memo);
        const bool fadedCopy = t && symmetric && owner_.fadesSlowly() && c.a < 255;
        if (t && !fadedCopy) {
            drawScreenQuad(t, rect, tint);
            return true;
        }
        // A larger picture that keeps turning is turned here every frame, its fading alpha with it:
        // that costs less than the software renderer's textured triangles (a graphics card turns it
        // for nothing).
        if (!owner_.keepsPixels_ || (!fadedCopy && width * height < kMinTurnedOncePixels)) return false;
        SDL_Texture* once = owner_.art_->turnedOnce(key, sourceWidth, sourceHeight, corners, width, height,
                                                    c.a, owner_.frame_);
        if (!once) return false;
        owner_.frames_->once.push_back(once);
        // Drawn from a texture of this frame alone: what it shows is told by the turn, not the texture.
        Hasher content;
        content.addBytes(key.data(), key.size());
        content.addBytes(corners.data(), sizeof corners);
        content.add(static_cast<std::uint64_t>(sourceWidth) << 40 |
                    static_cast<std::uint64_t>(sourceHeight) << 24 | c.a);
        drawScreenQuad(once, rect, tint.withAlpha(1), content.h);
        return true;
    }

    /// Copies a `width` × `height` texture 1:1 on whole pixels around the centre of the upright
    /// corners `s`.
    void copyCentred(SDL_Texture* texture, const Vec2 (&s)[4], int width, int height, Color tint) {
        const float left = std::round((s[0].x + s[1].x - static_cast<float>(width)) * 0.5f);
        const float top = std::round((s[0].y + s[3].y - static_cast<float>(height)) * 0.5f);
        const float right = left + static_cast<float>(width), bottom = top + static_cast<float>(height);
        const Vec2 rect[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
        drawScreenQuad(texture, rect, tint);
    }

    /// Upright and not mirrored: the top edge level, the left edge plumb, the corners in reading order.
    static bool upright(const Vec2 (&s)[4]) {
        return s[0].y == s[1].y && s[3].y == s[2].y && s[0].x == s[3].x && s[1].x == s[2].x &&
               s[0].x < s[1].x && s[0].y < s[3].y;
    }

    /// `snap` moves an upright image onto whole pixels, which keeps small text sharp.
    void drawTexture(SDL_Texture* texture, const Quad& quad, Color tint, bool snap = false) {
        Vec2 s[4];
        for (int i = 0; i < 4; ++i)
            s[i] = camera_.worldToScreen(quad.corners[i]);
        if (snap && s[0].y == s[1].y && s[0].x == s[3].x) {
            const Vec2 d{std::round(s[0].x) - s[0].x, std::round(s[0].y) - s[0].y};
            for (Vec2& corner : s)
                corner = corner + d;
        }
        drawScreenQuad(texture, s, tint);
    }

    /// Corners in target pixels: the texture's top-left, top-right, bottom-right, bottom-left.
    /// `content` tells what the texture shows where its address does not (0: the address does).
    void drawScreenQuad(SDL_Texture* texture, const Vec2 (&s)[4], Color tint, std::uint64_t content = 0) {
        SDL_Color c = toSdl(tint);
        if (c.a == 0) return;
        const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        std::vector<SDL_Vertex>& pool = owner_.frames_->vertices;
        const std::size_t first = pool.size();
        for (int i = 0; i < 4; ++i)
            pool.push_back({{s[i].x, s[i].y}, c, uv[i]});
        owner_.record(texture, first, 4, true, content);
    }

    SDL_Rect screenBounds(const Quad& quad) const {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (Vec2 corner : quad.corners) {
            Vec2 s = camera_.worldToScreen(corner);
            x0 = std::min(x0, s.x);
            y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x);
            y1 = std::max(y1, s.y);
        }
        // One pixel more on each side, so rounding never drops a picture at the edge.
        return toSdl(PixelRect{x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2});
    }

    // The draws recorded from now on show only inside the innermost area; an empty area hides them.
    void applyClip() {
        const SDL_Rect& r = clips_.back();
        hidden_ = r.w <= 0 || r.h <= 0;
        owner_.frames_->clip = r;
    }

    Renderer& owner_;
    const Camera& camera_;
    std::vector<SDL_Rect> clips_;  ///< the frame first, then every pushed area cut by those below it
    bool hidden_ = false;
};

Renderer::Renderer(SDL_Renderer* sdl)
    : sdl_(sdl),
      art_(std::make_unique<ArtCache>(sdl, Resources::shared().root() / "art")),
      text_(std::make_unique<TextCache>(sdl)),
      discs_(std::make_unique<DiscCache>(sdl)),
      followedRoot_(Resources::shared().root()),
      frames_(std::make_unique<Frames>()) {
    SDL_RendererInfo info{};
    keepsPixels_ = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    readOutputSize();
}

Renderer::~Renderer() {
    freeOnce();
}

void Renderer::freeOnce() {
    // Drawn textures must reach the target before they go.
    if (!frames_->once.empty()) SDL_RenderFlush(sdl_);
    for (SDL_Texture* t : frames_->once)
        SDL_DestroyTexture(t);
    frames_->once.clear();
}

void Renderer::setArtFolder(std::filesystem::path folder) {
    artFolderSet_ = true;
    useArtFolder(std::move(folder));
}

void Renderer::useArtFolder(std::filesystem::path folder) {
    if (folder == art_->folder()) return;
    art_->setFolder(std::move(folder));
    // New rasters may take the places of the old ones, so no draw can be trusted to look the same.
    invalid_ = true;
    layer_.reset();
}
const std::filesystem::path& Renderer::artFolder() const {
    return art_->folder();
}
std::size_t Renderer::cachedArtCount() const {
    return art_->rasterCount();
}
std::size_t Renderer::cachedDiscCount() const {
    return discs_->rasterCount();
}
std::size_t Renderer::cachedTextCount() const {
    return text_->imageCount();
}

Vec2 Renderer::measureText(const std::string& text, const TextStyle& style) {
    if (style.fontSize <= 0) return {};
    int px = quantizePixels(style.fontSize * Letterbox(outputWidth_, outputHeight_).scale());
    int w = 0, h = 0;
    float unit = style.fontSize / px;
    int wrapPx = style.wrapWidth > 0 ? std::max(1, static_cast<int>(style.wrapWidth / unit)) : 0;
    text_->measure(text, style.bold, px, w, h, wrapPx);
    return {w * unit, h * unit};
}

void Renderer::readOutputSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    if (w != outputWidth_ || h != outputHeight_) {
        // A new pixel scale: every raster is re-made at the new size when next drawn.
        art_->clearRasters();
        text_->clearImages();
        invalid_ = true;
        layer_.reset();
        layerPixels_.clear();
    }
    outputWidth_ = w;
    outputHeight_ = h;
}

void Renderer::beginFrame(Color background, Color bars) {
    // The assets folder may be chosen (--assets) after the window opened.
    if (const std::filesystem::path& root = Resources::shared().root();
        !artFolderSet_ && root.native() != followedRoot_.native()) {
        followedRoot_ = root;
        useArtFolder(root / "art");
    }
    readOutputSize();
    Frames& f = *frames_;
    f.background = background;
    f.bars = bars;
    f.vertices.clear();
    f.draws.clear();
    f.summaries.clear();
    // The clear is a draw of its own over the whole target: a new colour changes every pixel.
    Hasher hash;
    hash.addBytes(&background, sizeof background);
    hash.addBytes(&bars, sizeof bars);
    hash.add(static_cast<std::uint64_t>(outputWidth_) << 32 | static_cast<std::uint32_t>(outputHeight_));
    f.summaries.push_back({hash.h, {0, 0, outputWidth_, outputHeight_}});
    own_ = ownTarget();
}

void Renderer::draw(const Node& root, const Camera& camera) {
    Camera view = camera;
    view.setScreenSize(outputWidth_, outputHeight_);
    Context context(*this, view, toSdl(view.letterbox().viewport()));
    drawTree(root, context);
}

void Renderer::record(SDL_Texture* texture, std::size_t first, std::size_t count, bool quad,
                      std::uint64_t content) {
    Frames& f = *frames_;
    const SDL_Vertex* v = f.vertices.data() + first;
    // An opaque picture that is fading in or out must blend for the while.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (texture) SDL_GetTextureBlendMode(texture, &mode);
    const bool fading = texture && mode == SDL_BLENDMODE_NONE && v[0].color.a < 255;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (std::size_t i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    PixelBox box{left, top, static_cast<int>(std::ceil(x1)) - left + 1,
                 static_cast<int>(std::ceil(y1)) - top + 1};
    box = intersection(box, toBox(f.clip));
    if (box.empty()) return;
    Hasher hash;
    hash.add(content != 0 ? content : std::bit_cast<std::uintptr_t>(texture));
    hash.add(static_cast<std::uint64_t>(quad) << 1 | static_cast<std::uint64_t>(fading));
    hash.addBytes(&f.clip, sizeof f.clip);
    hash.addBytes(v, count * sizeof(SDL_Vertex));
    Frames::Draw draw{texture, first, count, quad, fading, f.clip, box};
    // A quad in one colour: a copy, 1:1 on the nearest whole pixels when it is upright and has its
    // texture's size, else stretched, or turned when it is a turned or slanted rectangle.
    const bool upright = v[0].position.x == x0 && v[0].position.y == y0 && v[1].position.x == x1 &&
                         v[1].position.y == y0 && v[2].position.x == x1 && v[2].position.y == y1 &&
                         v[3].position.x == x0 && v[3].position.y == y1;
    const bool parallelogram =
        quad && std::abs(v[0].position.x + v[2].position.x - v[1].position.x - v[3].position.x) < 0.01f &&
        std::abs(v[0].position.y + v[2].position.y - v[1].position.y - v[3].position.y) < 0.01f;
    if (keepsPixels_ && texture && quad && (upright || parallelogram) && v[0].tex_coord.x == 0 &&
        v[0].tex_coord.y == 0 && v[2].tex_coord.x == 1 && v[2].tex_coord.y == 1) {
        Uint32 format = 0;
        int access = 0, w = 0, h = 0;
        const SDL_Color c = v[0].color;
        auto same = [&](const SDL_Color& o) { return o.r == c.r && o.g == c.g && o.b == c.b && o.a == c.a; };
        if (SDL_QueryTexture(texture, &format, &access, &w, &h) == 0 &&
            access == SDL_TEXTUREACCESS_STREAMING && format == SDL_PIXELFORMAT_ARGB8888 && same(v[1].color) &&
            same(v[2].color) && same(v[3].color)) {
            draw.own = true;
            draw.blend = fading || mode == SDL_BLENDMODE_BLEND;
            draw.tint = {c.r, c.g, c.b, c.a};
            draw.turned = !upright;
            draw.scaled = static_cast<float>(w) != x1 - x0 || static_cast<float>(h) != y1 - y0;
            draw.at = {static_cast<int>(std::floor(x0 + 0.5f)), static_cast<int>(std::floor(y0 + 0.5f)), w,
                       h};
            draw.stretched = {x0, y0, x1 - x0, y1 - y0};
        }
    }
    if (keepsPixels_ && !texture && count % 3 == 0) {
        // Filled triangles in one colour (as fillTriangles gives them): each a fill of the pixels
        // whose centres it covers, two that make an upright rectangle one fill of it.
        const SDL_Color c = v[0].color;
        draw.own = true;
        draw.blend = true;
        draw.tint = {c.r, c.g, c.b, c.a};
        const std::optional<PixelBox> rect = count == 6 ? uprightRectangle(v) : std::nullopt;
        draw.triangles = !rect;
        if (rect) draw.at = *rect;
    }
    f.draws.push_back(draw);
    f.summaries.push_back({hash.h, box});
}

PixelTarget Renderer::ownTarget() {
    SDL_Surface* surface = keepsPixels_ && targetSurface_ ? targetSurface_() : nullptr;
    // Its channels must lie as in ARGB8888 (the alpha, if any, on top), and it must be what SDL draws on.
    if (!surface || surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0x00ff0000u ||
        surface->format->Gmask != 0x0000ff00u || surface->format->Bmask != 0x000000ffu ||
        surface->w != outputWidth_ || surface->h != outputHeight_ || SDL_MUSTLOCK(surface))
        return {};
    const Frames& f = *frames_;
    const SDL_Color bars = toSdl(f.bars), background = toSdl(f.background);
    barsPixel_ = SDL_MapRGBA(surface->format, bars.r, bars.g, bars.b, bars.a);
    backgroundPixel_ = SDL_MapRGBA(surface->format, background.r, background.g, background.b, background.a);
    return {static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h};
}

void Renderer::endFrame() {
    Frames& f = *frames_;
    const PixelTarget target{nullptr, 0, outputWidth_, outputHeight_};
    const PixelBox all{0, 0, outputWidth_, outputHeight_};
    DirtyRegion region =
        invalid_ ? DirtyRegion::whole(all) : DirtyRegion::between(f.previous, f.summaries, all);
    // A target that forgets its pictures between frames is drawn whole whenever anything changed.
    if (!keepsPixels_ && !region.unchanged() && !region.isWhole()) region = DirtyRegion::whole(all);
    // What was asked of SDL before this frame reaches the pixels before this frame's own copies.
    if (own_.pixels && !region.unchanged()) SDL_RenderFlush(sdl_);
    // The layer's picture holds the clear and the draws before `first`.
    const std::size_t first = own_.pixels && composeLayer(invalid_) ? layer_.depth() - 1 : 0;
    redraw(region, first, f.draws.size(), own_.pixels ? own_ : target);
    freeOnce();
    art_->dropPrepared();
    layered_ = first;
    change_ = std::move(region);
    invalid_ = false;
    std::swap(f.previous, f.summaries);
    ++frame_;
    if (frame_ > kCacheFrames && frame_ % kEvictionFrames == 0) {
        art_->evictOlderThan(frame_ - kCacheFrames,
                             frame_ > kSymmetricCacheFrames ? frame_ - kSymmetricCacheFrames : 0);
        text_->evictOlderThan(frame_ - kCacheFrames);
        discs_->evictOlderThan(frame_ - kCacheFrames);
    }
}

void Renderer::prepareArt(const std::function<void()>& draws) {
    art_->startGathering();
    draws();
    art_->rasterizeGathered();
}

bool Renderer::composeLayer(bool wholeAgain) {
    const Frames& f = *frames_;
    const PixelBox target{0, 0, outputWidth_, outputHeight_};
    // The layer is composed by this renderer alone: it ends before the first draw it cannot copy.
    std::size_t limit = 1;
    while (limit <= f.draws.size() && f.draws[limit - 1].own)
        ++limit;
    const std::size_t pixels =
        static_cast<std::size_t>(outputWidth_) * static_cast<std::size_t>(outputHeight_);
    DirtyRegion region =
        layer_.next(f.previous, f.summaries, target, wholeAgain || layerPixels_.size() != pixels, limit);
    if (layer_.depth() == 0) return false;
    layerPixels_.resize(pixels);
    if (!region.unchanged())
        redraw(region, 0, layer_.depth() - 1,
               {layerPixels_.data(), outputWidth_, outputWidth_, outputHeight_});
    return true;
}

void Renderer::redraw(const DirtyRegion& region, std::size_t first, std::size_t end, const PixelTarget& to) {
    const Frames& f = *frames_;
    const SDL_Color bars = toSdl(f.bars), background = toSdl(f.background);
    const PixelBox frame = toBox(toSdl(Letterbox(outputWidth_, outputHeight_).viewport()));
    const PixelSource layer{layerPixels_.data(), outputWidth_, outputWidth_, outputHeight_};
    static const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    // What SDL is asked to draw waits in its queue: it must reach the pixels before they are drawn on.
    bool queued = false;
    auto drawQueued = [&] {
        if (queued) SDL_RenderFlush(sdl_);
        queued = false;
    };
    for (const PixelBox& area : region.boxes()) {
        SDL_Rect clip = toSdl(area);
        if (to.pixels) {
            if (first > 0) {
                copyPixels(to, layer, area);
            } else {
                // The background inside the design frame, the bars in the strips around it.
                const PixelBox inside = intersection(frame, area);
                fillPixels(to, inside, backgroundPixel_);
                if (inside.empty()) {
                    fillPixels(to, area, barsPixel_);
                } else {
                    const int right = inside.x + inside.w, bottom = inside.y + inside.h;
                    fillPixels(to, {area.x, area.y, area.w, inside.y - area.y}, barsPixel_);
                    fillPixels(to, {area.x, bottom, area.w, area.y + area.h - bottom}, barsPixel_);
                    fillPixels(to, {area.x, inside.y, inside.x - area.x, inside.h}, barsPixel_);
                    fillPixels(to, {right, inside.y, area.x + area.w - right, inside.h}, barsPixel_);
                }
            }
        } else {
            SDL_RenderSetClipRect(sdl_, &clip);
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl_, bars.r, bars.g, bars.b, bars.a);
            SDL_RenderFillRect(sdl_, &clip);
            if (PixelBox inside = intersection(frame, area); !inside.empty()) {
                SDL_Rect r = toSdl(inside);
                SDL_SetRenderDrawColor(sdl_, background.r, background.g, background.b, background.a);
                SDL_RenderFillRect(sdl_, &r);
            }
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
            queued = true;
        }
        PixelBox lastClip{-1, -1, -1, -1};
        for (std::size_t i = first; i < end; ++i) {
            const Frames::Draw& d = f.draws[i];
            const PixelBox within = intersection(toBox(d.clip), area);
            if (within.empty() || intersection(d.box, area).empty()) continue;
            if (d.own && to.pixels) {
                drawQueued();
                if (d.triangles) {
                    const SDL_Vertex* t = f.vertices.data() + d.first;
                    for (std::size_t k = 0; k + 2 < d.count; k += 3)
                        fillTriangle(to, within, t[k].position.x, t[k].position.y, t[k + 1].position.x,
                                     t[k + 1].position.y, t[k + 2].position.x, t[k + 2].position.y, d.tint);
                } else if (!d.texture) {
                    blendColor(to, intersection(within, d.at), d.tint);
                } else if (TexturePixels pixels(d.texture); pixels.empty()) {
                } else if (d.turned) {
                    const SDL_Vertex* q = f.vertices.data() + d.first;
                    drawTurnedPixels(to, within, pixels.source(), q[0].position.x, q[0].position.y,
                                     q[1].position.x, q[1].position.y, q[3].position.x, q[3].position.y,
                                     d.tint);
                } else if (d.scaled) {
                    const PixelRect& s = d.stretched;
                    drawScaledPixels(to, within, pixels.source(), s.x, s.y, s.x + s.w, s.y + s.h, d.tint,
                                     d.blend);
                } else {
                    drawPixels(to, within, pixels.source(), d.at.x, d.at.y, d.tint, d.blend);
                }
                continue;
            }
            if (!(within == lastClip)) {
                SDL_Rect r = toSdl(within);
                SDL_RenderSetClipRect(sdl_, &r);
                lastClip = within;
            }
            if (d.fading) SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(sdl_, d.texture, f.vertices.data() + d.first, static_cast<int>(d.count),
                               d.quad ? kQuadIndices : nullptr, d.quad ? 6 : 0);
            if (d.fading) SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_NONE);
            queued = true;
        }
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
}

}  // namespace hexpop
