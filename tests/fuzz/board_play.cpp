// Fuzzes board set-up and a few seconds of bot play. The bytes describe a level compactly (size,
// balls, then four bytes per tile: kind, colour, row, column), so that most inputs are levels the
// checker accepts; each accepted one is written to a file and played headless by a bot, as
// `hexpop sim --level-file` would. The property: nothing the checker accepts crashes, corrupts
// memory or trips the undefined-behaviour checks while it is set up and played.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "app/AppContext.h"
#include "app/HeadlessGame.h"
#include "levels/LevelForPlay.h"
#include "levels/XMLLevel.h"
#include "platform/Log.h"

namespace {

using namespace hexpop;

constexpr double kPlaySeconds = 12;

struct Bytes {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint8_t next() { return at < size ? data[at++] : 0; }
    bool more() const { return at < size; }
};

XMLLevel levelFrom(Bytes& in) {
    XMLLevel level;
    const std::uint8_t rows = in.next();
    level.Rows = rows >= 250 ? 200 : 1 + rows % 24;
    level.Columns = 2 + in.next() % 11;
    level.TotalBalls = in.next() % 60;
    if (in.next() % 4 != 0) level.RatingScores = std::vector<int>{1, 2, 3};
    std::set<std::pair<int, int>> taken;
    while (in.more() && level.Tiles.size() < 600) {
        XMLTile tile;
        tile.ID = in.next() % 46;
        tile.Color = in.next() % 7;
        tile.X = in.next() % level.Rows;
        tile.Y = in.next() % (level.Columns - (tile.X & 1));
        if (taken.insert({tile.X, tile.Y}).second) level.Tiles.push_back(tile);
    }
    return level;
}

app::AppContext& context() {
    static std::unique_ptr<app::AppContext> app = [] {
        std::string error;
        auto made = app::AppContext::create({"", HEXPOP_SOURCE_ASSETS}, app::AudioMode::Silent, false, error);
        if (!made) {
            std::fprintf(stderr, "no game context: %s\n", error.c_str());
            std::abort();
        }
        return made;
    }();
    return *app;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    log::setSink([](log::Level, std::string_view) {});
    context();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    Bytes in{data, size};
    const std::uint8_t play = in.next();
    XMLLevel level = levelFrom(in);
    if (!LevelForPlay::FromLevel(level).level) return 0;

    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("hexpop-fuzz-" + std::to_string(::getpid()) + ".xml");
    if (!level.Save(file)) std::abort();
    app::HeadlessGameOptions options;
    options.levelFile = file.string();
    options.bot = play & 1 ? "greedy" : "random";
    options.acceptContinue = (play & 2) != 0;
    options.seed = play >> 2;
    options.maxSeconds = kPlaySeconds;
    app::HeadlessGame game(context(), options);
    std::string error;
    if (!game.start(error)) {
        std::fprintf(stderr, "an accepted level was refused at its start: %s\n", error.c_str());
        std::abort();
    }
    game.run();
    return 0;
}
