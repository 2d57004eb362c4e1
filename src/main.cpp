/*
 * Hands the process arguments to runCommandLine and returns its result as the exit status.
 */
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    return hexpop::app::runCommandLine(argc, argv);
}
