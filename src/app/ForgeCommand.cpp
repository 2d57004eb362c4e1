/*
 * Forges level files in several worker processes and gathers their results into one table. The
 * same function serves both sides: the parent starts the workers with arguments rebuilt from its
 * own options, and a process with a worker index of 0 or more forges its share. Each worker writes
 * its level files itself and prints one line per level, which the parent parses back into a
 * ForgeResult; the table and the exit code rest on those lines.
 */
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/LevelForge.h"
#include "app/ProgressLine.h"
#include "app/WorkerPool.h"
#include "levels/ForgeBuilder.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace hexpop::app {
namespace {

// Folders left empty are not passed on, so a worker resolves the same defaults itself.
std::vector<std::string> workerArgs(const CommonOptions& common, const ForgeOptions& o) {
    std::vector<std::string> args = {"levels",  "forge",
                                     "--from",  std::to_string(o.from),
                                     "--to",    std::to_string(o.to),
                                     "--seed",  std::to_string(o.seed),
                                     "--seeds", std::to_string(o.seeds),
                                     "--jobs",  std::to_string(o.jobs)};
    if (!o.patterns.empty()) args.insert(args.end(), {"--patterns", o.patterns});
    if (!o.out.empty()) args.insert(args.end(), {"--out", o.out});
    if (!common.assets.empty()) args.insert(args.end(), {"--assets", common.assets});
    return args;
}

// One share of the levels, each printed as a line when it is done.
int runWorker(const CommonOptions& common, const ForgeOptions& o) {
    std::string error;
    auto app = AppContext::create(common, AudioMode::Silent, false, error);
    if (!app) {
        std::fprintf(stderr, "hexpop levels forge: %s\n", error.c_str());
        return 1;
    }
    const std::filesystem::path root = Resources::shared().root();
    const std::filesystem::path patternsFolder =
        o.patterns.empty() ? root / "Patterns" : std::filesystem::path(o.patterns);
    const std::filesystem::path outFolder = o.out.empty() ? root / "Levels" : std::filesystem::path(o.out);
    auto patterns = ForgeBuilder::LoadPatterns(patternsFolder, error);
    if (!patterns) {
        std::fprintf(stderr, "hexpop levels forge: %s\n", error.c_str());
        return 1;
    }
    ForgeBuilder builder(std::move(*patterns));
    std::string scratchName = (std::filesystem::temp_directory_path() / "hexpop-forge-XXXXXX").string();
    // mkdtemp overwrites the X's in place, hence the non-const string, and creates a folder of its
    // own for each process, so parallel workers do not share scratch files.
    if (!mkdtemp(scratchName.data())) {
        std::fprintf(stderr, "hexpop levels forge: cannot make a scratch folder\n");
        return 1;
    }
    const std::filesystem::path scratch = scratchName;
    LevelForge forge(*app, builder, o.seed, o.seeds, scratch);
    int status = 0;
    for (int level = o.from; level <= o.to; ++level) {
        // Shares are dealt by offset from the first level rather than by level number: with --from
        // 61, level 61 is item 0.
        if (!WorkerTakes(level - o.from, o.worker, o.jobs)) continue;
        ForgeResult result = forge.Forge(level);
        if (result.document) {
            // Written whole under another name first, so an interrupted run leaves no half file.
            std::filesystem::path target = outFolder / ("Level" + std::to_string(level) + ".xml");
            std::filesystem::path partial = target;
            partial += ".part";
            std::error_code ec;
            // The comma runs the rename and then tests ec, and a failed Save skips the rename. For
            // level 61 the file is first Level61.xml.part in the same folder, since a rename
            // cannot cross file systems.
            if (!result.document->Save(partial) || (std::filesystem::rename(partial, target, ec), ec)) {
                std::fprintf(stderr, "hexpop levels forge: cannot write %s\n", target.c_str());
                status = 1;
                // Cleared before the line below is printed, so the parent counts a level that was
                // not written as failed.
                result.ok = false;
            }
        }
        std::printf("%s\n", result.ToLine().c_str());
        std::fflush(stdout);
    }
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
    return status;
}

}  // namespace

int runLevelsForge(const CommonOptions& common, const ForgeOptions& options) {
    if (!std::getenv("HEXPOP_LOG")) log::setMinimumLevel(log::Level::Error);
    if (options.from > options.to) {
        std::fprintf(stderr, "hexpop levels forge: --from %d is above --to %d\n", options.from, options.to);
        return 2;
    }
    if (options.worker >= 0) return runWorker(common, options);
    if (!options.out.empty() && !std::filesystem::is_directory(options.out)) {
        std::fprintf(stderr, "hexpop levels forge: the output folder %s does not exist\n",
                     options.out.c_str());
        return 1;
    }

    const int total = options.to - options.from + 1;
    // Ordered by level, so the table comes out sorted although workers finish in no fixed order.
    std::map<int, ForgeResult> results;
    int failed = 0;
    ProgressLine progress("forging levels " + std::to_string(options.from) + "-" + std::to_string(options.to),
                          total);
    std::string error;
    bool ran = RunWorkers(
        std::min(options.jobs, total), workerArgs(common, options),
        [&](const std::string& line) {
            std::optional<ForgeResult> r = ForgeResult::FromLine(line);
            // A line that is no result is skipped, and a level with no valid line is then caught
            // by the size test at the end.
            if (!r) return;
            if (!r->ok) ++failed;
            results[r->level] = *r;
            progress.update(static_cast<int>(results.size()),
                            failed ? std::to_string(failed) + " below the bar" : std::string());
        },
        error);
    progress.finish();

    std::printf("level\tok\tattempts\twins\tseeds\tballs\tbubbles\trows\tcolours\tshots\n");
    for (const auto& [level, r] : results) {
        std::printf("%d\t%s\t%d\t%d\t%d\t%d\t%d\t%d\t%d\t%.1f\n", level, r.ok ? "yes" : "no", r.attempts,
                    r.wins, r.seeds, r.balls, r.bubbles, r.rows, r.colours, r.shots);
    }
    // Goes to stderr to leave stdout to the table. The bar printed is 80 percent rounded up: 5
    // seeds need 4 wins, 7 need 6. The tiny subtraction keeps rounding noise just above a whole
    // number from adding a win.
    std::fprintf(stderr, "forged %zu of %d levels in %s; %d below the bar of %d wins in %d seeds\n",
                 results.size(), total, FormatDuration(progress.elapsedSeconds()).c_str(), failed,
                 static_cast<int>(std::ceil(0.8 * options.seeds - 1e-9)), options.seeds);
    if (!ran) {
        std::fprintf(stderr, "hexpop levels forge: %s\n", error.c_str());
        return 1;
    }
    return failed == 0 && static_cast<int>(results.size()) == total ? 0 : 1;
}

}  // namespace hexpop::app
