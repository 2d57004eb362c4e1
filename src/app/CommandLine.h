#pragma once
// The hexpop command line: parses the arguments and runs the chosen command. It sits in the core
// library, not in main, so its heavy option parser compiles alongside the rest of the game.

namespace hexpop::app {

/// Returns the process exit code of the command (see Commands.h); 2 for arguments that do not parse.
int runCommandLine(int argc, char** argv);

}  // namespace hexpop::app
