#pragma once
// A level read for play: the record only when the checker passes it, else the checker's own lines.
// Every path that plays a level (the window, the headless commands, an editor's play test) reads it
// through here before the board is set up.
#include <filesystem>
#include <optional>
#include <string>

#include "levels/LevelChecker.h"
#include "levels/XMLLevel.h"

namespace hexpop {

struct LevelForPlay {
    std::optional<XMLLevel> level;  ///< set only when the document breaks no rule
    LevelChecker::Report report;    ///< why it was refused, and the warnings it plays with

    /// The document under a resource key ("Levels/Level57").
    static LevelForPlay FromResources(const std::string& key);
    /// A designer's level file.
    static LevelForPlay FromFile(const std::filesystem::path& path);
    /// A record in memory (an editor's board).
    static LevelForPlay FromLevel(const XMLLevel& level);

    /// The refusal as one text for a message box: the first problems, one per line.
    std::string refusal(std::size_t maxLines = 3) const;
};

}  // namespace hexpop
