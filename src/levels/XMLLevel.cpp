/*
 * Turns level text into an XMLLevel record and a record back into text. Resource, file and
 * in-memory input all end in FromReading, which alone decides whether a reading becomes a level
 * and what is logged. In the other direction Save writes exactly the string ToXml builds.
 */
#include "levels/XMLLevel.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

#include "levels/LevelReading.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace hexpop {
namespace {

void appendInt(pugi::xml_node parent, const char* name, int value) {
    parent.append_child(name).text().set(value);
}

}  // namespace

std::optional<XMLLevel> XMLLevel::LoadFromResources(const std::string& key) {
    auto text = Resources::shared().loadText(key);
    // A missing key ends here without a log line, unlike a missing file in Load.
    if (!text) return std::nullopt;
    return Parse(*text, key);
}

std::optional<XMLLevel> XMLLevel::Load(const std::filesystem::path& path) {
    std::error_code ec;
    // The error_code overload keeps a file system error from throwing; such an error counts as not
    // found.
    if (!std::filesystem::exists(path, ec)) {
        log::error("File " + path.string() + " not found");
        return std::nullopt;
    }
    return FromReading(ReadLevelFile(path), path.string());
}

std::optional<XMLLevel> XMLLevel::Parse(std::string_view text, const std::string& source) {
    return FromReading(ReadLevelText(text), source);
}

std::optional<XMLLevel> XMLLevel::FromReading(LevelReading reading, const std::string& source) {
    // This test must come before the failure test: another kind of document also counts as a
    // failure, and would otherwise be logged as an error.
    if (reading.otherRoot) return std::nullopt;
    if (!reading.failure.empty()) {
        log::error("Level " + source + ": " + reading.failure);
        return std::nullopt;
    }
    if (!reading.unreadable.empty()) {
        // Only the first unreadable element is logged, but a single one is enough to refuse the
        // whole level.
        log::error("Level " + source + ": " + reading.unreadable.front());
        return std::nullopt;
    }
    // The reading is this function's own copy, so its level can be moved out. The explicit move is
    // needed because a member, unlike a whole local object, is not moved implicitly on return.
    return std::move(reading.level);
}

std::string XMLLevel::ToXml() const {
    pugi::xml_document doc;
    pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child("Level");
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    appendInt(root, "Rows", Rows);
    appendInt(root, "Columns", Columns);
    appendInt(root, "TotalBalls", TotalBalls);
    // An unset optional writes no element at all, while a set but empty list writes an empty one,
    // so the two cases stay distinct in the text.
    if (RatingScores) {
        pugi::xml_node scores = root.append_child("RatingScores");
        // The inner elements carry the same name as the element that holds them.
        for (int score : *RatingScores)
            appendInt(scores, "RatingScores", score);
    }
    pugi::xml_node tiles = root.append_child("Tiles");
    for (const XMLTile& tile : Tiles) {
        pugi::xml_node element = tiles.append_child("Tile");
        appendInt(element, "ID", tile.ID);
        appendInt(element, "Color", tile.Color);
        appendInt(element, "X", tile.X);
        appendInt(element, "Y", tile.Y);
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

bool XMLLevel::Save(const std::filesystem::path& path) const {
    std::string text = ToXml();
    // Binary mode keeps line ends as ToXml produced them on every platform. Truncation happens on
    // opening, so a write that fails later has already lost the old contents.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        // A missing folder is a missing-file failure: a plain false, with nothing to log.
        std::error_code ec;
        std::filesystem::path folder = path.parent_path();
        // An empty folder means a bare file name in the working directory, so a failure there is
        // logged like one in an existing folder.
        if (folder.empty() || std::filesystem::is_directory(folder, ec)) {
            log::error("Level " + path.string() + ": cannot be written");
        }
        return false;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffered text, so a failure that shows only then, such as a full disk,
    // is still caught by the test below.
    out.close();
    if (!out) {
        log::error("Level " + path.string() + ": writing failed");
        return false;
    }
    return true;
}

}  // namespace hexpop
