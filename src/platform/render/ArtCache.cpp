#include "platform/render/ArtCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace hexpop {

int quantizePixels(float pixels) {
    int n = static_cast<int>(std::ceil(std::clamp(pixels, 1.f, 4096.f)));
    // 16 steps per octave: at most about 6 % larger than asked, so down-scaling keeps it crisp.
    int step = 1;
    while (step * 32 <= n)
        step *= 2;
    return (n + step - 1) / step * step;
}

ArtCache::ArtCache(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

ArtCache::~ArtCache() {
    clearRasters();
}

void ArtCache::setFolder(std::filesystem::path folder) {
    if (folder == folder_) return;
    clearRasters();
    sources_.clear();
    folder_ = std::move(folder);
}

const std::optional<std::string>& ArtCache::source(const std::string& key) {
    auto it = sources_.find(key);
    if (it != sources_.end()) return it->second;
    std::filesystem::path path = folder_ / (key + ".svg");
    std::optional<std::string> bytes;
    if (std::ifstream in{path, std::ios::binary}) {
        std::ostringstream text;
        text << in.rdbuf();
        bytes = text.str();
    } else {
        // Said once per key: a missing image simply is not drawn.
        log::warning("art not found: " + path.string());
    }
    return sources_.emplace(key, std::move(bytes)).first->second;
}

SDL_Texture* ArtCache::texture(const std::string& key, float pixelWidth, float pixelHeight,
                               std::uint64_t frame) {
    int w = quantizePixels(pixelWidth), h = quantizePixels(pixelHeight);
    auto id = std::make_tuple(key, w, h);
    if (auto it = rasters_.find(id); it != rasters_.end()) {
        it->second.lastUsed = frame;
        return it->second.texture;
    }
    const auto& bytes = source(key);
    if (!bytes) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
    if (rw) SDL_RWclose(rw);
    SDL_Texture* texture = nullptr;
    bool opaque = false;
    if (surface) {
        opaque = isOpaque(*surface);
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
    }
    if (!texture) {
        log::warning("art could not be rasterized: " + key + " (" + SDL_GetError() + ")");
        sources_[key].reset();  // not tried again every frame
        return nullptr;
    }
    // A picture without any transparent pixel is copied rather than blended, which is much faster
    // for the software renderer (a full-screen background is the biggest picture of a frame).
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    rasters_.emplace(id, Raster{texture, frame});
    return texture;
}

bool ArtCache::isOpaque(SDL_Surface& surface) {
    if (!surface.format->Amask) return true;
    if (SDL_MUSTLOCK(&surface)) return false;
    const int bytes = surface.format->BytesPerPixel;
    if (bytes != 4) return false;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint32*>(
            static_cast<const void*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch));
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] & surface.format->Amask) != surface.format->Amask) return false;
    }
    return true;
}

void ArtCache::evictOlderThan(std::uint64_t oldestFrameKept) {
    std::erase_if(rasters_, [&](auto& entry) {
        if (entry.second.lastUsed >= oldestFrameKept) return false;
        SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

void ArtCache::clearRasters() {
    for (auto& [id, raster] : rasters_)
        SDL_DestroyTexture(raster.texture);
    rasters_.clear();
}

}  // namespace hexpop
