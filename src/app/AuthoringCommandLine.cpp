/*
 * Declares the options of three authoring commands with CLI11 and, after the parse, hands the
 * filled structs to the matching run function. The caller constructs the object before parsing,
 * then calls validate() and finally run(). The parser writes straight into the option structs held
 * here, so the object has to stay alive and in place from construction until run() returns.
 */
#include "app/AuthoringCommandLine.h"

namespace hexpop::app {

AuthoringCommandLine::AuthoringCommandLine(CLI::App& app, CLI::App& levels, CommonOptions& common)
    : common_(common) {
    forge_ = levels.add_subcommand("forge", "Build level files from the patterns, each proven by the bot");
    forge_->add_option("--from", forgeOptions_.from, "First level")->required()->check(CLI::Range(1, 1000));
    forge_->add_option("--to", forgeOptions_.to, "Last level")->required()->check(CLI::Range(1, 1000));
    forge_->add_option("--seed", forgeOptions_.seed, "Forge seed: the same seed forges the same files");
    forge_->add_option("--seeds", forgeOptions_.seeds, "Bot games per candidate")->check(CLI::Range(1, 50));
    forge_->add_option("--jobs", forgeOptions_.jobs, "Processes to forge with")->check(CLI::Range(1, 64));
    forge_->add_option("--patterns", forgeOptions_.patterns,
                       "Pattern folder (default: the shipped patterns)");
    forge_->add_option("--out", forgeOptions_.out, "Folder the levels go into (default: the shipped levels)");
    // An empty group keeps the option out of the help text. Left at -1, the process is the one
    // that shares out the work; 0 or more makes runLevelsForge do one share itself.
    forge_->add_option("--worker", forgeOptions_.worker)->group("");

    report_ = levels.add_subcommand("report", "Play the shipped levels with the bot; table, proof and plot");
    report_->add_option("--from", reportOptions_.from, "First level")->check(CLI::Range(1, 1000));
    report_->add_option("--to", reportOptions_.to, "Last level")->check(CLI::Range(1, 1000));
    report_->add_option("--seeds", reportOptions_.seeds, "Games per level")->check(CLI::Range(1, 50));
    report_->add_option("--jobs", reportOptions_.jobs, "Processes to play with")->check(CLI::Range(1, 64));
    report_->add_option("--table", reportOptions_.table, "Write the per-level table here (TSV)");
    report_->add_option("--plot", reportOptions_.plot, "Write the plot of win rate and shots here (SVG)");
    report_->add_option("--worker", reportOptions_.worker)->group("");

    editor_ = app.add_subcommand("editor", "Open an authoring screen: map, pattern or generator");
    editor_->add_option("screen", editorOptions_.screen, "map, pattern or generator")
        ->required()
        ->check(CLI::IsMember({"map", "pattern", "generator"}));
    editor_->add_option("--quit-after", editorOptions_.quitAfter, "Quit after so many seconds (tests)")
        ->check(CLI::PositiveNumber);
    editor_->add_option("--capture", editorOptions_.capture, "With --quit-after: save the last frame as PNG");

    // The fields are the same ones the top-level options fill. Repeating them lets `hexpop editor
    // --assets DIR` parse, since CLI11 does not pass an option after a subcommand up to its parent
    // unless told to.
    for (CLI::App* sub : {forge_, report_, editor_}) {
        sub->add_option("--data-dir", common.dataDir, "Player data folder");
        sub->add_option("--assets", common.assets, "Shipped assets folder");
    }
}

void AuthoringCommandLine::validate() const {
    // Each bound passes its own range check, so only a comparison can refuse --from 9 --to 3.
    // Equal bounds pass and mean one level. runCommandLine turns the exception into exit code 2.
    if (forge_->parsed() && forgeOptions_.from > forgeOptions_.to)
        throw CLI::ValidationError("--from", "the first level is above the last");
    if (report_->parsed() && reportOptions_.from > reportOptions_.to)
        throw CLI::ValidationError("--from", "the first level is above the last");
}

std::optional<int> AuthoringCommandLine::run() const {
    if (forge_->parsed()) return runLevelsForge(common_, forgeOptions_);
    if (report_->parsed()) return runLevelsReport(common_, reportOptions_);
    if (editor_->parsed()) return runEditor(common_, editorOptions_);
    return std::nullopt;
}

}  // namespace hexpop::app
