#pragma once
// Strings rendered by SDL2_ttf, cached by (text, weight, pixel size, outline). A string whose size
// and colours change is rendered white at a rounded-up size and tinted and scaled when drawn; one
// drawn the same way again and again gets images of exactly its size in its own colours, which the
// software renderer copies as they are (tinting a copy costs it about four plain ones). Quicksand is
// the game's face; a string with a glyph Quicksand lacks is set in DejaVu Sans.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/ArgbImage.h"
#include "platform/render/TextStyle.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace hexpop {

/// A string's images. White ones, to tint: the fill, and an outline larger by the outline on each
/// side. A painted one: the shadow, the outline and the fill put together in their colours in `fill`,
/// the fill's own top-left at (`left`, `top`) in it, and its pixels kept to give faded copies.
struct TextImage {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;  ///< white images with an outline only
    int width = 0, height = 0;       ///< of the string's own fill, in pixels
    int left = 0, top = 0;
    ArgbImage pixels;
};

/// The colours a painted string is drawn in, as 0xRRGGBBAA (an alpha of 0 draws no outline or
/// shadow), and where its shadow lies from it in pixels (x right, y down).
struct TextColors {
    std::uint32_t fill = 0xffffffff, outline = 0, shadow = 0;
    int shadowX = 0, shadowY = 0;
    auto operator<=>(const TextColors&) const = default;
};

class TextCache {
public:
    /// A painted string must be asked for in this many frames before it gets images of its own.
    static constexpr int kFramesBeforeExact = 8;

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The string set at `pixelSize` (em size), or null when no font could be opened.
    /// `align` lines up the lines of a multi-line string; with `wrapPixels` above 0, lines also break
    /// between words so that none is wider (a single longer word stays whole).
    const TextImage* get(const std::string& text, bool bold, int pixelSize, int outlinePixels,
                         HorizontalAlign align, std::uint64_t frame, int wrapPixels = 0);
    /// The string set at exactly `eighths` / 8 pixels (em size) in `colors`, once that same string,
    /// size and colours have been asked for in kFramesBeforeExact frames in a row; null until then.
    const TextImage* painted(const std::string& text, bool bold, int eighths, int outlinePixels,
                             HorizontalAlign align, int wrapPixels, const TextColors& colors,
                             std::uint64_t frame);
    /// Width and height in pixels the string would take at `pixelSize`, without rendering it.
    void measure(const std::string& text, bool bold, int pixelSize, int& width, int& height,
                 int wrapPixels = 0);
    void evictOlderThan(std::uint64_t oldestFrameKept);
    void clearImages();
    std::size_t imageCount() const { return images_.size() + painted_.size(); }

private:
    struct Entry {
        TextImage image;
        std::uint64_t lastUsed;
    };
    using PaintedKey = std::tuple<std::string, bool, int, int, HorizontalAlign, int, TextColors>;
    struct Wish {
        int frames;
        std::uint64_t last;
    };
    /// The font at `eighths` / 8 pixels (em size).
    TTF_Font* font(const std::string& file, int eighths, int outlinePixels);
    /// The string's white images; its fill is null when it cannot be rendered.
    TextImage render(const std::string& text, bool bold, int eighths, int outlinePixels,
                     HorizontalAlign align, int wrapPixels);
    /// The string's painted image in `colors`; its fill is null when it cannot be rendered.
    TextImage paint(const std::string& text, bool bold, int eighths, int outlinePixels, HorizontalAlign align,
                    int wrapPixels, const TextColors& colors);
    /// The string's layers as surfaces in those colours, the outline and shadow ones only where their
    /// colour shows: the fill, the outline, the shadow's fill and outline. False without a font.
    bool layers(const std::string& text, bool bold, int eighths, int outlinePixels, HorizontalAlign align,
                int wrapPixels, const TextColors& colors, std::array<SDL_Surface*, 4>& out);
    /// The text with "\n" put between words wherever a line would grow wider than `wrapPixels`.
    static std::string wrapped(TTF_Font* font, const std::string& text, int wrapPixels);
    const std::string& fileFor(const std::string& text, bool bold, int eighths);

    SDL_Renderer* renderer_;
    bool ready_ = false;
    bool warned_ = false;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, bool, int, int, HorizontalAlign, int>, Entry> images_;
    std::map<PaintedKey, Entry> painted_;
    std::map<PaintedKey, Wish> wishes_;
};

}  // namespace hexpop
