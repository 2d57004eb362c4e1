#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "levels/LevelChecker.h"
#include "levels/XMLLevel.h"

namespace hexpop {
namespace {

// The generator's shipped patterns: sound files, numbered without gaps, holding every kind a level
// can hold, and each one hanging from its full first row so that it holds on to the pattern above.
TEST(ShippedPatterns, SoundGaplessAndCoveringEveryBoardKind) {
    std::filesystem::path folder = std::filesystem::path(HEXPOP_SOURCE_ASSETS) / "Patterns";
    std::set<int> kinds;
    int count = 0;
    for (int n = 1;; ++n) {
        std::filesystem::path path = folder / ("Pattern" + std::to_string(n) + ".xml");
        if (!std::filesystem::exists(path)) break;
        ++count;
        LevelChecker::Report report = LevelChecker::CheckFile(path);
        EXPECT_EQ(report.problems, std::vector<std::string>{}) << path;
        EXPECT_EQ(report.warnings, std::vector<std::string>{}) << path;
        std::optional<XMLLevel> pattern = XMLLevel::Load(path);
        ASSERT_TRUE(pattern) << path;
        int firstRow = 0;
        for (const XMLTile& tile : pattern->Tiles) {
            kinds.insert(tile.ID);
            if (tile.X == 0) ++firstRow;
        }
        EXPECT_EQ(firstRow, pattern->Columns) << path;
    }
    EXPECT_GE(count, 40);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.path().extension() == ".xml";
    EXPECT_EQ(files, count) << "pattern numbers have a gap";
    const std::set<int> bullets = {12, 14, 15, 16, 17, 18, 19, 20, 23};
    for (int kind = 0; kind < LevelChecker::KindCount; ++kind) {
        if (bullets.count(kind)) continue;
        EXPECT_TRUE(kinds.count(kind)) << "no pattern holds kind " << kind;
    }
}

}  // namespace
}  // namespace hexpop
