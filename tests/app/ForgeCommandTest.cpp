/*
 * Runs the real binary's forge and report commands through the shell and judges them by exit code
 * and by the files they leave in temporary folders. Forged levels go through the level checker and
 * are compared byte for byte between two runs; the report's table and plot are searched for
 * expected text. The mean behind the plot is tested by direct calls, with no process started.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/WinRatePlot.h"
#include "levels/LevelChecker.h"
#include "platform/TempFolder.h"

namespace hexpop {
namespace {

using testing::TempFolder;

// Output is not captured here, so callers add their own redirection to the arguments. An end
// without a normal exit gives -1.
int run(const std::string& arguments) {
    int status = std::system((std::string(HEXPOP_BINARY) + " " + arguments).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened reads as an empty text, so two missing files would compare equal;
// the forge test therefore checks each level before comparing.
std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// With three workers the levels may finish in any order, so equal bytes mean that a level's
// content does not depend on which worker made it or when. No seed is given, so both runs use the
// default one.
TEST(ForgeCommand, TheSameSeedForgesTheSameSoundFilesWhateverTheWorkerCount) {
    TempFolder one, two;
    ASSERT_EQ(
        run("levels forge --from 61 --to 63 --jobs 1 --out " + one.path().string() + " >/dev/null 2>&1"), 0);
    ASSERT_EQ(
        run("levels forge --from 61 --to 63 --jobs 3 --out " + two.path().string() + " >/dev/null 2>&1"), 0);
    for (int level = 61; level <= 63; ++level) {
        std::string name = "Level" + std::to_string(level) + ".xml";
        EXPECT_TRUE(LevelChecker::CheckFile(one / name).playable()) << name;
        EXPECT_EQ(read(one / name), read(two / name)) << name;
    }
    // The end of the range is included: 63 is written and 64 is not.
    EXPECT_FALSE(std::filesystem::exists(one / "Level64.xml"));
}

// A range that cannot be used exits with 2, and a folder that fails once the command runs exits
// with 1.
TEST(ForgeCommand, BadRangesAndMissingFoldersAreRefused) {
    TempFolder folder;
    EXPECT_EQ(run("levels forge --from 70 --to 61 >/dev/null 2>&1"), 2);
    EXPECT_EQ(run("levels forge --from 61 --to 1001 >/dev/null 2>&1"), 2);
    EXPECT_EQ(run("levels forge --from 61 --to 61 --out " + (folder / "none").string() + " >/dev/null 2>&1"),
              1);
    // One existing folder serves as both patterns and output, so only the lack of patterns can
    // cause the failure.
    EXPECT_EQ(run("levels forge --from 61 --to 61 --patterns " + folder.path().string() + " --out " +
                  folder.path().string() + " >/dev/null 2>&1"),
              1)
        << "no patterns";
}

TEST(ReportCommand, WritesTheTableAndThePlotAndJudgesTheLevels) {
    TempFolder folder;
    std::string table = (folder / "table.tsv").string(), plot = (folder / "plot.svg").string();
    ASSERT_EQ(run("levels report --from 1 --to 3 --seeds 1 --jobs 2 --table " + table + " --plot " + plot +
                  " 2>/dev/null"),
              0);
    std::string text = read(table);
    EXPECT_EQ(text.rfind("level\tcheck\twins\tgames", 0), 0u);
    // The leading line break ties the match to the start of a row: level 3, check ok, one win in
    // one game.
    EXPECT_NE(text.find("\n3\tok\t1\t1\t"), std::string::npos) << text;
    std::string svg = read(plot);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_EQ(std::count(svg.begin(), svg.end(), '\n') > 10, true);

    // A level the bot cannot win fails the proof.
    TempFolder assets;
    std::filesystem::create_directories(assets / "Levels");
    std::filesystem::copy(std::filesystem::path(HEXPOP_SOURCE_ASSETS) / "art", assets / "art",
                          std::filesystem::copy_options::recursive);
    std::string level = read(std::filesystem::path(HEXPOP_SOURCE_ASSETS) / "Levels" / "Level1.xml");
    // The cut stops just before the closing tag, which stays in place, so the result reads
    // <TotalBalls>1</TotalBalls>.
    level.replace(level.find("<TotalBalls>"), level.find("</TotalBalls>") - level.find("<TotalBalls>"),
                  "<TotalBalls>1");
    // The unnamed stream closes at the end of this statement, so the level is fully on disk before
    // the binary reads it.
    std::ofstream(assets / "Levels" / "Level1.xml") << level;
    EXPECT_EQ(run("levels report --from 1 --to 1 --seeds 1 --jobs 1 --assets " + assets.path().string() +
                  " >/dev/null 2>&1"),
              1);
}

TEST(WinRatePlot, NeighbourMeanTakesTheTenNearestLevels) {
    std::vector<double> values(30);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<double>(i);
    // Each value equals its index, so a mean shows which levels went into it. At index 2 only two
    // levels lie below, so eight are taken above: 55 - 2 = 53, and 53 / 10 = 5.3.
    struct Case {
        std::size_t index;
        double mean;
    } cases[] = {
        {15, 15.0},            // 10 … 20 without 15
        {0, 5.5},              // 1 … 10 at the start
        {29, 23.5},            // 19 … 28 at the end
        {2, (55.0 - 2) / 10},  // 0 … 10 without 2
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(app::NeighbourMean(values, c.index), c.mean) << c.index;
    // With fewer than ten neighbours the sum is divided by those there are: (1 + 1) / 2 = 1, the
    // level's own 0 left out.
    EXPECT_DOUBLE_EQ(app::NeighbourMean({1.0, 0.0, 1.0}, 1), 1.0);
}

}  // namespace
}  // namespace hexpop
