/*
 * Prints the recorded games as a table with one row per level, sending errors and the count of
 * skipped lines to standard error so that the table stays clean on standard output.
 */
#include <cstdio>
#include <fstream>

#include "app/Commands.h"
#include "platform/Paths.h"
#include "progress/AnalyticsSummary.h"
#include "progress/JsonlAnalytics.h"

namespace hexpop::app {

int runAnalytics(const CommonOptions& common) {
    paths::Folder data = paths::dataFolder(common.dataDir);
    if (!data) {
        std::fprintf(stderr, "hexpop: %s\n", data.error.c_str());
        return 1;
    }
    const auto file = data.path / AnalyticsFileName;
    std::ifstream in(file);
    // A file that cannot be opened counts as no games played, which is a success, unlike an
    // unusable data folder.
    if (!in) {
        std::printf("No games recorded yet in %s.\n", file.c_str());
        return 0;
    }
    const AnalyticsSummary summary = SummarizeAnalytics(in);
    // These column widths match the row format below; change both together.
    std::printf("%6s %6s %6s %12s %11s %13s\n", "level", "plays", "wins", "final losses", "mean shots",
                "mean seconds");
    for (const auto& [level, f] : summary.levels)
        std::printf("%6d %6d %6d %12d %11.1f %13.1f\n", level, f.plays, f.wins, f.losses, f.meanShots,
                    f.meanSeconds);
    if (summary.unreadableLines > 0)
        std::fprintf(stderr, "hexpop: %d unreadable lines in %s were skipped.\n", summary.unreadableLines,
                     file.c_str());
    return 0;
}

}  // namespace hexpop::app
