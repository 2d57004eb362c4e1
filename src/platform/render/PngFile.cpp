#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace hexpop {

bool WritePngFile(SDL_Surface* surface, const std::filesystem::path& path, std::string& error) {
    if (!surface) {
        error = "there is no picture to write";
        return false;
    }
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path.string() + " is a folder";
        return false;
    }
    SDL_RWops* out = SDL_RWFromFile(path.string().c_str(), "wb");
    if (!out) {
        error = "cannot open " + path.string() + ": " + SDL_GetError();
        return false;
    }
    errno = 0;
    // A screen has no see-through parts: the picture is written opaque, whatever blending left in
    // the alpha channel.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
    const bool encoded = opaque && IMG_SavePNG_RW(opaque, out, 0) == 0;
    if (opaque) SDL_FreeSurface(opaque);
    std::string encodeError = encoded ? "" : SDL_GetError();
    // Buffered bytes reach the file only at the close, so a full disk shows up there.
    const bool closed = SDL_RWclose(out) == 0;
    if (encoded && closed) return true;
    const int code = errno;
    error = "cannot write " + path.string() + ": " +
            (!encodeError.empty() ? encodeError
             : code               ? std::strerror(code)
                                  : std::string(SDL_GetError()));
    return false;
}

}  // namespace hexpop
