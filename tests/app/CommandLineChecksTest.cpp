// The command line refuses values it cannot use, and a picture that could not be written is a failure.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <string>

#include "platform/TempFolder.h"

namespace hexpop {
namespace {

// The text goes to the shell as it stands, so '' arrives as an empty argument and a path with a
// space would split in two. An end without a normal exit gives -1, which matches no expected code.
int exitCode(const std::string& args, const std::string& environment = "") {
    std::string command = environment + " " + HEXPOP_BINARY + " " + args + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CommandLineChecks, NumbersMustBeFiniteAndInRange) {
    struct Case {
        std::string args;
        int code;
    };
    // NaN compares false with everything, so a check that only asks whether a value is too small
    // or too large would let it through. The one accepted row shows that the refusals come from
    // the value and not from the option itself.
    const Case cases[] = {
        {"--quit-after nan", 2},
        {"--quit-after inf", 2},
        {"--quit-after -inf", 2},
        {"--quit-after 0", 2},
        {"--quit-after 86401", 2},
        {"sim --level 1 --max-seconds nan", 2},
        {"sim --level 1 --max-seconds 1e9", 2},
        {"sim --level 1 --max-seconds 0", 2},
        {"sim --level 1 --max-seconds 2", 0},
        {"shot --at 1e9 -o x.png", 2},
        {"shot --at nan -o x.png", 2},
        {"shot --at -0.5 -o x.png", 2},
        {"shot --at 3600.5 -o x.png", 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exitCode(c.args), c.code) << c.args;
}

TEST(CommandLineChecks, EmptyTextsAreRefusedAndEveryCommandTakesTheFolders) {
    testing::TempFolder folder;
    const std::string folders =
        "--data-dir " + (folder / "data").string() + " --assets " + HEXPOP_SOURCE_ASSETS;
    EXPECT_EQ(exitCode("sim --level-file ''"), 2);
    EXPECT_EQ(exitCode("shot --at 0 -o ''"), 2);
    EXPECT_EQ(exitCode("--capture '' --quit-after 1"), 2);
    // The folder options go after the command's name.
    const std::string level1 = std::string(HEXPOP_SOURCE_ASSETS) + "/Levels/Level1.xml";
    // Each name is followed by the folders and then by its own arguments, so "levels check" takes
    // them after both words.
    const std::pair<std::string, std::string> commands[] = {
        {"sim", "--level 1 --max-seconds 2"},
        {"demo", "--help"},
        {"levels check", level1},
        {"shot", "--at 0 -o " + (folder / "a.png").string()},
    };
    for (const auto& [name, rest] : commands)
        EXPECT_EQ(exitCode(name + " " + folders + " " + rest), 0) << name;
    // The same options must also be accepted between "levels" and "check".
    EXPECT_EQ(
        exitCode("levels " + folders + " check " + std::string(HEXPOP_SOURCE_ASSETS) + "/Levels/Level1.xml"),
        0);
}

TEST(CommandLineChecks, AShotThatCannotBeUsedOrWrittenExitsOne) {
    testing::TempFolder folder;
    // A plain write comes first, so the failures below come from the destination.
    EXPECT_EQ(exitCode("shot --at 0 -o " + (folder / "ok.png").string()), 0);
    // /dev/full opens normally and fails each write for want of space, so the error shows only if
    // the result of writing or closing is looked at.
    EXPECT_EQ(exitCode("shot --at 0 -o /dev/full"), 1);
    EXPECT_EQ(exitCode("shot --at 0 -o " + folder.path().string()), 1);
    EXPECT_EQ(exitCode("shot --at 0 -o " + (folder / "no" / "such" / "folder.png").string()), 1);
    // Every level number folds onto the shipped files: only a game without level files lacks level 404.
    std::filesystem::create_directories(folder / "no-levels");
    // The assets folder exists but is empty, so the level is what fails and not the path given for
    // the assets.
    EXPECT_EQ(exitCode("shot --level 404 --at 0 --assets " + (folder / "no-levels").string() + " -o " +
                       (folder / "missing.png").string()),
              1);
    // A failed shot must leave no picture behind, or a script could take it for a good one.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing.png"));
}

}  // namespace
}  // namespace hexpop
