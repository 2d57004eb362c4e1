#pragma once
// Validation of level and pattern files: every broken invariant of a document, as one line each.
// Hostile input (truncated, binary, huge, deeply nested) yields problems, never a crash.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "levels/XMLLevel.h"

namespace hexpop::LevelChecker {

inline constexpr int KindCount = 46;     ///< bubble kinds are stored as 0 … 45
inline constexpr int ColorCount = 7;     ///< bubble colours are stored as 0 … 6
inline constexpr int RowLimit = 200;     ///< the board addresses rows 0 … 199
inline constexpr int MinColumns = 2;     ///< odd rows must keep at least one cell
inline constexpr int MaxColumns = 12;    ///< twelve cells span the screen
inline constexpr int MaxProblems = 100;  ///< further problems are counted in one closing line

/// The problems of a document's text; empty when it is a sound level.
std::vector<std::string> CheckText(std::string_view text);
/// The problems of a file, including those of reading it; files above `maxBytes` are not read.
std::vector<std::string> CheckFile(const std::filesystem::path& path,
                                   std::uintmax_t maxBytes = XMLLevel::MaxFileBytes);

}  // namespace hexpop::LevelChecker
