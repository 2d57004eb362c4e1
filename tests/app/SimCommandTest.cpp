/*
 * Plays whole games through the real binary's sim command and checks what a script would see: the
 * JSON on standard output, the exit code and the error text. Most tests go through one helper that
 * opens a pipe, reads it to the end and takes the exit code from closing it. Levels made for a
 * test are written as XML into a temporary folder and passed by path. The last test reads back,
 * through the analytics command, what two earlier runs stored in a shared data folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <regex>
#include <string>

#include "platform/TempFolder.h"

namespace hexpop {
namespace {

// The code stays -1 when the pipe cannot be opened, so a run that never started cannot pass for a
// success.
struct Outcome {
    int exitCode = -1;
    std::string out;
};

// Runs the real binary; stderr is dropped so only the JSON contract is compared, unless `redirect`
// asks for something else.
Outcome hexpop(const std::string& args, const std::string& redirect = "2>/dev/null") {
    Outcome run;
    // HEXPOP_LOG is taken out of the child's environment, so a setting in the developer's shell
    // cannot change what the run prints.
    std::string command = "env -u HEXPOP_LOG " + std::string(HEXPOP_BINARY) + " " + args + " " + redirect;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        run.out += buffer.data();
    // The pipe is read to its end before it is closed; closing early could end the child by
    // SIGPIPE in the middle of its output. pclose gives a wait status, which still has to be
    // unpacked into an exit code.
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Real time differs from run to run, so its number is replaced by an underscore: "wall_seconds":
// 0.52 becomes "wall_seconds": _. Everything else, simulated seconds included, must then match to
// the letter.
std::string withoutWallTime(const std::string& json) {
    return std::regex_replace(json, std::regex(R"re("wall_seconds": [0-9.]+)re"), "\"wall_seconds\": _");
}

TEST(SimCommand, PlaysALevelToAnEndAndPrintsTheContract) {
    Outcome run = hexpop("sim --level 1 --seed 3");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    // Only the presence of each key is checked here, written with its quotes, a colon and one
    // space, so a change of JSON spacing fails too.
    for (const char* key :
         {"level", "file", "result", "score", "stars", "shots", "balls_left", "bubbles_start", "bubbles_left",
          "continues", "specials_used", "targets_total", "targets_left", "sim_seconds", "wall_seconds"})
        EXPECT_NE(run.out.find(std::string("\"") + key + "\": "), std::string::npos)
            << key << " in " << run.out;
    // Any result other than win or lose fails, so a game that did not reach its end cannot pass.
    EXPECT_TRUE(std::regex_search(run.out, std::regex(R"re("result": "(win|lose)")re"))) << run.out;
    // This number belongs to the shipped level 1 and has to change with that level's tiles.
    EXPECT_NE(run.out.find("\"bubbles_start\": 44"), std::string::npos) << run.out;
}

// The random bot makes this the stricter check, since its choices must come from the seed as well.
TEST(SimCommand, SameSeedSameGame) {
    Outcome first = hexpop("sim --level 2 --seed 7 --bot random");
    Outcome second = hexpop("sim --level 2 --seed 7 --bot random");
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(withoutWallTime(first.out), withoutWallTime(second.out));
}

TEST(SimCommand, TheGreedyBotFiresThePowerBarsBallsAndReplaysItsSeedWithTheBag) {
    Outcome plain = hexpop("sim --level 5 --seed 2");
    ASSERT_EQ(plain.exitCode, 0);
    // The first digit must be 1 to 9, so at least one special was used.
    EXPECT_TRUE(std::regex_search(plain.out, std::regex(R"re("specials_used": [1-9])re"))) << plain.out;
    // The games with the bag are compared only with each other, not with the plain one, which may
    // go differently.
    Outcome first = hexpop("sim --level 5 --seed 2 --bag");
    Outcome second = hexpop("sim --level 5 --seed 2 --bag");
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(withoutWallTime(first.out), withoutWallTime(second.out));
}

TEST(SimCommand, DecliningTheContinueEndsAtTheFirstLoss) {
    Outcome run = hexpop("sim --level 1 --seed 1 --bot random --continue decline");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(run.out.find("\"continues\": 0"), std::string::npos) << run.out;
}

TEST(SimCommand, ATargetLevelReportsItsTargetsAndIsWonByFreeingThem) {
    testing::TempFolder folder;
    // Two rows of colours holding a target, a colour target and a shell target.
    std::string tiles;
    // X carries the row and Y the column, the reverse of what the letters suggest.
    auto tile = [&tiles](int id, int color, int row, int column) {
        tiles += "<Tile><ID>" + std::to_string(id) + "</ID><Color>" + std::to_string(color) + "</Color><X>" +
                 std::to_string(row) + "</X><Y>" + std::to_string(column) + "</Y></Tile>";
    };
    // Colours come in pairs so that groups are easy to complete: row 0 reads 1 1 2 2 3 3 1 1 2 2
    // 3. Row 1 has ten cells and is shifted by one: 1 2 2 3 3 1 1 2 2 3.
    for (int c = 0; c < 11; ++c)
        tile(13, 1 + (c / 2) % 3, 0, c);
    for (int c = 0; c < 10; ++c)
        tile(13, 1 + ((c + 1) / 2) % 3, 1, c);
    // These three tiles are the targets, hung in row 2 below the colours; of them, only the one
    // with ID 25 is given a colour.
    tile(0, 0, 2, 2);
    tile(25, 2, 2, 5);
    tile(24, 0, 2, 8);
    auto level = folder.write("targets.xml",
                              "<?xml version=\"1.0\" encoding=\"utf-8\"?><Level><Rows>6</Rows>"
                              "<Columns>11</Columns><TotalBalls>40</TotalBalls><Tiles>" +
                                  tiles + "</Tiles></Level>");
    Outcome run = hexpop("sim --seed 2 --level-file " + level.string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find("\"result\": \"win\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"targets_total\": 3"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"targets_left\": 0"), std::string::npos) << run.out;
}

// Exit code 2 means the command line itself is wrong, which includes naming no level or giving
// both a number and a file. Exit code 1 means the level file was missing or could not be read as a
// level.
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

TEST(SimCommand, TheTerminalHearsOnlyTheResultOrOneError) {
    testing::TempFolder folder;
    std::string data = " --data-dir " + (folder / "data").string();
    // The order of the redirections matters: standard error is pointed at the pipe first and
    // standard output dropped after. The other way round, both would be dropped and this check
    // would pass whatever was printed.
    EXPECT_EQ(hexpop("sim --level 1" + data, "2>&1 >/dev/null").out, "");
    // Assets without level files: every level number folds onto the shipped files, so only a game
    // that ships none has a level it cannot load.
    std::filesystem::create_directories(folder / "no-levels");
    Outcome missing = hexpop("sim --level 999 --assets " + (folder / "no-levels").string() + data, "2>&1 >/dev/null");
    EXPECT_EQ(missing.exitCode, 1);
    // One message, not the game's log line and the command's error both.
    EXPECT_EQ(missing.out.rfind("hexpop sim: Level 999 could not be loaded", 0), 0u) << missing.out;
    // The second search starts one character after the first hit, so finding nothing means that
    // the level is named exactly once.
    EXPECT_EQ(missing.out.find("Level 999", missing.out.find("Level 999") + 1), std::string::npos)
        << missing.out;
}

// Both parts go in unchecked and unescaped, which lets a case leave out, repeat or break any
// element.
std::string hostileLevel(const std::string& head, const std::string& tiles) {
    return "<Level>" + head + "<Tiles>" + tiles + "</Tiles></Level>";
}

std::string tile(int row, int column) {
    return "<Tile><ID>13</ID><Color>1</Color><X>" + std::to_string(row) + "</X><Y>" + std::to_string(column) +
           "</Y></Tile>";
}

// A file that breaks a rule is refused before any board is built, with the checker's line.
TEST(SimCommand, RefusesHostileLevelFiles) {
    testing::TempFolder folder;
    const std::string head = "<Rows>5</Rows><Columns>11</Columns><TotalBalls>10</TotalBalls>";
    // The checker has to stop at the second tile, counted from 1, and name the first as the one
    // already there.
    std::string manyOnOneCell;
    for (int i = 0; i < 2000; ++i)
        manyOnOneCell += tile(0, 0);
    struct Case {
        std::string name, text, line;
    };
    // With 11 columns the last is 10, so (0, 11) is just one past the edge. The second list in
    // "twice" also holds a cell outside the grid, yet the line expected is the one about the
    // repeated list. The ball count in "balls" is the largest signed 32-bit number, so it still
    // reads as an integer and must fail on its range.
    const Case cases[] = {
        {"offgrid", hostileLevel(head, tile(0, 11)), "tile 1: cell (0, 11) is outside the grid"},
        {"twice",
         "<Level>" + head + "<Tiles>" + tile(0, 0) + "</Tiles><Tiles>" + tile(0, 40) + "</Tiles></Level>",
         "Tiles is given more than once"},
        {"bare", "<Level/>", "Rows is missing"},
        {"negative", hostileLevel("<Rows>5</Rows><Columns>-4</Columns>", ""), "Columns -4 is out of range"},
        {"huge", hostileLevel("<Rows>5</Rows><Columns>1000000</Columns>", ""),
         "Columns 1000000 is out of range"},
        {"balls", hostileLevel("<Rows>5</Rows><Columns>11</Columns><TotalBalls>2147483647</TotalBalls>", ""),
         "TotalBalls 2147483647 is out of range"},
        {"stacked", hostileLevel(head, manyOnOneCell), "tile 2: cell (0, 0) is listed twice (also tile 1)"},
    };
    for (const Case& c : cases) {
        auto path = folder.write(c.name + ".xml", c.text);
        // Standard error joins standard output here, so the checker's line is found whichever of
        // the two it is printed to.
        std::string command = std::string(HEXPOP_BINARY) + " sim --level-file " + path.string() + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_TRUE(pipe);
        std::string all;
        std::array<char, 4096> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe))
            all += buffer.data();
        int status = pclose(pipe);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1) << c.name << ": " << all;
        EXPECT_NE(all.find(c.line), std::string::npos) << c.name << ": " << all;
    }
}

// Nothing to shoot or nothing to clear still ends the level by the usual rules.
TEST(SimCommand, LevelsWithoutBallsOrBubblesEnd) {
    testing::TempFolder folder;
    struct Case {
        std::string head, tiles, args, result;
    };
    // The first two rows differ only in the answer to the continue, which alone turns the loss
    // into a win. In the last row there are neither balls nor bubbles, and the cleared board must
    // count before the lack of balls.
    const Case cases[] = {
        {"<Rows>5</Rows><Columns>11</Columns><TotalBalls>0</TotalBalls>", tile(0, 3), "--continue decline",
         "lose"},
        {"<Rows>5</Rows><Columns>11</Columns><TotalBalls>0</TotalBalls>", tile(0, 3), "--continue accept",
         "win"},
        {"<Rows>5</Rows><Columns>11</Columns><TotalBalls>10</TotalBalls>", "", "", "win"},
        {"<Rows>5</Rows><Columns>11</Columns><TotalBalls>0</TotalBalls>", "", "", "win"},
    };
    int i = 0;
    for (const Case& c : cases) {
        auto path = folder.write("Level" + std::to_string(++i) + ".xml", hostileLevel(c.head, c.tiles));
        // The time limit keeps a level that never ends from hanging the test; such a run would
        // then miss the expected result.
        Outcome run = hexpop("sim --max-seconds 120 --level-file " + path.string() + " " + c.args);
        EXPECT_EQ(run.exitCode, 0) << c.head << c.tiles;
        EXPECT_NE(run.out.find("\"result\": \"" + c.result + "\""), std::string::npos)
            << c.head << " " << run.out;
    }
}

TEST(AnalyticsCommand, SummarisesTheGamesASimRecorded) {
    testing::TempFolder data;
    // Both games and the summary use the same data folder, which is how the second command finds
    // what the first two stored.
    const std::string dir = " --data-dir " + data.path().string();
    ASSERT_EQ(hexpop("sim --level 1 --seed 3" + dir).exitCode, 0);
    ASSERT_EQ(hexpop("sim --level 1 --seed 4" + dir).exitCode, 0);
    Outcome table = hexpop("analytics" + dir);
    ASSERT_EQ(table.exitCode, 0) << table.out;
    EXPECT_NE(table.out.find("mean shots"), std::string::npos) << table.out;
    // The row must show level 1 with two games. The next two columns may each be 0 to 2, so the
    // test does not depend on how the seeds play out, and the column after them has one decimal.
    EXPECT_TRUE(std::regex_search(table.out, std::regex(R"(\n +1 +2 +[0-2] +[0-2] +[0-9]+\.[0-9] )")))
        << table.out;
    // A data folder with nothing recorded is no error: the command says so and exits with 0.
    Outcome empty = hexpop("analytics --data-dir " + (data.path() / "fresh").string());
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_NE(empty.out.find("No games recorded yet"), std::string::npos) << empty.out;
}

}  // namespace
}  // namespace hexpop
