/*
 * Feeds level texts and files to the checker and compares its messages word for word. Small
 * helpers assemble the XML, so each case shows just the part that is wrong. Problems and warnings
 * are kept apart: a warning marks something the game copes with by itself. The later tests use
 * truncated, oversized, deeply nested, binary and very faulty input, where the checker must still
 * answer with a message.
 */
#include "levels/LevelChecker.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "levels/Fixtures.h"

namespace hexpop {
namespace {

using testing::fixture;
using testing::TempFolder;

// Binary mode keeps the bytes as they are on disk, without translated line ends.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string level(const std::string& head, const std::string& tiles) {
    return "<Level>" + head + "<Tiles>" + tiles + "</Tiles></Level>";
}

// A head with nothing to report, including the three scores whose absence would add a warning.
// Cases built on it therefore show the messages of their tiles alone.
const std::string kHead =
    "<Rows>6</Rows><Columns>11</Columns><TotalBalls>20</TotalBalls>"
    "<RatingScores><RatingScores>1</RatingScores><RatingScores>2</RatingScores>"
    "<RatingScores>3</RatingScores></RatingScores>";

// X holds the row and Y the column, the reverse of what the names suggest.
std::string tile(int id, int colour, int row, int column) {
    return "<Tile><ID>" + std::to_string(id) + "</ID><Color>" + std::to_string(colour) + "</Color><X>" +
           std::to_string(row) + "</X><Y>" + std::to_string(column) + "</Y></Tile>";
}

TEST(LevelChecker, ASoundLevelHasNoProblems) {
    EXPECT_EQ(LevelChecker::CheckFile(fixture("Levels/Level57.xml")).problems, std::vector<std::string>{});
    // The last cell of an even and of an odd row, the last row, and every kind's edges.
    std::string edges = tile(0, 0, 0, 10) + tile(45, 0, 1, 9) + tile(13, 6, 199, 0) + tile(21, 0, 2, 2);
    // Row 199 passes although the head says 6 rows: tiles are held to the fixed limit of 200 rows,
    // not to the level's own Rows.
    EXPECT_EQ(LevelChecker::CheckText(level(kHead, edges)).problems, std::vector<std::string>{});
}

TEST(LevelChecker, ReportsEveryBrokenInvariant) {
    struct Case {
        std::string text;
        std::vector<std::string> problems;
        std::vector<std::string> warnings = {};
    };
    const std::string scores2 =
        "<RatingScores><RatingScores>1</RatingScores><RatingScores>2</RatingScores></RatingScores>";
    // Cuts the scores out of kHead, from their opening tag to the end, for cases that need another
    // Rows, Columns or TotalBalls.
    const std::string scores3 = kHead.substr(kHead.find("<RatingScores>"));
    const Case cases[] = {
        {level(kHead, tile(13, 1, 1, 10)),
         {"tile 1: cell (1, 10) is outside the grid (row 1 has columns 0 to 9)"}},
        {level(kHead, tile(13, 1, 0, 11)),
         {"tile 1: cell (0, 11) is outside the grid (row 0 has columns 0 to 10)"}},
        {level(kHead, tile(13, 1, 0, -1)),
         {"tile 1: cell (0, -1) is outside the grid (row 0 has columns 0 to 10)"}},
        {level(kHead, tile(13, 1, 200, 0)), {"tile 1: cell (200, 0) is outside the grid (rows 0 to 199)"}},
        {level(kHead, tile(13, 1, 2, 3) + tile(2, 0, 0, 0) + tile(7, 0, 2, 3)),
         {"tile 3: cell (2, 3) is listed twice (also tile 1)"}},
        {level(kHead, tile(46, 0, 0, 0)), {"tile 1: unknown kind 46"}},
        {level(kHead, tile(-1, 0, 0, 0)), {"tile 1: negative kind -1 (the editors' mark for an empty cell)"}},
        {level(kHead, tile(35, 7, 0, 0)), {"tile 1: unknown colour 7 for colour kind 35"}},
        {level(kHead, tile(12, 0, 0, 0) + tile(20, 0, 0, 1)),
         {},
         {"tile 1: kind 12 is no board bubble; the tile is left out",
          "tile 2: kind 20 is no board bubble; the tile is left out"}},
        {level("<Rows>6</Rows><Columns>11</Columns>" + scores2, ""),
         {},
         {"RatingScores has 2 values; the game sets its own star thresholds"}},
        {level("<Rows>6</Rows><Columns>11</Columns>", ""),
         {},
         {"RatingScores is missing; the game sets its own star thresholds"}},
        {"<Pattern/>", {"root element is \"Pattern\", not \"Level\""}},
        {level(kHead, "<Tile><ID>13</ID><X>1.0</X><Y>x</Y></Tile>"),
         {"tile 1: X is not an integer: \"1.0\"", "tile 1: Y is not an integer: \"x\""}},
        {level(kHead, "<Tile><X>0</X><Y>0</Y></Tile>"), {"tile 1: ID is missing"}},
        {level("<Columns>11</Columns><TotalBalls>-2</TotalBalls>" + scores2, ""),
         {"Rows is missing", "TotalBalls -2 is out of range (0 to 9999)"},
         {"RatingScores has 2 values; the game sets its own star thresholds"}},
        {level("<Rows>201</Rows><Columns>13</Columns><TotalBalls>9999999999</TotalBalls>" + scores3,
               tile(13, 1, 0, 12)),
         {"TotalBalls is not an integer: \"9999999999\"", "Rows 201 is out of range (1 to 200)",
          "Columns 13 is out of range (2 to 12)"}},
        {level("<Rows>6</Rows><Columns>11</Columns><TotalBalls>10000</TotalBalls>" + scores3, ""),
         {"TotalBalls 10000 is out of range (0 to 9999)"}},
        {level("<Rows>0</Rows><Columns><n/></Columns>" + scores3, ""),
         {"Columns holds elements, not an integer", "Rows 0 is out of range (1 to 200)"}},
        {"<Level>\n  <Rows>3</Rows>\n  <Columns>11</Column>\n</Level>",
         {"malformed XML at line 3, column 16 (offset 40): Start-end tags mismatch"}},
        // A second element of a name is never read, by the checker or by the game.
        {level(kHead + "<Rows>300</Rows><Columns>11</Columns>", ""),
         {"Rows is given more than once", "Columns is given more than once"}},
        {"<Level>" + kHead + "<Tiles>" + tile(13, 1, 0, 0) + "</Tiles><Tiles>" + tile(13, 1, 0, 40) +
             "</Tiles></Level>",
         {"Tiles is given more than once"}},
        {level(kHead, "<Tile><ID>13</ID><X>0</X><Y>0</Y><Y>50</Y></Tile>"),
         {"tile 1: Y is given more than once"}},
    };
    for (const Case& c : cases) {
        LevelChecker::Report report = LevelChecker::CheckText(c.text);
        // Whole lists are compared, so an extra message or a changed order fails as well as a
        // missing one.
        EXPECT_EQ(report.problems, c.problems) << c.text;
        EXPECT_EQ(report.warnings, c.warnings) << c.text;
    }
}

TEST(LevelChecker, ReportsAFileItCannotRead) {
    TempFolder folder;
    EXPECT_EQ(LevelChecker::CheckFile(folder.path() / "Level1.xml").problems,
              std::vector<std::string>{"file not found"});
    EXPECT_EQ(LevelChecker::CheckFile(folder.path()).problems,
              std::vector<std::string>{"is a directory, not a level file"});
    // Tile 3 is reported as a repeat of tile 2 although tile 2 has an unknown kind: a faulty tile
    // still occupies its cell.
    EXPECT_EQ(LevelChecker::CheckFile(fixture("Broken.xml")).problems,
              (std::vector<std::string>{"tile 1: cell (1, 10) is outside the grid (row 1 has columns 0 to 9)",
                                        "tile 2: unknown kind 46",
                                        "tile 3: cell (0, 0) is listed twice (also tile 2)"}));
}

// Hostile input: each kind yields a message and nothing worse.

TEST(LevelCheckerHostile, TruncatedFile) {
    std::string text = readFile(fixture("Levels/Level57.xml"));
    // The cuts run from an empty text to one that lacks just its last three bytes.
    for (std::size_t cut :
         {std::size_t{0}, std::size_t{1}, text.size() / 3, text.size() / 2, text.size() - 3}) {
        // The view has no NUL at the cut, since the rest of the text follows it, so the checker
        // has to go by the length. A parse error ends the check, which is why one problem is
        // expected.
        auto problems = LevelChecker::CheckText(std::string_view(text).substr(0, cut)).problems;
        ASSERT_EQ(problems.size(), 1u) << cut;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix.
        EXPECT_EQ(problems[0].rfind("malformed XML at line ", 0), 0u) << problems[0];
    }
}

TEST(LevelCheckerHostile, HugeFileIsNotRead) {
    TempFolder folder;
    std::filesystem::path file = folder.write("Huge.xml", "<Level>");
    // One byte over the limit, the smallest size that must be refused.
    std::filesystem::resize_file(file, XMLLevel::MaxFileBytes + 1);  // sparse: costs no disk
    EXPECT_EQ(LevelChecker::CheckFile(file).problems,
              std::vector<std::string>{"16777217 bytes, larger than the limit of 16777216 bytes; not read"});
    // The second argument replaces the limit, so an ordinary level file is now too large.
    EXPECT_EQ(LevelChecker::CheckFile(fixture("Levels/Level57.xml"), 100).problems.size(), 1u);
}

TEST(LevelCheckerHostile, DeeplyNestedElements) {
    // At this depth a parser that called itself once per element would risk running out of stack.
    constexpr int depth = 200000;
    std::string text = "<Level><Rows>";
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    text += "</Rows><Columns>11</Columns></Level>";
    auto problems = LevelChecker::CheckText(text).problems;
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0], "Rows holds elements, not an integer");
    // The game's own parser has to survive the same text, and refuses it.
    EXPECT_FALSE(XMLLevel::Parse(text, "nested"));
}

