/*
 * Plays a range of levels with a bot and judges each by its file check, its wins and its distance
 * from the neighbours' win rate. The command has two roles. The parent starts copies of this
 * program through RunWorkers; each copy ends up in runWorker, plays its share and prints
 * tab-separated "check" and "game" lines. The parent's callback adds those lines up in one
 * LevelRow per level. Rates are compared after the workers have ended, because a neighbour mean
 * needs the whole range. Table, picture and summary come last.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/LevelTrial.h"
#include "app/ProgressLine.h"
#include "app/WinRatePlot.h"
#include "app/WorkerPool.h"
#include "levels/LevelCatalogue.h"
#include "levels/LevelChecker.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace hexpop::app {
namespace {

constexpr double MinWinShare = 0.6;        // three games in five
constexpr double MaxPointsBelowMean = 25;  // against the ten neighbouring levels

struct LevelRow {
    int level = 0;
    int problems = -1;  ///< -1: not reported yet
    std::string firstProblem;
    int games = 0;
    int wins = 0;
    double shots = 0;      ///< summed over won games
    double ballsLeft = 0;  ///< summed over won games
    double stars = 0;      ///< summed over won games
    // The cast comes before the division, as 3 / 5 in integers would give 0 instead of 0.6. A
    // level without games rates 0.
    double rate() const { return games > 0 ? static_cast<double>(wins) / games : 0; }
};

// Rebuilds the command line for a worker. The table and plot paths stay out because the parent
// alone writes them, and the worker's index is missing because RunWorkers appends it.
std::vector<std::string> workerArgs(const CommonOptions& common, const ReportOptions& o) {
    std::vector<std::string> args = {"levels",  "report",
                                     "--from",  std::to_string(o.from),
                                     "--to",    std::to_string(o.to),
                                     "--seeds", std::to_string(o.seeds),
                                     "--jobs",  std::to_string(o.jobs)};
    if (!common.assets.empty()) args.insert(args.end(), {"--assets", common.assets});
    return args;
}

// Standard output is the channel to the parent here, so errors go to stderr. Each worker walks the
// whole range and skips the levels that WorkerTakes leaves to others.
int runWorker(const CommonOptions& common, const ReportOptions& o) {
    std::string error;
    auto app = AppContext::create(common, AudioMode::Silent, false, error);
    if (!app) {
        std::fprintf(stderr, "hexpop levels report: %s\n", error.c_str());
        return 1;
    }
    for (int level = o.from; level <= o.to; ++level) {
        if (!WorkerTakes(level - o.from, o.worker, o.jobs)) continue;
        std::optional<std::filesystem::path> path =
            Resources::shared().pathFor(LevelCatalogue::LevelKey(level));
        // A missing file becomes an ordinary problem, so the parent needs no separate case for it.
        std::vector<std::string> problems =
            path ? LevelChecker::CheckFile(*path).problems : std::vector<std::string>{"file not found"};
        std::printf("check\t%d\t%zu\t%s\n", level, problems.size(),
                    problems.empty() ? "" : problems[0].c_str());
        // A level with problems sends its check line and no games; the parent's progress count
        // relies on that.
        if (problems.empty()) {
            for (const TrialGame& g : PlayTrials(*app, level, "", o.seeds)) {
                std::printf("game\t%d\t%llu\t%s\t%d\t%d\t%d\n", level,
                            static_cast<unsigned long long>(g.seed), g.result.result.c_str(), g.result.shots,
                            g.result.ballsLeft, g.result.stars);
            }
        }
        // Output to a pipe is buffered in blocks, so without the flush the parent's progress would
        // lag behind the levels already played.
        std::fflush(stdout);
    }
    return 0;
}

// A stream that failed to open ignores the write and stays failed, so the one test at the end
// covers opening too.
bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int runLevelsReport(const CommonOptions& common, const ReportOptions& options) {
    // Set before the roles split, so parent and workers both keep quiet unless the environment
    // variable is present.
    if (!std::getenv("HEXPOP_LOG")) log::setMinimumLevel(log::Level::Error);
    if (options.worker >= 0) return runWorker(common, options);

    std::map<int, LevelRow> rows;
    // Every level gets its row up front. One that no worker reports keeps problems at -1 and later
    // counts as unsound instead of vanishing from the table.
    for (int level = options.from; level <= options.to; ++level)
        rows[level].level = level;
    const int total = options.to - options.from + 1;
    int done = 0;
    ProgressLine progress("playing levels " + std::to_string(options.from) + "-" +
                              std::to_string(options.to) + " on " + std::to_string(options.seeds) + " seeds",
                          total);
    std::string error;
    // RunWorkers calls this back on the calling thread, one line at a time, so rows and done need
    // no lock.
    bool ran = RunWorkers(
        std::min(options.jobs, total), workerArgs(common, options),
        [&](const std::string& line) {
            std::istringstream in(line);
            std::string tag;
            int level = 0;
            in >> tag >> level;
            // Lines for levels outside the range are dropped rather than creating new rows.
            auto it = rows.find(level);
            if (it == rows.end()) return;
            LevelRow& row = it->second;
            if (tag == "check") {
                in >> row.problems;
                // Reading the number stops at the tab. Dropping that one character leaves the
                // message, spaces included, for getline: "file not found" arrives whole.
                in.ignore(1);
                std::getline(in, row.firstProblem);
                // No games follow a failed check, so the level is finished here. A sound level is
                // finished when its last seed's game arrives, which keeps each from being counted
                // twice.
                if (row.problems > 0) progress.update(++done);
            } else if (tag == "game") {
                unsigned long long seed = 0;
                std::string result;
                int shots = 0, left = 0, stars = 0;
                in >> seed >> result >> shots >> left >> stars;
                ++row.games;
                if (result == "win") {
                    ++row.wins;
                    row.shots += shots;
                    row.ballsLeft += left;
                    row.stars += stars;
                }
                if (row.games == options.seeds) progress.update(++done);
            }
        },
        error);
    progress.finish();
    if (!ran) {
        std::fprintf(stderr, "hexpop levels report: %s\n", error.c_str());
        return 1;
    }

    // Levels without a sound file have no win rate: the neighbours and the picture skip them.
    std::vector<double> rates;
    for (const auto& [level, row] : rows) {
        if (row.problems == 0) rates.push_back(row.rate());
    }
    // Rounds up to whole games: 4 seeds give 2.4 and so need 3 wins, 5 seeds need 3. The tiny
    // subtraction keeps a product that lands just above a whole number from asking for one more
    // win.
    const int neededWins = static_cast<int>(std::ceil(MinWinShare * options.seeds - 1e-9));
    std::ostringstream table;
    table << "level\tcheck\twins\tgames\twin_rate\tneighbour_mean\tshots\tballs_left\tstars\n";
    std::vector<PlotPoint> points;
    int unsound = 0, fewWins = 0, belowNeighbours = 0;
    std::string failures;
    // Position in rates, not in rows. It advances on sound levels alone, matching how rates was
    // filled from the same ordered map.
    std::size_t index = 0;
    for (const auto& [level, row] : rows) {
        const bool sound = row.problems == 0;
        const double mean = sound ? NeighbourMean(rates, index++) : 0;
        const bool enoughWins = row.wins >= neededWins;
        // One-sided: a level far easier than its neighbours passes. With a mean of 0.90, a rate of
        // 0.65 is 25 points below and passes, while 0.60 is 30 below and fails although it has
        // enough wins.
        const bool nearNeighbours = (mean - row.rate()) * 100 <= MaxPointsBelowMean + 1e-9;
        unsound += !sound;
        fewWins += sound && !enoughWins;
        belowNeighbours += sound && !nearNeighbours;
        // A level can count in both fewWins and belowNeighbours but gets a single line here.
        if (!sound)
            failures += "  level " + std::to_string(level) + ": " + row.firstProblem + "\n";
        else if (!enoughWins || !nearNeighbours)
            failures += "  level " + std::to_string(level) + ": won " + std::to_string(row.wins) + " of " +
                        std::to_string(row.games) + ", neighbours' mean " +
                        std::to_string(std::lround(mean * 100)) + "%\n";
        // The sums cover won games, so wins is the divisor. With no win they are 0, and dividing
        // by 1 prints 0.0.
        const double w = row.wins > 0 ? row.wins : 1;
        char line[256];
        std::snprintf(line, sizeof line, "%d\t%s\t%d\t%d\t%.2f\t%.2f\t%.1f\t%.1f\t%.1f\n", level,
                      sound ? "ok" : "problems", row.wins, row.games, row.rate(), mean, row.shots / w,
                      row.ballsLeft / w, row.stars / w);
        table << line;
        if (sound) points.push_back({level, row.rate(), row.shots / w});
    }
    if (!options.table.empty() && !writeText(options.table, table.str())) {
        std::fprintf(stderr, "hexpop levels report: cannot write %s\n", options.table.c_str());
        return 1;
    }
    // The table takes stdout only when no file was named; the summary goes to stderr, so
    // redirected output holds the table alone.
    if (options.table.empty()) std::printf("%s", table.str().c_str());
    if (!options.plot.empty()) {
        std::string title = "Levels " + std::to_string(options.from) + "-" + std::to_string(options.to) +
                            ", greedy bot, " + std::to_string(options.seeds) + " seeds, continue declined";
        if (!writeText(options.plot, WinRatePlotSvg(points, title))) {
            std::fprintf(stderr, "hexpop levels report: cannot write %s\n", options.plot.c_str());
            return 1;
        }
    }
    double meanRate = 0;
    for (double r : rates)
        meanRate += r;
    // With no sound level the divisor becomes 1 and the mean stays 0 instead of turning into NaN.
    meanRate /= std::max<std::size_t>(rates.size(), 1);
    std::fprintf(stderr,
                 "%d levels in %s: mean win rate %.1f%%; %d fail the checker, %d won on fewer than %d of %d "
                 "seeds, %d more than %.0f points below their ten neighbours\n%s",
                 total, FormatDuration(progress.elapsedSeconds()).c_str(), meanRate * 100, unsound, fewWins,
                 neededWins, options.seeds, belowNeighbours, MaxPointsBelowMean, failures.c_str());
    // One failed test on one level is enough for exit code 1, the same code as for a run that
    // could not finish.
    return unsound + fewWins + belowNeighbours == 0 ? 0 : 1;
}

}  // namespace hexpop::app
