/*
 * Declares the global options and subcommands on one CLI11 app, parses the arguments into plain
 * option structs, checks what the parser cannot express and calls the one matching run function.
 * Without a subcommand it starts the game itself. The structs are locals bound by reference, so
 * they are declared before the parse and read only after it. AuthoringCommandLine joins in at
 * three points: it registers its commands before the parse, validates inside the try block and
 * runs in the dispatch at the end.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/AuthoringCommandLine.h"
#include "app/Commands.h"
#include "app/OptionChecks.h"

namespace hexpop::app {
namespace {

// A day of play caps every run; a picture is taken within the first hour, which the headless
// clock reaches in well under a minute.
constexpr double kMostSeconds = 24 * 3600;
constexpr double kMostShotSeconds = 3600;

}  // namespace

int runCommandLine(int argc, char** argv) {
    CLI::App app{"HexPop - a bubble shooter"};
    // Zero subcommands is legal and means play; two in one call are refused, so at most one branch
    // of the dispatch below can apply.
    app.require_subcommand(0, 1);
    CommonOptions common;
    app.add_option("--data-dir", common.dataDir, "Player data folder")->envname("HEXPOP_DATA_DIR");
    app.add_option("--assets", common.assets, "Shipped assets folder")->envname("HEXPOP_ASSETS");
    PlayOptions play;
    app.add_option("--level", play.level, "Open this level directly")->check(CLI::PositiveNumber);
    bool fullscreen = false;
    // One flag with two names: --windowed stores false. The flag is kept so that its count can
    // tell an explicit --windowed from no choice at all.
    auto* fullscreenFlag =
        app.add_flag("--fullscreen,!--windowed", fullscreen, "Start in full screen or in a window");
    app.add_option("--quit-after", play.quitAfter, "Quit after so many seconds (tests)")
        ->check(checks::PositiveUpTo(kMostSeconds));
    app.add_option("--capture", play.capture, "With --quit-after: save the last frame as PNG")
        ->check(checks::NonEmpty());
    app.add_flag("--stats", play.stats, "Print frame statistics when quitting");
    app.add_flag("--home", play.home, "Show the home screen after the start");
    app.add_flag("--authoring", play.authoring, "Show the editor buttons on the home screen");
    app.add_option("--bot,--autoplay", play.autoplay, "Let the bot play every level opened: greedy or random")
        ->check(CLI::IsMember({"greedy", "random"}));

    auto* levels = app.add_subcommand("levels", "Level file tools");
    levels->require_subcommand(1);
    auto* check = levels->add_subcommand("check", "Validate level files");
    std::vector<std::string> checkPaths;
    check->add_option("paths", checkPaths, "Level files")->required();

    auto* sim = app.add_subcommand("sim", "Play one level headless with the bot; prints one JSON object");
    SimOptions simOptions;
    auto* simLevel = sim->add_option("--level", simOptions.level, "Level number")->check(CLI::PositiveNumber);
    auto* simFile = sim->add_option("--level-file", simOptions.levelFile, "A level file to play")
                        ->check(checks::NonEmpty());
    // Giving both is refused by the parser; giving neither is caught by hand after the parse.
    simLevel->excludes(simFile);
    sim->add_option("--bot", simOptions.bot, "greedy or random")->check(CLI::IsMember({"greedy", "random"}));
    sim->add_option("--seed", simOptions.seed, "Random seed");
    sim->add_option("--continue", simOptions.continueAnswer, "Answer to the continue offer")
        ->check(CLI::IsMember({"accept", "decline"}));
    sim->add_option("--max-seconds", simOptions.maxSeconds, "Simulated seconds before a timeout")
        ->check(checks::PositiveUpTo(kMostSeconds));
    sim->add_flag("--ai-balance", simOptions.aiBalance, "Adaptive difficulty changes the level's shots");
    sim->add_flag("--bag", simOptions.useBag, "The bot may take special balls from the bag");
    auto* shot = app.add_subcommand("shot", "Render a level at a moment of play to a PNG");
    ShotOptions shotOptions;
    shot->add_option("--level", shotOptions.level, "Level number")->check(CLI::PositiveNumber);
    shot->add_option("--at", shotOptions.at, "Simulated seconds from the start")
        ->required()
        ->check(checks::NonNegativeUpTo(kMostShotSeconds));
    shot->add_option("--bot", shotOptions.bot, "Let the bot play: greedy or random")
        ->check(CLI::IsMember({"greedy", "random"}));
    shot->add_option("--seed", shotOptions.seed, "Random seed");
    shot->add_option("--width", shotOptions.width, "Picture width in pixels")->check(CLI::Range(90, 4096));
    shot->add_option("-o,--output", shotOptions.output, "PNG file to write")
        ->required()
        ->check(checks::NonEmpty());

    auto* demo = app.add_subcommand("demo", "Headless demo for machines without a display");
    auto* analytics = app.add_subcommand("analytics", "Per-level table of the games recorded");
    // Binds the same two fields again so they may also follow the subcommand name, as in `hexpop
    // sim --level 3 --data-dir DIR`.
    for (CLI::App* sub : {sim, levels, check, shot, demo, analytics}) {
        sub->add_option("--data-dir", common.dataDir, "Player data folder");
        sub->add_option("--assets", common.assets, "Shipped assets folder");
    }
    AuthoringCommandLine authoring(app, *levels, common);

    try {
        app.parse(argc, argv);
        if (sim->parsed() && simLevel->count() == 0 && simFile->count() == 0)
            throw CLI::RequiredError("--level or --level-file");
        authoring.validate();
    } catch (const CLI::CallForHelp& e) {
        // A help request is a ParseError in CLI11 too, so these two handlers must stand before the
        // general one; otherwise asking for help would end with 2 rather than 0.
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // exit() prints the message; the code it returns is CLI11's own for the kind of error, so
        // it is dropped for the 2 that Commands.h promises.
        app.exit(e);
        return 2;
    }

    // Copied only when given: with neither flag the optional stays unset and runPlay sees that no
    // choice was made.
    if (fullscreenFlag->count() > 0) play.fullscreen = fullscreen;
    if (check->parsed()) return runLevelsCheck(checkPaths);
    if (sim->parsed()) return runSim(common, simOptions);
    if (shot->parsed()) return runShot(common, shotOptions);
    if (demo->parsed()) return runDemo(common);
    if (analytics->parsed()) return runAnalytics(common);
    if (std::optional<int> status = authoring.run()) return *status;
    return runPlay(common, play);
}

}  // namespace hexpop::app
