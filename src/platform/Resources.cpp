/*
 * Turns a key into a file under the root and reads it whole; a failed lookup or open gives
 * nothing.
 */
#include "platform/Resources.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace hexpop {

Resources& Resources::shared() {
    static Resources resources;
    return resources;
}

std::optional<std::filesystem::path> Resources::pathFor(const std::string& key) const {
    // Keys never climb out of the assets folder.
    if (key.empty() || key.find("..") != std::string::npos || key.front() == '/') return std::nullopt;
    // The first regular file wins: with both Level12.xml and Level12.txt present, "Level12" gives
    // the XML one. The error_code makes a failed check count as no match instead of throwing.
    for (const char* ext : {".xml", ".txt", ""}) {
        std::filesystem::path candidate = root_ / (key + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(const std::string& key) const {
    auto path = pathFor(key);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace hexpop
