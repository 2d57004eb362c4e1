#include "levels/XMLLevel.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <pugixml.hpp>

#include "levels/XmlValues.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace hexpop {
namespace {

// Reads field by field; the first number that is not an integer spoils the document, and is the
// reason given for it.
struct Reader {
    std::string failure;

    int readInt(pugi::xml_node element) {
        auto value = xmlvalues::ReadInt(element);
        if (!value && failure.empty()) failure = std::string(element.name()) + " is not an integer";
        return value.value_or(0);
    }

    XMLTile readTile(pugi::xml_node tileElement) {
        XMLTile tile;
        for (pugi::xml_node field : tileElement.children()) {
            if (field.type() != pugi::node_element) continue;
            std::string_view name = field.name();
            if (name == "ID")
                tile.ID = readInt(field);
            else if (name == "Color")
                tile.Color = readInt(field);
            else if (name == "X")
                tile.X = readInt(field);
            else if (name == "Y")
                tile.Y = readInt(field);
        }
        return tile;
    }

    XMLLevel readLevel(pugi::xml_node root) {
        XMLLevel level;
        for (pugi::xml_node field : root.children()) {
            if (field.type() != pugi::node_element) continue;
            std::string_view name = field.name();
            if (name == "Rows") {
                level.Rows = readInt(field);
            } else if (name == "Columns") {
                level.Columns = readInt(field);
            } else if (name == "TotalBalls") {
                level.TotalBalls = readInt(field);
            } else if (name == "RatingScores") {
                std::vector<int> scores;
                for (pugi::xml_node score : field.children("RatingScores"))
                    scores.push_back(readInt(score));
                level.RatingScores = std::move(scores);
            } else if (name == "Tiles") {
                level.Tiles.clear();
                for (pugi::xml_node tile : field.children("Tile"))
                    level.Tiles.push_back(readTile(tile));
            }
        }
        return level;
    }
};

void appendInt(pugi::xml_node parent, const char* name, int value) {
    parent.append_child(name).text().set(value);
}

}  // namespace

std::optional<XMLLevel> XMLLevel::LoadFromResources(const std::string& key) {
    auto text = Resources::shared().loadText(key);
    if (!text) return std::nullopt;
    return Parse(*text, key);
}

std::optional<XMLLevel> XMLLevel::Load(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        log::error("File " + path.string() + " not found");
        return std::nullopt;
    }
    auto size = std::filesystem::file_size(path, ec);
    if (ec) {
        log::error("Level " + path.string() + ": cannot be read (" + ec.message() + ")");
        return std::nullopt;
    }
    if (size > MaxFileBytes) {
        log::error("Level " + path.string() + ": larger than 16 MiB, not read");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in) {
        log::error("Level " + path.string() + ": cannot be read");
        return std::nullopt;
    }
    return Parse(text.str(), path.string());
}

std::optional<XMLLevel> XMLLevel::Parse(std::string_view text, const std::string& source) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        log::error("Level " + source + ": malformed XML at offset " + std::to_string(parsed.offset) + ": " +
                   parsed.description());
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "Level") != 0) return std::nullopt;
    Reader reader;
    XMLLevel level = reader.readLevel(root);
    if (!reader.failure.empty()) {
        log::error("Level " + source + ": " + reader.failure);
        return std::nullopt;
    }
    return level;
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
    if (RatingScores) {
        pugi::xml_node scores = root.append_child("RatingScores");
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
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        // A missing folder is a missing-file failure: a plain false, with nothing to log.
        std::error_code ec;
        std::filesystem::path folder = path.parent_path();
        if (folder.empty() || std::filesystem::is_directory(folder, ec)) {
            log::error("Level " + path.string() + ": cannot be written");
        }
        return false;
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
        log::error("Level " + path.string() + ": writing failed");
        return false;
    }
    return true;
}

}  // namespace hexpop
