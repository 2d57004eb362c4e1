#pragma once
// Textures whose pixels the renderer can read while it draws. On the software renderer they are
// ARGB8888 streaming textures, which it blends into the target itself (PixelBlend); elsewhere they
// are ordinary textures.
#include <cstdint>

#include "platform/render/PixelBlend.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace hexpop {

/// A texture of the surface's pixels (the surface stays the caller's); null when it cannot be made.
SDL_Texture* readableTexture(SDL_Renderer* renderer, SDL_Surface* surface);
/// The same from rows of ARGB8888 pixels `pitch` bytes apart.
SDL_Texture* readableTexture(SDL_Renderer* renderer, int width, int height, const std::uint32_t* pixels,
                             int pitch);

/// A readable texture's pixels, locked for as long as this lives; empty for any other texture.
class TexturePixels {
public:
    explicit TexturePixels(SDL_Texture* texture);
    ~TexturePixels();
    TexturePixels(const TexturePixels&) = delete;
    TexturePixels& operator=(const TexturePixels&) = delete;

    bool empty() const { return source_.pixels == nullptr; }
    const PixelSource& source() const { return source_; }

private:
    SDL_Texture* texture_ = nullptr;
    PixelSource source_;
};

/// Whether the renderer's textures are made readable: it is the software renderer.
bool readsTextures(SDL_Renderer* renderer);

}  // namespace hexpop
