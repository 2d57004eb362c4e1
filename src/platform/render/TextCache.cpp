/*
 * Renders text with SDL_ttf and keeps the results as textures. Two kinds of image share one path:
 * pick a font file, wrap the lines, render a surface per layer. White fill and outline images come
 * at whole pixel sizes; finished pictures, with their colours and shadow composed into one
 * texture, come in eighths of a pixel and only once the same text has been asked for in enough
 * consecutive frames. Each use stamps an entry with the caller's frame number, which eviction
 * compares, so those numbers must count upwards. Opened fonts stay until destruction.
 */
#include "platform/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/Log.h"

namespace hexpop {
namespace {

const std::string kQuicksand = "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf";
const std::string kQuicksandBold = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Decodes one UTF-8 sequence at `i`, advancing it; malformed bytes come back as U+FFFD.
Uint32 nextCodepoint(const std::string& s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i++);
    // The lead byte's high bits tell how many continuation bytes follow; -1 marks a stray
    // continuation byte or an impossible lead.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) return 0xFFFD;
    // The mask keeps the lead byte's payload. For C3 A9, 0xC3 & 0x1F is 3, then 3 << 6 | 0x29
    // gives 0xE9.
    Uint32 cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so the next call reads it as a start
        // of its own.
        if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    return cp;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ready_ = TTF_Init() == 0;
    if (!ready_) log::error(std::string("text is off, SDL_ttf failed: ") + TTF_GetError());
}

// Textures go first, so the SDL renderer must still exist here; fonts must be closed before
// TTF_Quit, which runs only if TTF_Init succeeded.
TextCache::~TextCache() {
    clearImages();
    for (auto& [id, f] : fonts_)
        if (f) TTF_CloseFont(f);
    fonts_.clear();
    if (ready_) TTF_Quit();
}

// Outline width is a setting of the font object itself, so it is part of the key: fill and outline
// of one size use separate fonts.
TTF_Font* TextCache::font(const std::string& file, int eighths, int outlinePixels) {
    auto id = std::make_tuple(file, eighths, outlinePixels);
    if (auto it = fonts_.find(id); it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    // At 9 dots per inch a point is an eighth of a pixel, which sets the in-between sizes.
    if (std::filesystem::exists(file))
        f = eighths % 8 == 0 ? TTF_OpenFont(file.c_str(), eighths / 8)
                             : TTF_OpenFontDPI(file.c_str(), eighths, 9, 9);
    if (f) {
        TTF_SetFontOutline(f, outlinePixels);
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    // A failed open is stored as null too, so a missing file is not looked for again at this size
    // and outline.
    fonts_.emplace(id, f);
    return f;
}

// One file serves the whole text: a single glyph missing from the primary font moves all of it to
// the fallback. The fallback is not checked here; the caller finds out when opening it.
const std::string& TextCache::fileFor(const std::string& text, bool bold, int eighths) {
    const std::string& primary = bold ? kQuicksandBold : kQuicksand;
    const std::string& fallback = bold ? kDejaVuBold : kDejaVu;
    TTF_Font* f = font(primary, eighths, 0);
    if (!f) return fallback;
    for (std::size_t i = 0; i < text.size();) {
        Uint32 cp = nextCodepoint(text, i);
        if (cp != '\n' && !TTF_GlyphIsProvided32(f, cp)) return fallback;
    }
    return primary;
}

// Breaks greedily at spaces, keeping the text's own newlines. With a limit of 100, if "one two"
// measures 80 and "one two three" 130, the break falls before "three".
std::string TextCache::wrapped(TTF_Font* font, const std::string& text, int wrapPixels) {
    if (wrapPixels <= 0) return text;
    auto width = [font](const std::string& line) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, line.c_str(), &w, &h);
        return w;
    };
    std::string out;
    // Running while start equals the size lets a text that ends in a newline keep its empty last
    // line.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        for (std::size_t word = start; word < end;) {
            std::size_t space = std::min(text.find(' ', word), end);
            std::string piece = text.substr(word, space - word);
            std::string longer = line.empty() ? piece : line + " " + piece;
            // A word too wide on its own still gets a line and sticks out past the limit, as words
            // are never split.
            if (!line.empty() && width(longer) > wrapPixels) {
                out += line + "\n";
                line = piece;
            } else {
                line = std::move(longer);
            }
            word = space + 1;
        }
        out += line;
        if (end < text.size()) out += "\n";
        start = end + 1;
    }
    return out;
}

