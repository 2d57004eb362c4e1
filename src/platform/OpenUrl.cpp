/*
 * Hands an address to the installed opener, or to SDL when there is none, and logs a warning if
 * SDL refuses it.
 */
#include "platform/OpenUrl.h"

#include <SDL.h>

#include "platform/Log.h"

namespace hexpop {
namespace {

std::function<bool(const std::string&)>& opener() {
    // Starts empty, which OpenUrl() reads as no replacement.
    static std::function<bool(const std::string&)> current;
    return current;
}

}  // namespace

bool OpenUrl(const std::string& url) {
    if (opener()) return opener()(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        log::warning("cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void SetUrlOpener(std::function<bool(const std::string&)> replacement) {
    opener() = std::move(replacement);
}

}  // namespace hexpop
