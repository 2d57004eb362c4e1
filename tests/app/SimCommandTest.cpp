#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <regex>
#include <string>

#include "platform/TempFolder.h"

namespace hexpop {
namespace {

struct Outcome {
    int exitCode = -1;
    std::string out;
};

// Runs the real binary; stderr is dropped so only the JSON contract is compared.
Outcome hexpop(const std::string& args) {
    Outcome run;
    std::string command = std::string(HEXPOP_BINARY) + " " + args + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.out += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string withoutWallTime(const std::string& json) {
    return std::regex_replace(json, std::regex(R"re("wall_seconds": [0-9.]+)re"), "\"wall_seconds\": _");
}

TEST(SimCommand, PlaysALevelToAnEndAndPrintsTheContract) {
    Outcome run = hexpop("sim --level 1 --seed 3");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (const char* key : {"level", "file", "result", "score", "stars", "shots", "balls_left",
                            "bubbles_start", "bubbles_left", "continues", "sim_seconds", "wall_seconds"})
        EXPECT_NE(run.out.find(std::string("\"") + key + "\": "), std::string::npos)
            << key << " in " << run.out;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"re("result": "(win|lose)")re"))) << run.out;
    EXPECT_NE(run.out.find("\"bubbles_start\": 44"), std::string::npos) << run.out;
}

TEST(SimCommand, SameSeedSameGame) {
    Outcome first = hexpop("sim --level 2 --seed 7 --bot random");
    Outcome second = hexpop("sim --level 2 --seed 7 --bot random");
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(withoutWallTime(first.out), withoutWallTime(second.out));
}

TEST(SimCommand, DecliningTheContinueEndsAtTheFirstLoss) {
    Outcome run = hexpop("sim --level 1 --seed 1 --bot random --continue decline");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\"continues\": 0"), std::string::npos) << run.out;
}

TEST(SimCommand, ExitCodes) {
    testing::TempFolder folder;
    auto notALevel = folder.write("broken.xml", "<Level><Rows>3</Rows>");
    struct Case {
        std::string args;
        int exitCode;
    };
    for (const Case& c :
         {Case{"sim", 2}, Case{"sim --level 0", 2}, Case{"sim --level 1 --bot clever", 2},
          Case{"sim --level 1 --level-file x.xml", 2}, Case{"sim --level-file " + notALevel.string(), 1},
          Case{"sim --level-file " + (folder / "missing.xml").string(), 1}})
        EXPECT_EQ(hexpop(c.args).exitCode, c.exitCode) << c.args;
}

}  // namespace
}  // namespace hexpop
