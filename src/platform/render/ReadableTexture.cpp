/*
 * Makes textures and, on the software renderer, gives their pixels back for reading. Both
 * readableTexture forms pick the kind of texture by readsTextures, and TexturePixels later locks
 * only the streaming ARGB8888 kind, staying empty for others.
 */
#include "platform/render/ReadableTexture.h"

#include <SDL.h>

namespace hexpop {

bool readsTextures(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SDL_Texture* readableTexture(SDL_Renderer* renderer, int width, int height, const std::uint32_t* pixels,
                             int pitch) {
    // SDL locks streaming textures only, and TexturePixels depends on that lock.
    const int access = readsTextures(renderer) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height);
    if (texture && SDL_UpdateTexture(texture, nullptr, pixels, pitch) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

SDL_Texture* readableTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    if (!readsTextures(renderer)) return SDL_CreateTextureFromSurface(renderer, surface);
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    // Some surfaces, such as RLE ones, have valid pixels only while locked, so the upload happens
    // before the unlock.
    if (SDL_MUSTLOCK(argb)) SDL_LockSurface(argb);
    SDL_Texture* texture = readableTexture(renderer, argb->w, argb->h,
                                           static_cast<const std::uint32_t*>(argb->pixels), argb->pitch);
    if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
    // Only a converted copy is freed here; the caller's surface is left alone.
    if (argb != surface) SDL_FreeSurface(argb);
    return texture;
}

TexturePixels::TexturePixels(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || format != SDL_PIXELFORMAT_ARGB8888)
        return;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    // Set only once the lock has succeeded, so the destructor never unlocks a texture that was not
    // locked.
    texture_ = texture;
    // SDL's pitch is in bytes, PixelSource's in pixels: 400 becomes 100.
    source_ = {static_cast<const std::uint32_t*>(pixels), pitch / 4, w, h};
}

TexturePixels::~TexturePixels() {
    if (texture_) SDL_UnlockTexture(texture_);
}

}  // namespace hexpop
