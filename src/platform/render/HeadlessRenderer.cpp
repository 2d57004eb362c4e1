/*
 * Draws a node tree into an ARGB surface in memory through an SDL software renderer, then reads
 * single pixels back or writes the surface to a PNG. The constructor builds surface, SDL renderer
 * and Renderer in that order, and ok() tells whether the last one was reached. renderToPng takes
 * the whole path once for a single picture.
 */
#include "platform/render/HeadlessRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Log.h"
#include "platform/render/PngFile.h"

namespace hexpop {

HeadlessRenderer::HeadlessRenderer(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) return;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
    if (!sdl_) {
        log::error(std::string("headless renderer failed: ") + SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<Renderer>(sdl_);
    // The callback holds the bare surface pointer, so the surface must outlive renderer_; the
    // destructor frees it last.
    renderer_->setTargetSurface([surface = surface_] { return surface; });
}

HeadlessRenderer::~HeadlessRenderer() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void HeadlessRenderer::drawFrame(const Node& root, const Camera& camera, Color background) {
    if (!ok()) return;
    renderer_->beginFrame(background);
    renderer_->draw(root, camera);
    renderer_->endFrame();
    // SDL may queue drawing commands; pixel() and savePng() read the surface's memory directly and
    // could miss queued ones.
    SDL_RenderFlush(sdl_);
}

Color HeadlessRenderer::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::black();
    // The pitch counts bytes, so the row is found through a byte pointer before the cast to
    // pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(value, surface_->format, &r, &g, &b, &a);
    return Color::rgb(r, g, b, a / 255.f);
}

bool HeadlessRenderer::savePng(const std::filesystem::path& path) const {
    std::string error;
    if (!WritePngFile(surface_, path, error)) {
        log::error(error);
        return false;
    }
    return true;
}

bool renderToPng(const Node& root, Camera& camera, int width, int height, const std::filesystem::path& path,
                 Color background) {
    HeadlessRenderer target(width, height);
    if (!target.ok()) return false;
    camera.setScreenSize(width, height);
    target.drawFrame(root, camera, background);
    return target.savePng(path);
}

}  // namespace hexpop
