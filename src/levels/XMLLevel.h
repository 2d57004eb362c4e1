#pragma once
// The level document: board size, shots, star thresholds and the occupied cells. Level and pattern
// files, the editors and the generator all use it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/XMLTile.h"

namespace hexpop {

struct LevelReading;

struct XMLLevel {
    /// Larger files are refused unread: no level comes near it, and a runaway file must not eat memory.
    static constexpr std::uintmax_t MaxFileBytes = 16u << 20;

    int Rows = 0;
    int Columns = 0;  ///< cells in an even row; odd rows have one fewer
    int TotalBalls = 0;
    std::optional<std::vector<int>> RatingScores;  ///< nothing until a file or the game flow fills it
    std::vector<XMLTile> Tiles;                    ///< in document order, which is also the spawn order

    /// The document stored under a resource key ("Levels/Level57"); nothing, silently, when there is none.
    static std::optional<XMLLevel> LoadFromResources(const std::string& key);
    /// The document in a file; nothing when the file is missing or unusable (with a log line).
    static std::optional<XMLLevel> Load(const std::filesystem::path& path);
    /// Parses document text; `source` names it in log lines. Nothing when the root is not "Level";
    /// nothing with a log line when the text is malformed, a number is not an integer or an element
    /// is given twice.
    static std::optional<XMLLevel> Parse(std::string_view text, const std::string& source);
    /// The record of a clean reading; nothing otherwise, with the log lines of Parse.
    static std::optional<XMLLevel> FromReading(LevelReading reading, const std::string& source);

    /// Creates or truncates the file and writes the document; false when it could not be written.
    bool Save(const std::filesystem::path& path) const;
    /// The document text as Save writes it.
    std::string ToXml() const;

    /// Kept for the serializer's collection protocol; adds nothing.
    template <class T>
    void Add(const T&) {}

    bool operator==(const XMLLevel&) const = default;
};

}  // namespace hexpop
