/*
 * Checks the levels check command through what a user sees: the exit code, the problem lines on
 * standard output and the summary on standard error. Most cases call the command function in this
 * process with both streams captured. The last one also starts the real program through the shell,
 * to cover the path from the command line to the exit code.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>

#include "app/Commands.h"
#include "levels/Fixtures.h"

namespace hexpop {
namespace {

using testing::fixture;

struct CommandRun {
    int code;
    std::string out;
    std::string err;
};

// Both captures start before the command runs and are collected after it, so its text ends up in
// the result and not in the test log.
CommandRun check(const std::vector<std::string>& paths) {
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    int code = app::runLevelsCheck(paths);
    std::string out = ::testing::internal::GetCapturedStdout();
    return {code, out, ::testing::internal::GetCapturedStderr()};
}

TEST(LevelsCheckCommand, SoundFilesExitZero) {
    CommandRun run = check({fixture("Levels/Level57.xml")});
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "1 file checked, 0 with problems\n");
}

TEST(LevelsCheckCommand, EveryProblemIsALineNamingItsFile) {
    std::string broken = fixture("Broken.xml");
    std::string missing = fixture("Levels/Level404.xml");
    // One sound, one broken and one missing file: the missing one counts as checked and as having
    // problems, which gives 3 and 2 in the summary.
    CommandRun run = check({fixture("Levels/Level57.xml"), broken, missing});
    EXPECT_EQ(run.code, 1);
    // Warnings follow a file's problems and do not fail it on their own.
    EXPECT_EQ(run.out, broken + ": tile 1: cell (1, 10) is outside the grid (row 1 has columns 0 to 9)\n" +
                           broken + ": tile 2: unknown kind 46\n" + broken +
                           ": tile 3: cell (0, 0) is listed twice (also tile 2)\n" + broken +
                           ": warning: RatingScores has 2 values; the game sets its own star thresholds\n" +
                           missing + ": file not found\n");
    EXPECT_EQ(run.err, "3 files checked, 2 with problems\n");
}

TEST(LevelsCheckCommand, NoPathsIsABadArgument) {
    // Code 2 keeps a wrong call apart from code 1, which means that problems were found.
    EXPECT_EQ(check({}).code, 2);
    std::string command = std::string(HEXPOP_BINARY) + " levels check >/dev/null 2>&1";
    int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code, and WEXITSTATUS is meaningful only
    // after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
}  // namespace hexpop
