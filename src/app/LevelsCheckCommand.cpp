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
        std::vector<std::string> problems = LevelChecker::CheckFile(path);
        if (!problems.empty()) ++withProblems;
        for (const std::string& problem : problems)
            std::printf("%s: %s\n", path.c_str(), problem.c_str());
    }
    std::fflush(stdout);
    std::fprintf(stderr, "%zu %s checked, %d with problems\n", paths.size(),
                 paths.size() == 1 ? "file" : "files", withProblems);
    return withProblems == 0 ? 0 : 1;
}

}  // namespace hexpop::app
