#pragma once
// Rasters of the filled disc a particle is drawn as, one per pixel size and colour, so that the
// software renderer copies a disc rather than filling its triangles one by one. A raster holds its
// colour in its pixels: SDL's copy then needs no colour modulation, which it does slowly (where the
// renderer copies pixels itself it tints one white raster per size instead).
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace hexpop {

class DiscCache {
public:
    /// Discs wider than this are filled as triangles: few are drawn, and their rasters would be large.
    static constexpr int kMaxDiameter = 96;
    /// Each channel is kept to this many levels, so a fading disc reuses a few rasters rather than
    /// asking for a new one every frame.
    static constexpr int kChannelLevels = 64;

    explicit DiscCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~DiscCache();
    DiscCache(const DiscCache&) = delete;
    DiscCache& operator=(const DiscCache&) = delete;

    /// The channel value (0-255) a raster holds for `value`.
    static std::uint8_t level(std::uint8_t value);
    /// Whether the pixel (x, y) of a raster `diameter` pixels wide lies inside its disc: the same
    /// twelve-sided outline the triangles fill, its corner pointing right.
    static bool inside(int diameter, int x, int y);

    /// The disc `diameter` pixels wide (1 to kMaxDiameter) in the colour whose channels are levelled;
    /// null when it cannot be made.
    SDL_Texture* texture(int diameter, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a,
                         std::uint64_t frame);
    void evictOlderThan(std::uint64_t oldestFrameKept);
    std::size_t rasterCount() const { return rasters_.size(); }

private:
    struct Raster {
        SDL_Texture* texture;
        std::uint64_t lastUsed;
    };
    SDL_Texture* make(int diameter, std::uint32_t rgba);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Raster> rasters_;
    /// Which pixels each diameter fills, worked out once.
    std::array<std::vector<bool>, kMaxDiameter + 1> masks_;
};

}  // namespace hexpop
