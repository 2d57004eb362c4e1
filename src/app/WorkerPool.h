#pragma once
// Spreads a long command over several processes: the command runs copies of this program with
// "--worker I" added, each doing its share, and reads the lines they print as they come.
#include <functional>
#include <string>
#include <vector>

namespace hexpop::app {

/// Runs `jobs` copies of this program with `args` followed by "--worker" and the copy's index
/// (0 … jobs − 1), handing every line a copy prints on stdout to `onLine` in the order it arrives.
/// The copies' stderr goes to ours. False with `error` set when a copy could not start or failed.
bool RunWorkers(int jobs, const std::vector<std::string>& args,
                const std::function<void(const std::string&)>& onLine, std::string& error);

/// Whether item `index` of a run falls to worker `worker` of `jobs`.
inline bool WorkerTakes(int index, int worker, int jobs) {
    return jobs <= 1 || index % jobs == worker;
}

}  // namespace hexpop::app