// Fills `out` with fill, outline, shadow fill and shadow outline, in that order, null where not
// needed. The caller then owns the surfaces. False means only that no font opened; true can still
// come with a null fill, so callers must check it.
bool TextCache::layers(const std::string& original, bool bold, int eighths, int outlinePixels,
                       HorizontalAlign align, int wrapPixels, const TextColors& colors,
                       std::array<SDL_Surface*, 4>& out) {
    out.fill(nullptr);
    const std::string& file = fileFor(original, bold, eighths);
    TTF_Font* fill = font(file, eighths, 0);
    if (!fill) {
        if (!warned_) log::error("no font for text: install fonts-quicksand or fonts-dejavu-core");
        warned_ = true;
        return false;
    }
    // The fill's widths decide the breaks, so the outline follows the same lines.
    const std::string text = wrapped(fill, original, wrapPixels);
    const int wrapAlign = align == HorizontalAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                          : align == HorizontalAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                            : TTF_WRAPPED_ALIGN_CENTER;
    // The cached font is shared by texts of different alignment, so this is set again on every
    // call.
    TTF_SetFontWrappedAlign(fill, wrapAlign);
    TTF_Font* outline = outlinePixels > 0 ? font(file, eighths, outlinePixels) : nullptr;
    if (outline) TTF_SetFontWrappedAlign(outline, wrapAlign);
    // A wrap length of 0 breaks lines only at "\n"; one line is rendered as it is, at half the cost
    // of going through the line breaking (a score counting up renders a new text every frame).
    const bool oneLine = text.find('\n') == std::string::npos;
    auto set = [&](TTF_Font* f, std::uint32_t rgba) {
        // Colours are packed with red in the top byte and alpha in the lowest: 0xff8000ff becomes
        // 255, 128, 0, 255.
        const SDL_Color c{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                          static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba)};
        return oneLine ? TTF_RenderUTF8_Blended(f, text.c_str(), c)
                       : TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), c, 0);
    };
    out[0] = set(fill, colors.fill);
    if (!out[0]) return true;
    if (outline && (colors.outline & 0xff) != 0) out[1] = set(outline, colors.outline);
    if ((colors.shadow & 0xff) != 0) {
        out[2] = set(fill, colors.shadow);
        if (outline) out[3] = set(outline, colors.shadow);
    }
    return true;
}

TextImage TextCache::render(const std::string& text, bool bold, int eighths, int outlinePixels,
                            HorizontalAlign align, int wrapPixels) {
    TextImage image;
    std::array<SDL_Surface*, 4> surfaces{};
    // A shadow with zero alpha makes layers() skip both shadow surfaces, leaving only the fill and
    // the outline.
    const TextColors white{0xffffffff, 0xffffffff, 0};
    if (!layers(text, bold, eighths, outlinePixels, align, wrapPixels, white, surfaces)) return image;
    image.fill = blendedTexture(renderer_, surfaces[0]);
    image.outline = image.fill ? blendedTexture(renderer_, surfaces[1]) : nullptr;
    // Without a fill texture the outline was never handed on, so it is freed here.
    if (!image.fill && surfaces[1]) SDL_FreeSurface(surfaces[1]);
    if (image.fill) SDL_QueryTexture(image.fill, nullptr, nullptr, &image.width, &image.height);
    return image;
}

TextImage TextCache::paint(const std::string& text, bool bold, int eighths, int outlinePixels,
                           HorizontalAlign align, int wrapPixels, const TextColors& colors) {
    TextImage image;
    std::array<SDL_Surface*, 4> surfaces{};
    if (!layers(text, bold, eighths, outlinePixels, align, wrapPixels, colors, surfaces)) return image;
    if (surfaces[0]) {
        // The size is the fill's alone; outline and shadow may reach beyond it.
        image.width = surfaces[0]->w;
        image.height = surfaces[0]->h;
        // Painted one over another: the shadow's outline and fill, the outline, the fill.
        const int o = outlinePixels, sx = colors.shadowX, sy = colors.shadowY;
        // An outlined surface has a border of `o` pixels on every side, hence the shift back. With
        // outline 2 and shadow (3, 4), the shadow's outline lands at (1, 2) and its fill at (3,
        // 4).
        const ImageLayer order[] = {
            {surfaces[3], sx - o, sy - o}, {surfaces[2], sx, sy}, {surfaces[1], -o, -o}, {surfaces[0], 0, 0}};
        image.pixels = composeLayers(order, image.left, image.top);
        image.fill = blendedTexture(renderer_, fadedSurface(image.pixels.source(), 255));
    }
    for (SDL_Surface* s : surfaces)
        if (s) SDL_FreeSurface(s);
    return image;
}

