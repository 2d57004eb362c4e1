#pragma once
// Draws node trees through an SDL_Renderer: art rasterized at the real pixel scale, text through
// SDL2_ttf, the design frame letterboxed into the target. A frame's draws are gathered first and
// compared with the last frame's at its end: only the boxes of the target where something changed
// are drawn again (on a target that keeps its pixels, such as the software renderer's), and a
// frame that changes nothing draws nothing. There the draws at the bottom that stay the same are
// also kept composed in a picture of their own (a StaticLayer), so that a changed box costs a copy
// of it and the draws above it; and the copies of rasters (1:1, stretched or turned) and the filled
// triangles, nearly every draw there, are blended into the target by this renderer itself
// (PixelBlend), without the software renderer's set-up for each. One frame:
//   renderer.beginFrame(background);
//   renderer.draw(gameRoot, gameCamera);
//   renderer.draw(uiRoot, uiCamera);
//   renderer.endFrame();
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/PixelBlend.h"
#include "platform/render/StaticLayer.h"
#include "platform/render/TextStyle.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace hexpop {

class ArtCache;
class DiscCache;
class TextCache;

class Renderer {
public:
    /// Draws through `sdl`, which the caller owns and keeps alive for as long as this renderer.
    explicit Renderer(SDL_Renderer* sdl);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The surface the software renderer draws into (read again each frame: a window's changes with
    /// its size), for this renderer to blend copies into itself; without it the software renderer
    /// draws them all.
    void setTargetSurface(std::function<SDL_Surface*()> surface) { targetSurface_ = std::move(surface); }

    /// Where art keys are looked up (key.svg); until set, the "art" folder of the shared resources.
    void setArtFolder(std::filesystem::path folder);
    const std::filesystem::path& artFolder() const;

    /// Clears the target: the design frame to `background`, the bars around it to `bars`.
    void beginFrame(Color background = Color::black(), Color bars = Color::black());
    /// Draws the active part of the tree; the camera's screen size is taken from the target.
    void draw(const Node& root, const Camera& camera);
    /// Draws what changed since the last frame, then frees cached rasters that have not been drawn
    /// for a while.
    void endFrame();
    /// Runs `draws` (a beginFrame and the frame's draw calls) without drawing, to learn which
    /// pictures they rasterize, and rasterizes those at once on several threads for the frame that
    /// follows: for a frame that shows many pictures for the first time, such as a scene's first.
    void prepareArt(const std::function<void()>& draws);
    /// What the last endFrame drew again: nothing, some boxes, or the whole target.
    const DirtyRegion& lastChange() const { return change_; }
    /// The next frame is drawn whole: for pixels drawn by someone else, a window shown again, or a
    /// picture read back from a target that does not keep its pixels.
    void invalidate() { invalid_ = true; }

    /// The size a text would take, in the text's own units, as it would be drawn on this target.
    Vec2 measureText(const std::string& text, const TextStyle& style);

    /// The target's size in real pixels (larger than the window's on a HiDPI screen).
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }
    SDL_Renderer* sdl() const { return sdl_; }
    std::size_t cachedArtCount() const;
    /// How many of the last frame's draws came from the static layer's picture.
    std::size_t layeredDrawCount() const { return layered_; }
    std::size_t cachedTextCount() const;
    std::size_t cachedDiscCount() const;

private:
    class Context;
    struct Frames;
    void readOutputSize();
    void useArtFolder(std::filesystem::path folder);
    /// Takes the `count` vertices from `first` on as a draw: a quad of `texture` (uniformly coloured),
    /// or filled triangles without one.
    void record(SDL_Texture* texture, std::size_t first, std::size_t count, bool quad,
                std::uint64_t content = 0);
    void freeOnce();
    /// Draws the boxes of `region` again with the draws from `first` on, over a copy of the layer
    /// when `first` is not 0: into `to` where it has pixels (the software renderer's target, or the
    /// layer's picture), else through SDL.
    void redraw(const DirtyRegion& region, std::size_t first, std::size_t end, const PixelTarget& to);
    /// Brings the layer's picture up to date; false when the layer is not used this frame.
    bool composeLayer(bool wholeAgain);
    /// The software renderer's target, when this renderer can blend into it itself.
    PixelTarget ownTarget();
    /// Copies that fade cost SDL's software renderer several plain copies: it draws them.
    bool fadesSlowly() const { return keepsPixels_ && !own_.pixels; }

    SDL_Renderer* sdl_;
    std::unique_ptr<ArtCache> art_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<DiscCache> discs_;
    bool artFolderSet_ = false;
    std::filesystem::path followedRoot_;  ///< the shared resources' root the art folder was last taken from
    int outputWidth_ = 0, outputHeight_ = 0;
    std::uint64_t frame_ = 0;
    std::unique_ptr<Frames> frames_;
    DirtyRegion change_;
    bool invalid_ = true;
    bool keepsPixels_ = false;  ///< the target holds its picture between frames
    StaticLayer layer_;
    std::vector<std::uint32_t> layerPixels_;  ///< the layer's picture, in the target's format
    std::size_t layered_ = 0;
    std::function<SDL_Surface*()> targetSurface_;
    PixelTarget own_;  ///< this frame's target when this renderer blends into it itself
    std::uint32_t barsPixel_ = 0, backgroundPixel_ = 0;  ///< the clear's colours in the target's format
};

}  // namespace hexpop
