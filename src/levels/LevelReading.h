#pragma once
// The one reading of a level document that the loader and the checker share: the record it yields,
// and, beside it, what the reading could not take from the text (elements missing, values that are
// not integers, elements given twice). The loader plays the record only when the reading is clean;
// the checker reports every note and then checks the record's invariants.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/XMLLevel.h"

namespace hexpop {

/// How one element of the document was read.
enum class FieldState : std::uint8_t {
    Absent,      ///< no element of that name; the field keeps its creation value
    Read,        ///< one element holding an integer
    Unreadable,  ///< the element holds something else, or is given more than once
};

struct TileFields {
    FieldState ID = FieldState::Absent;
    FieldState Color = FieldState::Absent;
    FieldState X = FieldState::Absent;
    FieldState Y = FieldState::Absent;
};

struct LevelReading {
    /// Why the text is no level document at all (malformed XML, another root, binary bytes);
    /// empty when it is one.
    std::string failure;
    bool otherRoot = false;  ///< the failure is a document of another kind (a pattern, say)
    XMLLevel level;          ///< what was read; unreadable fields hold their creation value
    FieldState Rows = FieldState::Absent;
    FieldState Columns = FieldState::Absent;
    FieldState TotalBalls = FieldState::Absent;
    FieldState RatingScores = FieldState::Absent;
    FieldState Tiles = FieldState::Absent;
    std::vector<TileFields> tileFields;   ///< one per tile of `level.Tiles`
    std::vector<std::string> unreadable;  ///< one line per unreadable element, in document order

    /// A document whose every element was read: the loader's condition for handing it out.
    bool clean() const { return failure.empty() && unreadable.empty(); }
};

/// Reads document text.
LevelReading ReadLevelText(std::string_view text);
/// Reads a file; a missing, unreadable or too large file is a failure, and is not read.
LevelReading ReadLevelFile(const std::filesystem::path& path,
                           std::uintmax_t maxBytes = XMLLevel::MaxFileBytes);

}  // namespace hexpop
