/*
 * Turns a LevelReading into a Report without stopping at the first fault. The other entry points
 * all end in Check, which runs one DocumentChecker: the reader's own complaints come first, then
 * the header fields, then the tiles against the width the header gave. Problems make a level
 * unplayable, warnings do not. Both lists are capped only at the end.
 */
#include "levels/LevelChecker.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace hexpop::LevelChecker {
namespace {

// Kinds whose colour the board takes from the file: a colour outside the palette would index past it.
constexpr int TileColourKinds[] = {13, 21, 30, 31, 33, 35, 36};
// Markers among the kinds that no board bubble is made of: such a tile is left out.
constexpr int MarkerKinds[] = {12, 20};

template <std::size_t N>
bool isOneOf(const int (&kinds)[N], int kind) {
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

std::string cell(int row, int column) {
    return "(" + std::to_string(row) + ", " + std::to_string(column) + ")";
}

std::string range(int low, int high) {
    return "(" + std::to_string(low) + " to " + std::to_string(high) + ")";
}

class DocumentChecker {
public:
    Report report;

    void check(const LevelReading& reading) {
        report.problems = reading.unreadable;
        const XMLLevel& level = reading.level;
        std::optional<int> rows = required(reading.Rows, "Rows", level.Rows);
        std::optional<int> columns = required(reading.Columns, "Columns", level.Columns);
        if (rows && (*rows < 1 || *rows > RowLimit))
            add("Rows " + std::to_string(*rows) + " is out of range " + range(1, RowLimit));
        if (columns && (*columns < MinColumns || *columns > MaxColumns)) {
            add("Columns " + std::to_string(*columns) + " is out of range " + range(MinColumns, MaxColumns));
            // Forgets a bad width so that the tiles are not measured against it; otherwise Columns
            // 0 would add a complaint for every tile on a valid row.
            columns.reset();
        }
        // An absent TotalBalls passes without a line; only a value that was read is held to the
        // range.
        if (reading.TotalBalls == FieldState::Read && (level.TotalBalls < 0 || level.TotalBalls > MaxBalls))
            add("TotalBalls " + std::to_string(level.TotalBalls) + " is out of range " + range(0, MaxBalls));
        checkRatingScores(reading);
        checkTiles(reading, columns);
    }

private:
    void add(std::string problem) { report.problems.push_back(std::move(problem)); }
    void warn(std::string warning) { report.warnings.push_back(std::move(warning)); }

    // Reports an absent field but stays silent on an unreadable one, because the reader has
    // already put that line into `unreadable`. The empty result makes the caller skip the checks
    // that need the value.
    std::optional<int> required(FieldState state, const std::string& what, int value) {
        if (state == FieldState::Absent) add(what + " is missing");
        if (state != FieldState::Read) return std::nullopt;
        return value;
    }

    void checkRatingScores(const LevelReading& reading) {
        const std::size_t count = reading.level.RatingScores ? reading.level.RatingScores->size() : 0;
        if (reading.RatingScores == FieldState::Absent) {
            warn("RatingScores is missing; the game sets its own star thresholds");
        } else if (reading.RatingScores == FieldState::Read && count < 3) {
            warn("RatingScores has " + std::to_string(count) + (count == 1 ? " value" : " values") +
                 "; the game sets its own star thresholds");
        }
    }

    void checkTiles(const LevelReading& reading, std::optional<int> columns) {
        std::map<std::pair<int, int>, std::size_t> firstTileAt;
        const std::vector<XMLTile>& tiles = reading.level.Tiles;
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const XMLTile& tile = tiles[i];
            const TileFields fields = i < reading.tileFields.size() ? reading.tileFields[i] : TileFields{};
            std::string prefix = "tile " + std::to_string(i + 1) + ": ";
            std::optional<int> kind = required(fields.ID, prefix + "ID", tile.ID);
            std::optional<int> row = required(fields.X, prefix + "X", tile.X);
            std::optional<int> column = required(fields.Y, prefix + "Y", tile.Y);
            const bool colourRead = fields.Color == FieldState::Read;

            // The branches exclude each other, so a tile gets at most one line about its kind:
            // kind 13 with colour 7 is a problem, while kind 12 is a warning whatever its colour.
            // A missing colour is not reported.
            if (kind && *kind < 0) {
                add(prefix + "negative kind " + std::to_string(*kind) +
                    " (the editors' mark for an empty cell)");
            } else if (kind && *kind >= KindCount) {
                add(prefix + "unknown kind " + std::to_string(*kind));
            } else if (kind && colourRead && isOneOf(TileColourKinds, *kind) &&
                       (tile.Color < 0 || tile.Color >= ColorCount)) {
                add(prefix + "unknown colour " + std::to_string(tile.Color) + " for colour kind " +
                    std::to_string(*kind));
            } else if (kind && isOneOf(MarkerKinds, *kind)) {
                warn(prefix + "kind " + std::to_string(*kind) + " is no board bubble; the tile is left out");
            }
            if (!row || !column) continue;
            if (!checkCell(prefix, *row, *column, columns)) continue;
            // try_emplace keeps the first entry: if tiles 2, 5 and 9 share a cell, both 5 and 9
            // name tile 2. Marker tiles that will be left out take part as well.
            auto [at, fresh] = firstTileAt.try_emplace({*row, *column}, i + 1);
            if (!fresh) {
                add(prefix + "cell " + cell(*row, *column) + " is listed twice (also tile " +
                    std::to_string(at->second) + ")");
            }
        }
    }

    // Whether the cell lies on the grid; reports it when not.
    bool checkCell(const std::string& prefix, int row, int column, std::optional<int> columns) {
        if (row < 0 || row >= RowLimit) {
            add(prefix + "cell " + cell(row, column) + " is outside the grid (rows 0 to " +
                std::to_string(RowLimit - 1) + ")");
            return false;
        }
        // Odd rows hold one cell fewer: with 8 columns, row 2 ends at 7 and row 3 at 6. The row
        // test above has already ruled out a negative remainder. The -1 is never compared, since
        // an unknown width leaves only the lower bound to test.
        int last = columns ? *columns - 1 - row % 2 : -1;
        if (column < 0 || (columns && column > last)) {
            std::string allowed =
                columns ? " (row " + std::to_string(row) + " has columns 0 to " + std::to_string(last) + ")"
                        : " (columns start at 0)";
            add(prefix + "cell " + cell(row, column) + " is outside the grid" + allowed);
            return false;
        }
        return true;
    }
};

// 130 problems become 100 lines plus "and 30 more problems", so a capped list holds 101. Capping
// never empties a list, so playable() gives the same answer before and after.
void capLines(std::vector<std::string>& lines, const char* what) {
    if (lines.size() <= static_cast<std::size_t>(MaxProblems)) return;
    std::size_t more = lines.size() - MaxProblems;
    lines.resize(MaxProblems);
    lines.push_back("and " + std::to_string(more) + " more " + what);
}

}  // namespace

Report Check(const LevelReading& reading) {
    // Nothing usable was parsed, so checking on would bury the real cause under missing Rows and
    // Columns.
    if (!reading.failure.empty()) return {{reading.failure}, {}};
    DocumentChecker checker;
    checker.check(reading);
    capLines(checker.report.problems, "problems");
    capLines(checker.report.warnings, "warnings");
    return std::move(checker.report);
}

// Builds the reading a flawless parse would have given; without the states set here, Rows and
// Columns would be reported as missing. RatingScores alone may count as absent, following the
// optional in the record.
Report CheckLevel(const XMLLevel& level) {
    LevelReading reading;
    reading.level = level;
    reading.Rows = reading.Columns = reading.TotalBalls = reading.Tiles = FieldState::Read;
    reading.RatingScores = level.RatingScores ? FieldState::Read : FieldState::Absent;
    const TileFields read{FieldState::Read, FieldState::Read, FieldState::Read, FieldState::Read};
    reading.tileFields.assign(level.Tiles.size(), read);
    return Check(reading);
}

Report CheckText(std::string_view text) {
    return Check(ReadLevelText(text));
}

Report CheckFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    return Check(ReadLevelFile(path, maxBytes));
}

}  // namespace hexpop::LevelChecker
