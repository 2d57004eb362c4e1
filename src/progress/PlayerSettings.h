#pragma once
// The player's display choices, which outlive a run: full screen and the colour-blind symbols. They
// live in a small text file of their own in the data folder, beside the progress store.
#include <filesystem>

namespace hexpop {

struct PlayerSettings {
    bool fullscreen = false;
    bool colorBlind = false;  ///< every colour bubble also shows its colour's symbol

    /// The run's settings; defaults until `load`.
    static PlayerSettings& current();

    /// Reads `file` (missing or unreadable: defaults) and remembers it for `save`.
    void load(const std::filesystem::path& file);
    /// Writes the settings back; false (logged) when the file cannot be written.
    bool save() const;

private:
    std::filesystem::path file_;
};

}  // namespace hexpop
