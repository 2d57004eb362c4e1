#pragma once
// Draws node trees through an SDL_Renderer: art rasterized at the real pixel scale, text through
// SDL2_ttf, the design frame letterboxed into the target. One frame:
//   renderer.beginFrame(background);
//   renderer.draw(gameRoot, gameCamera);
//   renderer.draw(uiRoot, uiCamera);
//   renderer.endFrame();
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/TextStyle.h"

struct SDL_Renderer;

namespace hexpop {

class ArtCache;
class TextCache;

class Renderer {
public:
    /// Draws through `sdl`, which the caller owns and keeps alive for as long as this renderer.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Where art keys are looked up (key.svg); until set, the "art" folder of the shared resources.
    void setArtFolder(std::filesystem::path folder);
    const std::filesystem::path& artFolder() const;

    /// Clears the target: the design frame to `background`, the bars around it to `bars`.
    void beginFrame(Color background = Color::black(), Color bars = Color::black());
    /// Draws the active part of the tree; the camera's screen size is taken from the target.
    void draw(const Node& root, const Camera& camera);
    /// Frees cached rasters that have not been drawn for a while.
    void endFrame();

    /// The size a text would take, in the text's own units, as it would be drawn on this target.
    Vec2 measureText(const std::string& text, const TextStyle& style);

    /// The target's size in real pixels (larger than the window's on a HiDPI screen).
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }
    SDL_Renderer* sdl() const { return sdl_; }
    std::size_t cachedArtCount() const;
    std::size_t cachedTextCount() const;

private:
    class Context;
    void readOutputSize();

    SDL_Renderer* sdl_;
    std::unique_ptr<ArtCache> art_;
    std::unique_ptr<TextCache> text_;
    bool artFolderSet_ = false;
    int outputWidth_ = 0, outputHeight_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace hexpop
