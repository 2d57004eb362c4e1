#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Resources.h"
#include "platform/render/ArtCache.h"
#include "platform/render/DrawTree.h"
#include "platform/render/TextCache.h"

namespace hexpop {
namespace {

// Rasters and strings not drawn for this many frames (2 s at 60 fps) are freed.
constexpr std::uint64_t kCacheFrames = 120;

SDL_Color toSdl(Color c) {
    auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

SDL_Rect toSdl(const PixelRect& r) {
    int x0 = static_cast<int>(std::lround(r.x)), y0 = static_cast<int>(std::lround(r.y));
    int x1 = static_cast<int>(std::lround(r.x + r.w)), y1 = static_cast<int>(std::lround(r.y + r.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

class Renderer::Context : public DrawContext {
public:
    Context(Renderer& owner, const Camera& camera, SDL_Rect frame) : owner_(owner), camera_(camera) {
        clips_.push_back(frame);
    }

    void pushClip(const Quad& area) override {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (Vec2 corner : area.corners) {
            Vec2 s = camera_.worldToScreen(corner);
            x0 = std::min(x0, s.x);
            y0 = std::min(y0, s.y);
            x1 = std::max(x1, s.x);
            y1 = std::max(y1, s.y);
        }
        SDL_Rect wanted = toSdl(PixelRect{x0, y0, x1 - x0, y1 - y0});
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

    void drawArt(const std::string& key, const Quad& quad, Color tint) override {
        if (hidden_) return;
        float ppu = camera_.pixelsPerUnit();
        float w = Vec2::distance(quad.corners[0], quad.corners[1]) * ppu;
        float h = Vec2::distance(quad.corners[0], quad.corners[3]) * ppu;
        if (w < 0.5f || h < 0.5f) return;
        if (SDL_Texture* t = owner_.art_->texture(key, w, h, owner_.frame_)) drawTexture(t, quad, tint);
    }

    void fillTriangles(std::span<const Vec2> points, Color color) override {
        SDL_Color c = toSdl(color);
        if (hidden_ || c.a == 0 || points.size() < 3) return;
        vertices_.clear();
        for (Vec2 p : points)
            vertices_.push_back(vertex(p, c, {0, 0}));
        int n = static_cast<int>(points.size() / 3 * 3);
        SDL_RenderGeometry(owner_.sdl_, nullptr, vertices_.data(), n, nullptr, 0);
    }

    void drawText(const std::string& text, const TextStyle& style, const Affine& transform,
                  Color tint) override {
        float scale = transform.scale().y * camera_.pixelsPerUnit();
        if (hidden_ || scale <= 0 || style.fontSize <= 0) return;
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
    SDL_Vertex vertex(Vec2 world, SDL_Color c, SDL_FPoint uv) const {
        Vec2 s = camera_.worldToScreen(world);
        return {{s.x, s.y}, c, uv};
    }

    /// `snap` moves an upright image onto whole pixels, which keeps small text sharp.
    void drawTexture(SDL_Texture* texture, const Quad& quad, Color tint, bool snap = false) {
        SDL_Color c = toSdl(tint);
        if (c.a == 0) return;
        const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = vertex(quad.corners[i], c, uv[i]);
        if (snap && v[0].position.y == v[1].position.y && v[0].position.x == v[3].position.x) {
            float dx = std::round(v[0].position.x) - v[0].position.x;
            float dy = std::round(v[0].position.y) - v[0].position.y;
            for (SDL_Vertex& x : v)
                x.position = {x.position.x + dx, x.position.y + dy};
        }
        // An opaque picture that is fading in or out must blend for the while.
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetTextureBlendMode(texture, &mode);
        const bool fading = mode == SDL_BLENDMODE_NONE && c.a < 255;
        if (fading) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(owner_.sdl_, texture, v, 4, indices, 6);
        if (fading) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }

    // SDL treats an empty clip rectangle as no clip at all, so an empty area skips the drawing instead.
    void applyClip() {
        const SDL_Rect& r = clips_.back();
        hidden_ = r.w <= 0 || r.h <= 0;
        if (!hidden_) SDL_RenderSetClipRect(owner_.sdl_, &r);
    }

    Renderer& owner_;
    const Camera& camera_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Rect> clips_;  ///< the frame first, then every pushed area cut by those below it
    bool hidden_ = false;
};

Renderer::Renderer(SDL_Renderer* sdl)
    : sdl_(sdl),
      art_(std::make_unique<ArtCache>(sdl, Resources::shared().root() / "art")),
      text_(std::make_unique<TextCache>(sdl)) {
    readOutputSize();
}

Renderer::~Renderer() = default;

void Renderer::setArtFolder(std::filesystem::path folder) {
    artFolderSet_ = true;
    art_->setFolder(std::move(folder));
}
const std::filesystem::path& Renderer::artFolder() const {
    return art_->folder();
}
std::size_t Renderer::cachedArtCount() const {
    return art_->rasterCount();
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
    }
    outputWidth_ = w;
    outputHeight_ = h;
}

void Renderer::beginFrame(Color background, Color bars) {
    // The assets folder may be chosen (--assets) after the window opened.
    if (!artFolderSet_) art_->setFolder(Resources::shared().root() / "art");
    readOutputSize();
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_Color b = toSdl(bars);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, b.r, b.g, b.b, b.a);
    SDL_RenderClear(sdl_);
    SDL_Rect frame = toSdl(Letterbox(outputWidth_, outputHeight_).viewport());
    SDL_Color f = toSdl(background);
    SDL_SetRenderDrawColor(sdl_, f.r, f.g, f.b, f.a);
    SDL_RenderFillRect(sdl_, &frame);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
}

void Renderer::draw(const Node& root, const Camera& camera) {
    Camera view = camera;
    view.setScreenSize(outputWidth_, outputHeight_);
    SDL_Rect clip = toSdl(view.letterbox().viewport());
    SDL_RenderSetClipRect(sdl_, &clip);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    Context context(*this, view, clip);
    drawTree(root, context);
    SDL_RenderSetClipRect(sdl_, nullptr);
}

void Renderer::endFrame() {
    ++frame_;
    if (frame_ > kCacheFrames) {
        art_->evictOlderThan(frame_ - kCacheFrames);
        text_->evictOlderThan(frame_ - kCacheFrames);
    }
}

}  // namespace hexpop
