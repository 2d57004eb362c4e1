#pragma once
// SVG art rasterized at the pixel size it is shown at, cached by key and pixel size. A picture whose
// size animates is drawn from rasters rounded up to a few steps per octave, so it reuses a handful of
// rasters instead of one a frame; a size that is drawn again and again (a picture that keeps its size,
// or one that breathes between a few sizes) gets a raster of exactly that size, which the software
// renderer copies instead of scaling. So does a turned or mirrored picture drawn the same way again
// and again (the cannon while the aim holds).
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/ArtMemo.h"
#include "platform/render/TurnedRaster.h"

struct SDL_Renderer;
struct SDL_Texture;

struct SDL_Surface;

namespace hexpop {

/// The raster size to use for something `pixels` wide on screen: at least 1, at most 4096.
int quantizePixels(float pixels);

class ArtCache {
public:
    /// A size must be asked for in this many frames before it gets a raster of its own.
    static constexpr int kFramesBeforeExact = 8;

    ArtCache(SDL_Renderer* renderer, std::filesystem::path folder);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    void setFolder(std::filesystem::path folder);
    const std::filesystem::path& folder() const { return folder_; }

    /// The art `key` rasterized at (about) that size, or null when the file is missing or unreadable.
    /// Each lookup of a key may be given the `memo` its drawable keeps beside it, to find the art
    /// at once next time.
    SDL_Texture* texture(const std::string& key, float pixelWidth, float pixelHeight, std::uint64_t frame,
                         ArtMemo* memo = nullptr);
    /// The art `key` rasterized at exactly `width` × `height` pixels: at once for a picture not yet
    /// rasterized at any size, else once that size has been asked for in kFramesBeforeExact frames in
    /// a row (a picture that pulses passes its sizes again and again, but holds none of them); null
    /// until then (and when the art cannot be drawn).
    SDL_Texture* exactTexture(const std::string& key, int width, int height, std::uint64_t frame,
                              ArtMemo* memo = nullptr);
    /// The art `key`, rasterized at `sourceWidth` × `sourceHeight`, drawn over `corners` into a
    /// raster of `width` × `height`, once that same drawing has been asked for in kFramesBeforeExact
    /// frames (`atOnce`: the first time); null until then (and when the art cannot be drawn).
    SDL_Texture* turnedTexture(const std::string& key, int sourceWidth, int sourceHeight,
                               const Corners& corners, int width, int height, std::uint64_t frame,
                               bool atOnce = false, ArtMemo* memo = nullptr);
    /// The art `key`, rasterized at `sourceWidth` × `sourceHeight`, drawn over `corners` into a new
    /// texture of `width` × `height` with its alpha scaled by `alpha`, for this frame alone: the caller
    /// destroys it. It is copied from a raster turnedTexture made for the same drawing, else turned,
    /// and the upright pixels are kept for the next frame's turn. Null when the art cannot be
    /// drawn.
    SDL_Texture* turnedOnce(const std::string& key, int sourceWidth, int sourceHeight, const Corners& corners,
                            int width, int height, int alpha, std::uint64_t frame);
    /// Until rasterizeGathered, the rasters that draws ask for are noted rather than made (the first
    /// one asked of each picture), and the draws get none.
    void startGathering();
    /// Rasterizes the noted pictures on several threads at once, for the draws that ask for them
    /// next.
    void rasterizeGathered();
    /// Frees the rasters made by rasterizeGathered that no draw has asked for.
    void dropPrepared();
    /// Frees rasters not used since `oldestFrameKept` (the turns made at once since
    /// `oldestAtOnceKept`), and forgets sizes not asked for since then.
    void evictOlderThan(std::uint64_t oldestFrameKept, std::uint64_t oldestAtOnceKept);
    /// Frees every raster (the sources stay loaded).
    void clearRasters();
    std::size_t rasterCount() const;

private:
    struct Raster {
        int width, height;
        SDL_Texture* texture;
        std::uint64_t lastUsed;
    };
    /// A turned drawing: the upright raster's size, where its corners land and the raster's size.
    struct Turn {
        int sourceWidth, sourceHeight;
        Corners corners;
        int width, height;
        bool operator==(const Turn&) const = default;
    };
    struct TurnedRaster {
        Turn turn;
        SDL_Texture* texture;
        std::uint64_t lastUsed;
        bool atOnce;  ///< one of a symmetric picture's few turns
    };
    /// A raster asked for in `frames` frames, the last of them `last`; upright ones have no corners.
    struct Wish {
        Turn turn;
        int frames;
        std::uint64_t last;
    };
    /// The pixels of the art rasterized upright at `width` × `height` (asked; SVG keeps its aspect).
    struct Upright {
        int width, height;
        PremultipliedImage image;
        std::uint64_t lastUsed;
    };
    struct Art {
        bool read = false;
        std::optional<std::string> source;  ///< the SVG text; none when missing or unreadable
        std::vector<Raster> rasters;
        std::vector<TurnedRaster> turned;
        std::vector<Upright> uprights;
        std::vector<Wish> wishes;
    };
    /// A picture's pixels at a size: asked for while gathering, or made for the draws to come.
    struct Prepared {
        const Art* art;
        int width, height;
        SDL_Surface* surface;
    };
    /// Past this many sizes and turns asked for at once, the stalest is forgotten.
    static constexpr std::size_t kMaxWishes = 32;

    static bool isOpaque(SDL_Surface& surface);
    Art& art(const std::string& key);
    Art& art(const std::string& key, ArtMemo* memo);
    SDL_Texture* find(Art& art, int width, int height, std::uint64_t frame);
    /// Counts a frame in which `turn` was asked for; true once it has been asked for often enough
    /// (`inARow`: in that many frames one after another).
    static bool wished(Art& art, const Turn& turn, std::uint64_t frame, bool inARow);
    SDL_Surface* surface(const std::string& key, Art& art, int width, int height);
    const PremultipliedImage* uprightPixels(const std::string& key, Art& art, int width, int height,
                                            std::uint64_t frame);
    SDL_Texture* toTexture(const std::string& key, Art& art, SDL_Surface* surface);
    /// A raster of this size averaged down from a larger one of the art; null when there is none
    /// near enough in size (or its pixels cannot be read).
    SDL_Texture* resampled(const std::string& key, Art& art, int width, int height, std::uint64_t frame);
    SDL_Texture* rasterize(const std::string& key, Art& art, int width, int height, std::uint64_t frame);

    /// The art last found for a key string at some address: nodes keep their keys, so most lookups
    /// are answered without hashing the key.
    struct Recent {
        const std::string* key = nullptr;
        const std::string* stored = nullptr;  ///< the key in `arts_`, to check that it still matches
        Art* art = nullptr;
    };

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::unordered_map<std::string, Art> arts_;
    /// Unique among all caches and all their contents so far: memos from another cache, or from
    /// before the arts were forgotten, do not match it.
    std::uint64_t memoId_;
    std::array<Recent, 1024> recent_{};  ///< a power of two
    bool gathering_ = false;
    std::vector<Prepared> gathered_, prepared_;
};

}  // namespace hexpop
