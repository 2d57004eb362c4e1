/*
 * Sends each line either to an installed sink or to stderr, where the minimum level filters it.
 * Both settings live in function-local statics, so they are ready on first use, even when another
 * file logs during static initialization.
 */
#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hexpop::log {
namespace {

// A player starting the game from a terminal sees warnings and errors only; HEXPOP_LOG=info or
// HEXPOP_LOG=debug brings the diagnostic lines back.
Level initialLevel() {
    const char* env = std::getenv("HEXPOP_LOG");
    if (!env) return Level::Warning;
    if (std::strcmp(env, "debug") == 0) return Level::Debug;
    if (std::strcmp(env, "info") == 0) return Level::Info;
    return Level::Warning;
}

Sink& currentSink() {
    static Sink sink;
    return sink;
}

Level& minimumLevel() {
    // The environment is read once, on first use; later changes to the variable have no effect.
    static Level level = initialLevel();
    return level;
}

const char* prefix(Level level) {
    switch (level) {
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "";
}

}  // namespace

void write(Level level, std::string_view line) {
    // The sink is tested before the level, so it also gets lines that stderr would leave out.
    if (currentSink()) {
        currentSink()(level, line);
        return;
    }
    if (level < minimumLevel()) return;
    // A string_view need not end in a null character, so the length is passed along with the
    // pointer.
    std::fprintf(stderr, "hexpop %s: %.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

Sink setSink(Sink sink) {
    // The old sink is handed back so that a caller can restore it afterwards.
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void setMinimumLevel(Level level) {
    minimumLevel() = level;
}

}  // namespace hexpop::log
