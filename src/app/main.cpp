/*
 * Parses the command line with CLI11 and turns it into one action: the level check, whose result
 * becomes the exit code, or a printed notice with exit code 0. Help requests and parse errors
 * leave main before any command runs.
 */
#include <CLI/CLI.hpp>

#include <cstdio>

#include "app/Commands.h"

int main(int argc, char** argv) {
    using namespace hexpop::app;
    CLI::App app{"HexPop - a bubble shooter"};
    // Zero is allowed so that a bare `hexpop` parses and falls through to the last message;
    // `levels` by itself is a parse error.
    app.require_subcommand(0, 1);
    CommonOptions common;
    app.add_option("--data-dir", common.dataDir, "Player data folder")->envname("HEXPOP_DATA_DIR");
    app.add_option("--assets", common.assets, "Shipped assets folder")->envname("HEXPOP_ASSETS");

    auto* levels = app.add_subcommand("levels", "Level file tools");
    levels->require_subcommand(1);
    auto* check = levels->add_subcommand("check", "Validate level files");
    std::vector<std::string> checkPaths;
    check->add_option("paths", checkPaths, "Level files")->required();

    auto* demo = app.add_subcommand("demo", "Headless demo for machines without a display");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Only the printing is wanted here: the library's own code is dropped so that each parse
        // error exits with 2.
        app.exit(e);
        return 2;
    }

    if (check->parsed()) return runLevelsCheck(checkPaths);
    if (demo->parsed()) {
        std::printf("HexPop: the headless demo arrives with the playable game; try `hexpop levels check FILE`\n");
        return 0;
    }
    std::fprintf(stderr, "hexpop: the windowed game is not built yet; try `hexpop levels check FILE`\n");
    return 0;
}
