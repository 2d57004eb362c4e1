/*
 * Parses level XML into a LevelReading: the values, a state for each field and a line for each one
 * that could not be read. ReadLevelFile vets the file and passes its bytes to ReadLevelText, which
 * refuses the whole document through `failure` if it is not XML or has another root, and otherwise
 * runs a Reader over it. From there on faults go to `unreadable` and reading continues. Missing
 * fields and value ranges are not judged here; they stay as states and numbers for the caller.
 */
#include "levels/LevelReading.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include <pugixml.hpp>

#include "levels/XmlValues.h"

namespace hexpop {
namespace {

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

// Walks the document once, in document order. The first element of a name is the one read; a
// second one is noted as unreadable, so that no reader can take a different one.
class Reader {
public:
    explicit Reader(LevelReading& out) : out_(out) {}

    void readLevel(pugi::xml_node root) {
        for (pugi::xml_node field : root.children()) {
            if (field.type() != pugi::node_element) continue;
            std::string_view name = field.name();
            if (name == "Rows") {
                readInt(field, "Rows", out_.Rows, out_.level.Rows);
            } else if (name == "Columns") {
                readInt(field, "Columns", out_.Columns, out_.level.Columns);
            } else if (name == "TotalBalls") {
                readInt(field, "TotalBalls", out_.TotalBalls, out_.level.TotalBalls);
            } else if (name == "RatingScores") {
                if (once(out_.RatingScores, "RatingScores")) readScores(field);
            } else if (name == "Tiles") {
                if (once(out_.Tiles, "Tiles")) readTiles(field);
            }
        }
    }

private:
    // Claims a field for its first element. A repeat turns the state to Unreadable but leaves the
    // first value in the record, so a caller has to look at the state before using the number.
    bool once(FieldState& state, const std::string& what) {
        if (state == FieldState::Absent) {
            state = FieldState::Read;
            return true;
        }
        state = FieldState::Unreadable;
        out_.unreadable.push_back(what + " is given more than once");
        return false;
    }

    // The state becomes Read in once() before the text is parsed, and is taken back below if that
    // fails; the target field then keeps the value it had.
    void readInt(pugi::xml_node element, const std::string& what, FieldState& state, int& field) {
        if (!once(state, what)) return;
        std::optional<std::string> text = xmlvalues::ElementText(element);
        std::optional<int> value = text ? xmlvalues::ParseInt(*text) : std::nullopt;
        if (value) {
            field = *value;
            return;
        }
        state = FieldState::Unreadable;
        out_.unreadable.push_back(text ? what + " is not an integer: " + quote(*text)
                                       : what + " holds elements, not an integer");
    }

    void readScores(pugi::xml_node container) {
        std::vector<int> scores;
        FieldState state = FieldState::Absent;
        for (pugi::xml_node element : container.children("RatingScores")) {
            int value = 0;
            // Each score is a field of its own; without this reset the second one would be
            // reported as given more than once.
            state = FieldState::Absent;
            readInt(element, "RatingScores value " + std::to_string(scores.size() + 1), state, value);
            // An unreadable score is kept as 0 so that the following ones keep their numbers; its
            // line in `unreadable` still marks the document.
            scores.push_back(value);
        }
        out_.level.RatingScores = std::move(scores);
    }

    void readTiles(pugi::xml_node container) {
        for (pugi::xml_node element : container.children("Tile")) {
            XMLTile tile;
            TileFields states;
            std::string prefix = "tile " + std::to_string(out_.level.Tiles.size() + 1) + ": ";
            for (pugi::xml_node field : element.children()) {
                if (field.type() != pugi::node_element) continue;
                std::string_view name = field.name();
                if (name == "ID")
                    readInt(field, prefix + "ID", states.ID, tile.ID);
                else if (name == "Color")
                    readInt(field, prefix + "Color", states.Color, tile.Color);
                else if (name == "X")
                    readInt(field, prefix + "X", states.X, tile.X);
                else if (name == "Y")
                    readInt(field, prefix + "Y", states.Y, tile.Y);
            }
            // Pushed even when fields are missing or unreadable, and always as a pair:
            // tileFields[i] belongs to Tiles[i], and the position gives the tile number used in
            // messages.
            out_.level.Tiles.push_back(tile);
            out_.tileFields.push_back(states);
        }
    }

    LevelReading& out_;
};

LevelReading failed(std::string why) {
    LevelReading reading;
    reading.failure = std::move(why);
    return reading;
}

}  // namespace

LevelReading ReadLevelText(std::string_view text) {
    // Also turns away UTF-16 and UTF-32 documents, whose ASCII characters contain zero bytes.
    if (std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        return failed("not a text file: NUL byte at offset " + std::to_string(nul));
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) return failed(malformed(text, parsed));
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "Level") != 0) {
        LevelReading reading = failed("root element is " + quote(root.name()) + ", not \"Level\"");
        // Lets a caller tell well-formed XML of another kind from text that did not parse;
        // `failure` is set in both cases.
        reading.otherRoot = true;
        return reading;
    }
    LevelReading reading;
    Reader(reading).readLevel(root);
    return reading;
}

LevelReading ReadLevelFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code ec;
    std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return failed("file not found");
    if (std::filesystem::is_directory(status)) return failed("is a directory, not a level file");
    if (!std::filesystem::is_regular_file(status)) return failed("not a regular file");
    std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return failed("cannot be read: " + ec.message());
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes) {
        return failed(std::to_string(size) + " bytes, larger than the limit of " + std::to_string(maxBytes) +
                      " bytes; not read");
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return failed("cannot be read: " + std::string(std::strerror(errno)));
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return failed("cannot be read");
    // The file may have shrunk since its size was taken: a short read sets no bad bit, and the
    // zero bytes left at the end would make ReadLevelText refuse the text for holding a NUL.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ReadLevelText(text);
}

}  // namespace hexpop
