#pragma once
// Renders node trees onto a memory surface with SDL's software renderer: no window, no video
// driver. Screenshots and render tests use it.
#include <filesystem>
#include <memory>

#include "platform/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

struct SDL_Surface;

namespace hexpop {

class HeadlessRenderer {
public:
    HeadlessRenderer(int width, int height);
    ~HeadlessRenderer();
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    /// False when the surface or the software renderer could not be made (out of memory, zero size).
    bool ok() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    Renderer& renderer() { return *renderer_; }

    /// A whole frame of one tree: cleared to `background`, drawn, caches aged.
    void drawFrame(const Node& root, const Camera& camera, Color background = Color::black());
    /// The colour at a pixel of the surface (opaque black outside it).
    Color pixel(int x, int y) const;
    bool savePng(const std::filesystem::path& path) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    struct SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

/// Draws `root` seen through `camera` (whose screen size becomes width × height) into a PNG file.
bool renderToPng(const Node& root, Camera& camera, int width, int height, const std::filesystem::path& path,
                 Color background = Color::black());

}  // namespace hexpop
