/*
 * Reads a level from a resource, a file or memory, has LevelChecker judge it, and lets Decide hand
 * out the record only if no problem was found. The report travels along in either case, so a
 * caller can tell refusal from success and build the message with refusal().
 */
#include "levels/LevelForPlay.h"

#include "platform/Log.h"
#include "platform/Resources.h"

namespace hexpop {
namespace {

LevelForPlay Decide(const LevelReading& reading, LevelChecker::Report report, const std::string& source) {
    LevelForPlay out;
    if (report.playable()) {
        for (const std::string& warning : report.warnings)
            log::warning("Level " + source + ": " + warning);
        out.level = reading.level;
    }
    // Moved only now, since the loop above still reads the warnings.
    out.report = std::move(report);
    return out;
}

}  // namespace

LevelForPlay LevelForPlay::FromResources(const std::string& key) {
    std::optional<std::string> text = Resources::shared().loadText(key);
    if (!text) {
        LevelForPlay out;
        out.report.problems.push_back(key + " is missing");
        return out;
    }
    LevelReading reading = ReadLevelText(*text);
    return Decide(reading, LevelChecker::Check(reading), key);
}

LevelForPlay LevelForPlay::FromFile(const std::filesystem::path& path) {
    LevelReading reading = ReadLevelFile(path);
    return Decide(reading, LevelChecker::Check(reading), path.string());
}

LevelForPlay LevelForPlay::FromLevel(const XMLLevel& level) {
    LevelReading reading;
    reading.level = level;
    // CheckLevel marks the fields as read in a reading of its own; this one only carries the
    // record into Decide.
    return Decide(reading, LevelChecker::CheckLevel(level), "in the editor");
}

std::string LevelForPlay::refusal(std::size_t maxLines) const {
    std::string text;
    const std::vector<std::string>& lines = report.problems;
    // Five problems with maxLines 3 give three lines and then "(and 2 more)".
    for (std::size_t i = 0; i < lines.size() && i < maxLines; ++i)
        text += (i ? "\n" : "") + lines[i];
    if (lines.size() > maxLines) text += "\n(and " + std::to_string(lines.size() - maxLines) + " more)";
    return text;
}

}  // namespace hexpop
