#pragma once
// The subcommands of the hexpop binary. Each returns the process exit code:
// 0 done, 1 the input could not be used (message on stderr), 2 bad arguments.
#include <optional>
#include <string>
#include <vector>

namespace hexpop::app {

/// Options every command accepts.
struct CommonOptions {
    std::string dataDir;  ///< player data folder; empty = the user's data folder
    std::string assets;   ///< shipped assets folder; empty = found next to the binary
};

/// `hexpop [--level N]`: the game in a window.
struct PlayOptions {
    int level = 0;                   ///< 0: the player's next level
    std::optional<bool> fullscreen;  ///< unset: as the player left it
    double quitAfter = 0;            ///< start-up tests and measurements: quit after so many seconds
    std::string capture;             ///< with quitAfter: the last frame as PNG
    bool stats = false;              ///< frame statistics on stderr at the end
    bool home = false;               ///< the home screen after the preload, whatever the switch says
    bool authoring = false;          ///< the home screen shows its editor buttons
    std::string autoplay;            ///< "greedy" or "random": the bot plays the levels (tests, demos)
};
int runPlay(const CommonOptions& common, const PlayOptions& options);

/// `hexpop sim`: one level played headless by the bot; one JSON object on stdout.
struct SimOptions {
    int level = 0;
    std::string levelFile;
    std::string bot = "greedy";
    unsigned long long seed = 1;
    std::string continueAnswer = "accept";
    double maxSeconds = 1800;
    bool aiBalance = false;  ///< adaptive difficulty on for this run
    bool useBag = false;     ///< the bot may take balls from the bag
};
int runSim(const CommonOptions& common, const SimOptions& options);

/// `hexpop shot`: a headless picture of a level at a moment of play.
struct ShotOptions {
    int level = 1;
    double at = 0;
    std::string bot;  ///< empty: nobody plays
    unsigned long long seed = 1;
    std::string output;
    int width = 720;
};
int runShot(const CommonOptions& common, const ShotOptions& options);

/// `hexpop analytics`: a per-level table of the games recorded in the data folder's analytics file.
int runAnalytics(const CommonOptions& common);

/// `hexpop demo`: the bot plays the first levels headless, telling what happens.
int runDemo(const CommonOptions& common);

/// `hexpop levels check PATH…`: reports every broken invariant of each level file as "file: problem".
int runLevelsCheck(const std::vector<std::string>& paths);

/// `hexpop levels forge`: levels built from the patterns, each won by the bot on enough seeds.
struct ForgeOptions {
    int from = 61;
    int to = 1000;
    unsigned long long seed = 1;
    int seeds = 5;
    int jobs = 2;
    std::string patterns;  ///< empty: the shipped patterns
    std::string out;       ///< empty: the shipped levels folder
    int worker = -1;       ///< 0 or more: this process forges one share of the levels
};
int runLevelsForge(const CommonOptions& common, const ForgeOptions& options);

/// `hexpop levels report`: the bot plays the shipped levels; a table, the proof and a plot.
struct ReportOptions {
    int from = 1;
    int to = 1000;
    int seeds = 5;
    int jobs = 2;
    std::string table;
    std::string plot;
    int worker = -1;
};
int runLevelsReport(const CommonOptions& common, const ReportOptions& options);

/// `hexpop editor map|pattern|generator`: an authoring screen in a window.
struct EditorOptions {
    std::string screen = "map";
    double quitAfter = 0;  ///< tests: quit after so many seconds
    std::string capture;   ///< with quitAfter: the last frame as PNG
};
int runEditor(const CommonOptions& common, const EditorOptions& options);

}  // namespace hexpop::app
