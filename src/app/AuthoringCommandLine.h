#pragma once
// The authoring commands of the command line: `levels forge`, `levels report` and `editor`.
#include <optional>

#include <CLI/CLI.hpp>

#include "app/Commands.h"

namespace hexpop::app {

class AuthoringCommandLine {
public:
    /// Adds the commands to `app` and to its `levels` command; `common` receives the shared options.
    AuthoringCommandLine(CLI::App& app, CLI::App& levels, CommonOptions& common);
    /// Checks what the parser cannot; throws CLI::ParseError.
    void validate() const;
    /// The exit code of the authoring command that was given, or nothing when none was.
    std::optional<int> run() const;

private:
    CommonOptions& common_;
    CLI::App* forge_ = nullptr;
    CLI::App* report_ = nullptr;
    CLI::App* editor_ = nullptr;
    ForgeOptions forgeOptions_;
    ReportOptions reportOptions_;
    EditorOptions editorOptions_;
};

}  // namespace hexpop::app
