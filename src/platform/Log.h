#pragma once
// The engine log: diagnostic lines that never affect play. Tests capture them through a sink.
#include <functional>
#include <string>
#include <string_view>

namespace hexpop::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view line);
inline void debug(std::string_view line) { write(Level::Debug, line); }
inline void info(std::string_view line) { write(Level::Info, line); }
inline void warning(std::string_view line) { write(Level::Warning, line); }
inline void error(std::string_view line) { write(Level::Error, line); }

/// Replaces where lines go (stderr by default); returns the previous sink. An empty sink restores stderr.
/// A sink receives every line, whatever the minimum level.
using Sink = std::function<void(Level, std::string_view)>;
Sink setSink(Sink sink);
/// Lines below this level are not printed (default: Warning; HEXPOP_LOG=info or debug lowers it).
void setMinimumLevel(Level level);

}  // namespace hexpop::log
