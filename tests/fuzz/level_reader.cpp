// Fuzzes the level reader and the checker with any bytes. The property: the loader hands out a
// record exactly when the reading is clean; a document the checker accepts lies inside every limit
// the board relies on; and writing an accepted record and reading it back gives the same record,
// which the checker accepts again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>

#include "levels/LevelChecker.h"
#include "levels/LevelReading.h"
#include "levels/XMLLevel.h"
#include "platform/Log.h"

namespace {

using namespace hexpop;

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

void checkLimits(const XMLLevel& level) {
    require(level.Rows >= 1 && level.Rows <= LevelChecker::RowLimit, "rows inside the limits");
    require(level.Columns >= LevelChecker::MinColumns && level.Columns <= LevelChecker::MaxColumns,
            "columns inside the limits");
    require(level.TotalBalls >= 0 && level.TotalBalls <= LevelChecker::MaxBalls, "balls inside the limits");
    std::set<std::pair<int, int>> cells;
    for (const XMLTile& tile : level.Tiles) {
        require(tile.ID >= 0 && tile.ID < LevelChecker::KindCount, "a known kind");
        require(tile.X >= 0 && tile.X < LevelChecker::RowLimit, "a row of the grid");
        require(tile.Y >= 0 && tile.Y < level.Columns - (tile.X & 1), "a column of the row");
        require(cells.insert({tile.X, tile.Y}).second, "every cell once");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    log::setSink([](log::Level, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelReading reading = ReadLevelText(text);
    const LevelChecker::Report report = LevelChecker::Check(reading);
    const std::optional<XMLLevel> loaded = XMLLevel::Parse(text, "fuzz");

    require(loaded.has_value() == reading.clean(), "the loader takes exactly the clean readings");
    if (loaded) require(*loaded == reading.level, "the loader builds what the checker read");
    if (!report.playable()) return 0;
    require(loaded.has_value(), "an accepted document loads");
    checkLimits(*loaded);

    const std::string written = loaded->ToXml();
    const std::optional<XMLLevel> again = XMLLevel::Parse(written, "round trip");
    require(again.has_value(), "a written level reads back");
    // A document without thresholds is written without them too, so the round trip is exact.
    require(*again == *loaded, "the round trip is exact");
    require(LevelChecker::CheckText(written).playable(), "the written level is accepted again");
    return 0;
}