TEST(LevelCheckerHostile, BinaryBytes) {
    // A fixed seed gives this generator the same bytes on each run and platform.
    std::mt19937 random(7);
    std::string withNul(4096, '\0');
    for (char& c : withNul)
        c = static_cast<char>(random());
    // The message names the first NUL, so the random bytes before offset 10 must hold none; the
    // fixed seed keeps that so.
    withNul[10] = '\0';
    EXPECT_EQ(LevelChecker::CheckText(withNul).problems,
              std::vector<std::string>{"not a text file: NUL byte at offset 10"});

    for (int round = 0; round < 20; ++round) {
        std::string noise(1024, 'x');
        // 1 + n % 255 lies between 1 and 255, which keeps NUL out. The noise then gets past the
        // check for text and reaches the XML parser.
        for (char& c : noise)
            c = static_cast<char>(1 + random() % 255);
        // Odd rounds begin with a valid root tag, so that the noise is met inside an element too.
        if (round % 2) noise = "<Level>" + noise;
        auto problems = LevelChecker::CheckText(noise).problems;
        EXPECT_FALSE(problems.empty());
    }
}

// The 500 tiles share one cell and an unknown kind: 500 kind problems and 499 repeats make 999.
// The first 100 are listed and one closing line counts the other 899.
TEST(LevelCheckerHostile, ManyBrokenTilesAreCapped) {
    std::string tiles;
    for (int i = 0; i < 500; ++i)
        tiles += tile(99, 0, 0, 0);
    auto problems = LevelChecker::CheckText(level(kHead, tiles)).problems;
    ASSERT_EQ(problems.size(), static_cast<std::size_t>(LevelChecker::MaxProblems) + 1);
    EXPECT_EQ(problems.back(), "and 899 more problems");
}

}  // namespace
}  // namespace hexpop
