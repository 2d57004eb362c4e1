#include "platform/audio/AlsaMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Log.h"

namespace hexpop {
namespace {

// The shape of ALSA's snd_lib_error_handler_t; the library is opened at run time so that the game
// neither needs its headers to build nor the library to run.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void logAlsaMessage(const char* file, int line, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    log::debug(std::string("alsa: ") + (file ? file : "?") + ":" + std::to_string(line) + " (" +
               (function ? function : "?") + ") " + text +
               (err ? std::string(": ") + std::strerror(err) : ""));
}

}  // namespace

void routeAlsaMessagesToLog() {
    // SDL opens the same soname, so the handler set here is the one its calls report through. The
    // handle stays open for the life of the process, as SDL's does.
    static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!library) return;
    static const bool installed = [] {
        auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
        return set && set(&logAlsaMessage) == 0;
    }();
    (void)installed;
}

}  // namespace hexpop
