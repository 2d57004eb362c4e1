#pragma once
// Strings rendered by SDL2_ttf, white, cached by (text, weight, pixel size, outline) and tinted when
// drawn. Quicksand is the game's face; a string with a glyph Quicksand lacks is set in DejaVu Sans.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/render/TextStyle.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace hexpop {

struct TextImage {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;  ///< null without an outline; larger by the outline on each side
    int width = 0, height = 0;       ///< of the fill, in pixels
};

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The string set at `pixelSize` (em size), or null when no font could be opened.
    /// `align` lines up the lines of a multi-line string; with `wrapPixels` above 0, lines also break
    /// between words so that none is wider (a single longer word stays whole).
    const TextImage* get(const std::string& text, bool bold, int pixelSize, int outlinePixels,
                         HorizontalAlign align, std::uint64_t frame, int wrapPixels = 0);
    /// Width and height in pixels the string would take at `pixelSize`, without rendering it.
    void measure(const std::string& text, bool bold, int pixelSize, int& width, int& height,
                 int wrapPixels = 0);
    void evictOlderThan(std::uint64_t oldestFrameKept);
    void clearImages();
    std::size_t imageCount() const { return images_.size(); }

private:
    struct Entry {
        TextImage image;
        std::uint64_t lastUsed;
    };
    TTF_Font* font(const std::string& file, int pixelSize, int outlinePixels);
    /// The text with "\n" put between words wherever a line would grow wider than `wrapPixels`.
    static std::string wrapped(TTF_Font* font, const std::string& text, int wrapPixels);
    const std::string& fileFor(const std::string& text, bool bold, int pixelSize);

    SDL_Renderer* renderer_;
    bool ready_ = false;
    bool warned_ = false;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, bool, int, int, HorizontalAlign, int>, Entry> images_;
};

}  // namespace hexpop
