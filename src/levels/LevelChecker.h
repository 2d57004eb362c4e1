#pragma once
// Validation of level and pattern files: every broken invariant of a document, as one line each.
// It checks what the shared reading yields, so a document it passes is exactly the board the game
// builds. Hostile input (truncated, binary, huge, deeply nested) yields problems, never a crash.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "levels/LevelReading.h"
#include "levels/XMLLevel.h"

namespace hexpop::LevelChecker {

inline constexpr int KindCount = 46;     ///< bubble kinds are stored as 0 … 45
inline constexpr int ColorCount = 7;     ///< bubble colours are stored as 0 … 6
inline constexpr int RowLimit = 200;     ///< the board addresses rows 0 … 199
inline constexpr int MinColumns = 2;     ///< odd rows must keep at least one cell
inline constexpr int MaxColumns = 12;    ///< twelve cells span the screen
inline constexpr int MaxBalls = 9999;    ///< the ball counter's four digits; keeps every score sum in range
inline constexpr int MaxProblems = 100;  ///< further problems are counted in one closing line

struct Report {
    std::vector<std::string> problems;  ///< broken rules: the level cannot be played
    std::vector<std::string> warnings;  ///< harmless: the level plays, the game makes up for them

    bool playable() const { return problems.empty(); }
};

/// The problems of a reading.
Report Check(const LevelReading& reading);
/// The problems of a record in memory (an editor's board), every field counting as read.
Report CheckLevel(const XMLLevel& level);
/// The problems of a document's text.
Report CheckText(std::string_view text);
/// The problems of a file, including those of reading it; files above `maxBytes` are not read.
Report CheckFile(const std::filesystem::path& path, std::uintmax_t maxBytes = XMLLevel::MaxFileBytes);

}  // namespace hexpop::LevelChecker
