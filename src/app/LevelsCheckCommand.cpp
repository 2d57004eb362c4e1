/*
 * Checks each given level file and prints its findings to stdout, with a summary on stderr. The
 * exit code is 0 when all are playable, 1 when some are not and 2 when no file was given.
 */
#include <cstdio>

#include "app/Commands.h"
#include "levels/LevelChecker.h"

namespace hexpop::app {

int runLevelsCheck(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        std::fprintf(stderr, "hexpop levels check: give at least one level file\n");
        return 2;
    }
    int withProblems = 0;
    for (const std::string& path : paths) {
        LevelChecker::Report report = LevelChecker::CheckFile(path);
        // Counts files, not problems: one file with three problems adds one.
        if (!report.playable()) ++withProblems;
        for (const std::string& problem : report.problems)
            std::printf("%s: %s\n", path.c_str(), problem.c_str());
        // Warnings do not fail the check: the game plays such a level.
        for (const std::string& warning : report.warnings)
            std::printf("%s: warning: %s\n", path.c_str(), warning.c_str());
    }
    // Flushed so that the findings come before the summary when both streams share a destination.
    std::fflush(stdout);
    std::fprintf(stderr, "%zu %s checked, %d with problems\n", paths.size(),
                 paths.size() == 1 ? "file" : "files", withProblems);
    return withProblems == 0 ? 0 : 1;
}

}  // namespace hexpop::app
