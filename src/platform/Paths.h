#pragma once
// Where the game finds its shipped assets and keeps the player's data.
#include <filesystem>
#include <string>

namespace hexpop::paths {

/// A folder the game can use, or the reason it cannot.
struct Folder {
    std::filesystem::path path;
    std::string error;  ///< empty when `path` is usable
    explicit operator bool() const { return error.empty(); }
};

/// The shipped assets: `explicitDir` (--assets) when given, else $HEXPOP_ASSETS — either must exist —
/// else `assets/` next to the binary, else `../share/hexpop/assets` from it, else the source tree's.
Folder assetsFolder(const std::string& explicitDir, const std::filesystem::path& binaryDir);
Folder assetsFolder(const std::string& explicitDir);

/// The player's data folder, created when missing: `explicitDir` (--data-dir) when given, else
/// $HEXPOP_DATA_DIR, else the user's data folder for the game.
Folder dataFolder(const std::string& explicitDir);

/// The folder holding the running binary, or an empty path when it cannot be told.
std::filesystem::path executableFolder();

/// The store's file inside the data folder.
inline std::filesystem::path storeFile(const std::filesystem::path& dataFolder) {
    return dataFolder / "progress.sqlite3";
}

}  // namespace hexpop::paths
