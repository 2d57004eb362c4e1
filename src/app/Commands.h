#pragma once
// The subcommands of the hexpop binary. Each returns the process exit code:
// 0 done, 1 the input could not be used (message on stderr), 2 bad arguments.
#include <string>
#include <vector>

namespace hexpop::app {

/// Options every command accepts.
struct CommonOptions {
    std::string dataDir;  ///< player data folder; empty = the user's data folder
    std::string assets;   ///< shipped assets folder; empty = found next to the binary
};

/// `hexpop levels check PATH…`: reports every broken invariant of each level file as "file: problem".
int runLevelsCheck(const std::vector<std::string>& paths);

}  // namespace hexpop::app
