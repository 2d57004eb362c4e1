#include "levels/LevelChecker.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

#include <pugixml.hpp>

#include "levels/XmlValues.h"

namespace hexpop::LevelChecker {
namespace {

// Kinds whose colour the board takes from the file: a colour outside the palette would index past it.
constexpr int TileColourKinds[] = {13, 21, 30, 31, 33, 35, 36};

bool isTileColourKind(int kind) {
    return std::find(std::begin(TileColourKinds), std::end(TileColourKinds), kind) !=
           std::end(TileColourKinds);
}

// File content quoted in a message: short, and printable whatever the file holds.
std::string quote(std::string_view text) {
    constexpr std::size_t limit = 24;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    if (text.size() > limit) out += "...";
    return out + "\"";
}

std::string cell(int row, int column) {
    return "(" + std::to_string(row) + ", " + std::to_string(column) + ")";
}

class DocumentChecker {
public:
    std::vector<std::string> problems;

    void check(pugi::xml_node root) {
        std::optional<int> rows = required(root, "Rows");
        std::optional<int> columns = required(root, "Columns");
        if (rows && (*rows < 1 || *rows > RowLimit)) {
            add("Rows " + std::to_string(*rows) + " is out of range (1 to " + std::to_string(RowLimit) + ")");
        }
        if (columns && (*columns < MinColumns || *columns > MaxColumns)) {
            add("Columns " + std::to_string(*columns) + " is out of range (" + std::to_string(MinColumns) +
                " to " + std::to_string(MaxColumns) + ")");
            columns.reset();
        }
        if (pugi::xml_node balls = root.child("TotalBalls")) {
            std::optional<int> total = integer(balls, "TotalBalls");
            if (total && *total < 0) add("TotalBalls " + std::to_string(*total) + " is negative");
        }
        checkRatingScores(root.child("RatingScores"));
        checkTiles(root.child("Tiles"), columns);
    }

private:
    void add(std::string problem) { problems.push_back(std::move(problem)); }

    std::optional<int> integer(pugi::xml_node element, const std::string& what) {
        std::optional<std::string> text = xmlvalues::ElementText(element);
        if (!text) {
            add(what + " holds elements, not an integer");
            return std::nullopt;
        }
        std::optional<int> value = xmlvalues::ParseInt(*text);
        if (!value) add(what + " is not an integer: " + quote(*text));
        return value;
    }

    std::optional<int> required(pugi::xml_node parent, const char* name, const std::string& prefix = "") {
        pugi::xml_node element = parent.child(name);
        if (!element) {
            add(prefix + name + " is missing");
            return std::nullopt;
        }
        return integer(element, prefix + name);
    }

    void checkRatingScores(pugi::xml_node scores) {
        if (!scores) {
            add("RatingScores is missing; three star thresholds are needed");
            return;
        }
        int count = 0;
        for (pugi::xml_node score : scores.children("RatingScores")) {
            ++count;
            integer(score, "RatingScores value " + std::to_string(count));
        }
        if (count < 3) {
            add("RatingScores has " + std::to_string(count) + (count == 1 ? " value" : " values") +
                "; three star thresholds are needed");
        }
    }

    void checkTiles(pugi::xml_node tiles, std::optional<int> columns) {
        std::map<std::pair<int, int>, int> firstTileAt;
        int index = 0;
        for (pugi::xml_node tile : tiles.children("Tile")) {
            ++index;
            std::string prefix = "tile " + std::to_string(index) + ": ";
            std::optional<int> kind = required(tile, "ID", prefix);
            std::optional<int> row = required(tile, "X", prefix);
            std::optional<int> column = required(tile, "Y", prefix);
            std::optional<int> colour;
            if (pugi::xml_node element = tile.child("Color")) colour = integer(element, prefix + "Color");

            if (kind && *kind < 0) {
                add(prefix + "negative kind " + std::to_string(*kind) +
                    " (the editors' mark for an empty cell)");
            } else if (kind && *kind >= KindCount) {
                add(prefix + "unknown kind " + std::to_string(*kind));
            } else if (kind && colour && isTileColourKind(*kind) && (*colour < 0 || *colour >= ColorCount)) {
                add(prefix + "unknown colour " + std::to_string(*colour) + " for colour kind " +
                    std::to_string(*kind));
            }
            if (!row || !column) continue;
            if (!checkCell(prefix, *row, *column, columns)) continue;
            auto [at, fresh] = firstTileAt.try_emplace({*row, *column}, index);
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

std::string malformed(std::string_view text, const pugi::xml_parse_result& parsed) {
    std::string where = "offset " + std::to_string(parsed.offset);
    // Offsets count converted characters; lines can be counted in the raw text only when it is UTF-8.
    if (parsed.encoding == pugi::encoding_utf8 && parsed.offset >= 0) {
        std::size_t offset = std::min(static_cast<std::size_t>(parsed.offset), text.size());
        std::string_view before = text.substr(0, offset);
        std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        std::size_t lineStart = before.rfind('\n');
        std::size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
        where = "line " + std::to_string(line) + ", column " + std::to_string(column) + " (" + where + ")";
    }
    return "malformed XML at " + where + ": " + parsed.description();
}

void capProblems(std::vector<std::string>& problems) {
    if (problems.size() <= static_cast<std::size_t>(MaxProblems)) return;
    std::size_t more = problems.size() - MaxProblems;
    problems.resize(MaxProblems);
    problems.push_back("and " + std::to_string(more) + " more problems");
}

}  // namespace

std::vector<std::string> CheckText(std::string_view text) {
    if (std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
        return {"not a text file: NUL byte at offset " + std::to_string(nul)};
    }
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) return {malformed(text, parsed)};
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "Level") != 0) {
        return {"root element is " + quote(root.name()) + ", not \"Level\""};
    }
    DocumentChecker checker;
    checker.check(root);
    capProblems(checker.problems);
    return std::move(checker.problems);
}

std::vector<std::string> CheckFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return {"file not found"};
    if (std::filesystem::is_directory(status)) return {"is a directory, not a level file"};
    if (!std::filesystem::is_regular_file(status)) return {"not a regular file"};
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return {"cannot be read: " + ec.message()};
    if (size > maxBytes) {
        return {std::to_string(size) + " bytes, larger than the limit of " + std::to_string(maxBytes) +
                " bytes; not read"};
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return {"cannot be read: " + std::string(std::strerror(errno))};
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return {"cannot be read"};
    text.resize(static_cast<std::size_t>(in.gcount()));
    return CheckText(text);
}

}  // namespace hexpop::LevelChecker