const TextImage* TextCache::get(const std::string& original, bool bold, int pixelSize, int outlinePixels,
                                HorizontalAlign align, std::uint64_t frame, int wrapPixels) {
    if (!ready_ || original.empty()) return nullptr;
    // No colour in the key, because these images are rendered white.
    auto id = std::make_tuple(original, bold, pixelSize, outlinePixels, align, wrapPixels);
    if (auto it = images_.find(id); it != images_.end()) {
        it->second.lastUsed = frame;
        return &it->second.image;
    }
    TextImage image = render(original, bold, pixelSize * 8, outlinePixels, align, wrapPixels);
    // Failures are not cached, so the next call tries again.
    if (!image.fill) return nullptr;
    return &images_.emplace(id, Entry{image, frame}).first->second.image;
}

// Returns null until the same text, size and colours have been asked for in kFramesBeforeExact
// frames in a row, so callers need another way to draw meanwhile.
const TextImage* TextCache::painted(const std::string& original, bool bold, int eighths, int outlinePixels,
                                    HorizontalAlign align, int wrapPixels, const TextColors& colors,
                                    std::uint64_t frame) {
    if (!ready_ || original.empty() || eighths <= 0) return nullptr;
    PaintedKey id{original, bold, eighths, outlinePixels, align, wrapPixels, colors};
    if (auto it = painted_.find(id); it != painted_.end()) {
        it->second.lastUsed = frame;
        return &it->second.image;
    }
    Wish& wish = wishes_.try_emplace(id, Wish{0, frame}).first->second;
    // Several requests within one frame count once; a new wish has zero frames and so counts at
    // once. Requests in frames 10, 11 and 13 count 1, 2, then 1 again.
    if (wish.frames == 0 || wish.last != frame) {
        // Only frames in a row count: a counter that pulses passes its sizes again and again.
        wish.frames = wish.frames > 0 && wish.last + 1 == frame ? wish.frames + 1 : 1;
        wish.last = frame;
    }
    if (wish.frames < kFramesBeforeExact) return nullptr;
    wishes_.erase(id);
    TextImage image = paint(original, bold, eighths, outlinePixels, align, wrapPixels, colors);
    if (!image.fill) return nullptr;
    return &painted_.emplace(std::move(id), Entry{image, frame}).first->second.image;
}

void TextCache::measure(const std::string& original, bool bold, int pixelSize, int& width, int& height,
                        int wrapPixels) {
    width = height = 0;
    // Uses the same file choice and wrapping as layers(), so the line breaks agree with the
    // rendered text; the outline is not included.
    TTF_Font* f = ready_ && !original.empty() ? font(fileFor(original, bold, pixelSize * 8), pixelSize * 8, 0)
                                              : nullptr;
    if (!f) return;
    const std::string text = wrapped(f, original, wrapPixels);
    int lines = 0;
    for (std::size_t start = 0; start <= text.size(); ++lines) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        int w = 0, h = 0;
        TTF_SizeUTF8(f, text.substr(start, end - start).c_str(), &w, &h);
        width = std::max(width, w);
        start = end + 1;
    }
    // Line skip separates baselines, and the last line adds its full height: three lines with skip
    // 24 and height 22 give 2 * 24 + 22 = 70.
    height = (lines - 1) * TTF_FontLineSkip(f) + TTF_FontHeight(f);
}

void TextCache::evictOlderThan(std::uint64_t oldestFrameKept) {
    // The test also destroys the textures of an entry it rejects, just before the entry is erased.
    // One last used exactly in `oldestFrameKept` stays.
    auto stale = [&](auto& entry) {
        if (entry.second.lastUsed >= oldestFrameKept) return false;
        for (SDL_Texture* t : {entry.second.image.fill, entry.second.image.outline})
            if (t) SDL_DestroyTexture(t);
        return true;
    };
    std::erase_if(images_, stale);
    std::erase_if(painted_, stale);
    // Abandoned wishes hold no textures but would pile up, for instance from a counter showing new
    // values.
    std::erase_if(wishes_, [&](auto& entry) { return entry.second.last < oldestFrameKept; });
}

void TextCache::clearImages() {
    // The highest possible limit makes every entry with a smaller frame number stale, wishes
    // included; fonts stay open.
    evictOlderThan(UINT64_MAX);
}

}  // namespace hexpop
