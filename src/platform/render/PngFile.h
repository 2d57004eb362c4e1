#pragma once
// Writing a picture to a PNG file so that a failure is seen: a folder, a full disk or a closed
// pipe is an error with its reason, never a picture that silently was not written.
#include <filesystem>
#include <string>

struct SDL_Surface;

namespace hexpop {

/// Writes `surface` to `path`; false with `error` set when the file could not be written whole.
bool WritePngFile(SDL_Surface* surface, const std::filesystem::path& path, std::string& error);

}  // namespace hexpop
