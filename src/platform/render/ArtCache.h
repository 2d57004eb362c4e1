#pragma once
// SVG art rasterized at the pixel size it is shown at, cached by (key, pixel size). Sizes are rounded
// up to a few steps per octave so an animated scale reuses a handful of rasters instead of one a frame.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

struct SDL_Surface;

namespace hexpop {

/// The raster size to use for something `pixels` wide on screen: at least 1, at most 4096.
int quantizePixels(float pixels);

class ArtCache {
public:
    ArtCache(SDL_Renderer* renderer, std::filesystem::path folder);
    ~ArtCache();
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    void setFolder(std::filesystem::path folder);
    const std::filesystem::path& folder() const { return folder_; }

    /// The art `key` rasterized at (about) that size, or null when the file is missing or unreadable.
    SDL_Texture* texture(const std::string& key, float pixelWidth, float pixelHeight, std::uint64_t frame);
    /// Frees rasters not used since `oldestFrameKept`.
    void evictOlderThan(std::uint64_t oldestFrameKept);
    /// Frees every raster (the sources stay loaded).
    void clearRasters();
    std::size_t rasterCount() const { return rasters_.size(); }

private:
    static bool isOpaque(SDL_Surface& surface);
    const std::optional<std::string>& source(const std::string& key);

    struct Raster {
        SDL_Texture* texture;
        std::uint64_t lastUsed;
    };
    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::unordered_map<std::string, std::optional<std::string>> sources_;
    std::map<std::tuple<std::string, int, int>, Raster> rasters_;
};

}  // namespace hexpop
