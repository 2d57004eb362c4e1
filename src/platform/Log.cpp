#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hexpop::log {
namespace {

Level initialLevel() {
    const char* env = std::getenv("HEXPOP_LOG");
    return env && std::strcmp(env, "debug") == 0 ? Level::Debug : Level::Info;
}

Sink& currentSink() {
    static Sink sink;
    return sink;
}

Level& minimumLevel() {
    static Level level = initialLevel();
    return level;
}

const char* prefix(Level level) {
    switch (level) {
        case Level::Debug: return "debug";
        case Level::Info: return "info";
        case Level::Warning: return "warning";
        case Level::Error: return "error";
    }
    return "";
}

}  // namespace

void write(Level level, std::string_view line) {
    if (level < minimumLevel()) return;
    if (currentSink()) {
        currentSink()(level, line);
        return;
    }
    std::fprintf(stderr, "hexpop %s: %.*s\n", prefix(level), static_cast<int>(line.size()), line.data());
}

Sink setSink(Sink sink) {
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

void setMinimumLevel(Level level) { minimumLevel() = level; }

}  // namespace hexpop::log
