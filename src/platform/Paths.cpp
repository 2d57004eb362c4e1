/*
 * Finds the folders for the game's assets and its data, returning a path with an error text that
 * is empty on success. Both searches try an explicit argument, then an environment variable, then
 * built-in places. A folder named by either of the first two is final: if it is unusable the
 * search fails with the reason and does not fall back.
 */
#include "platform/Paths.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <SDL_stdinc.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace hexpop::paths {
namespace {

namespace fs = std::filesystem;

// An unset variable and an empty one look the same to the callers: not given.
std::string fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path normalized(const fs::path& path) {
    std::error_code ec;
    fs::path result = fs::absolute(path, ec).lexically_normal();
    if (ec) result = path.lexically_normal();
    // A trailing slash leaves an empty last part, so "/a/b/" is cut to "/a/b"; the root itself is
    // kept.
    if (!result.has_filename() && result.has_parent_path() && result != result.root_path())
        result = result.parent_path();
    return result;
}

bool isFolder(const fs::path& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

Folder found(const fs::path& path) {
    return {normalized(path), ""};
}
Folder failed(const fs::path& path, std::string why) {
    return {normalized(path), std::move(why)};
}

Folder explicitAssets(const std::string& dir, const char* origin) {
    if (isFolder(dir)) return found(dir);
    return failed(dir, std::string("the assets folder ") + dir + " given by " + origin + " does not exist");
}

Folder usableDataFolder(const fs::path& dir, const std::string& origin) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec)
        return failed(dir, "cannot create the data folder " + dir.string() + origin + ": " + ec.message());
    if (!isFolder(dir)) return failed(dir, "the data folder " + dir.string() + origin + " is not a folder");
    // create_directories() reports no error for a folder that already exists, so write permission
    // needs its own test.
    if (::access(dir.c_str(), W_OK) != 0)
        return failed(dir, "the data folder " + dir.string() + origin + " is not writable");
    return found(dir);
}

}  // namespace

Folder assetsFolder(const std::string& explicitDir, const fs::path& binaryDir) {
    if (!explicitDir.empty()) return explicitAssets(explicitDir, "--assets");
    std::string fromEnv = fromEnvironment("HEXPOP_ASSETS");
    if (!fromEnv.empty()) return explicitAssets(fromEnv, "HEXPOP_ASSETS");

    std::vector<fs::path> candidates;
    // Without a known binary folder these would become relative paths and depend on the working
    // directory.
    if (!binaryDir.empty()) {
        candidates.push_back(binaryDir / "assets");
        // For a binary in /usr/bin this is /usr/share/hexpop/assets once normalized.
        candidates.push_back(binaryDir / ".." / "share" / "hexpop" / "assets");
        // Installed as a Debian game: the binary in games/, its data in share/games/.
        candidates.push_back(binaryDir / ".." / "share" / "games" / "hexpop" / "assets");
    }
#ifdef HEXPOP_SOURCE_ASSETS
    // Tried last, so assets beside or installed with the binary win.
    candidates.emplace_back(HEXPOP_SOURCE_ASSETS);
#endif
    std::string tried;
    for (const fs::path& candidate : candidates) {
        if (isFolder(candidate)) return found(candidate);
        tried += (tried.empty() ? "" : ", ") + normalized(candidate).string();
    }
    return failed({}, "no assets folder found (tried " + tried + "); pass --assets DIR");
}

Folder assetsFolder(const std::string& explicitDir) {
    return assetsFolder(explicitDir, executableFolder());
}

Folder dataFolder(const std::string& explicitDir) {
    if (!explicitDir.empty()) return usableDataFolder(explicitDir, " (--data-dir)");
    std::string fromEnv = fromEnvironment("HEXPOP_DATA_DIR");
    if (!fromEnv.empty()) return usableDataFolder(fromEnv, " (HEXPOP_DATA_DIR)");

    char* pref = SDL_GetPrefPath("hexpop", "hexpop");
    if (!pref) return failed({}, std::string("cannot find the user's data folder: ") + SDL_GetError());
    fs::path dir = pref;
    // SDL allocated the string and the caller must free it; dir already holds a copy.
    SDL_free(pref);
    return usableDataFolder(dir, "");
}

// Follows the Linux link to the running binary, so a start through a symlink still gives the real
// folder. If the link cannot be read the result is empty.
fs::path executableFolder() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : self.parent_path();
}

}  // namespace hexpop::paths
