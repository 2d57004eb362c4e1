// A level holding every kind of bubble plays to an end: each bot on a few seeds finishes it by a win
// or a loss, never stalling until the time limit. Run under the sanitizers, it also shows that no
// rule of any kind reads freed or pooled entities along the way.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/AppContext.h"
#include "app/HeadlessGame.h"
#include "board/BubbleType.h"
#include "levels/XMLLevel.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"

namespace hexpop {
namespace {

int Id(BubbleType t) {
    return static_cast<int>(t);
}

/// Ten rows of colour bubbles with one of every other kind set into rows 2 to 5, and the two
/// multi-cell creatures in their three-cell form below them.
XMLLevel EveryKindLevel() {
    XMLLevel level;
    level.Columns = 11;
    level.Rows = 10;
    level.TotalBalls = 40;
    level.RatingScores = std::vector<int>{1000, 2000, 3000};
    std::vector<XMLTile> tiles;
    for (int row = 0; row < level.Rows; ++row)
        for (int column = 0; column < level.Columns - row % 2; ++column)
            tiles.push_back({Id(BubbleType::Color), 1 + (row + column) % 6, row, column});
    auto put = [&](int row, int column, BubbleType kind, int color = 0) {
        for (XMLTile& t : tiles)
            if (t.X == row && t.Y == column) t = {Id(kind), color, row, column};
    };
    // Jelly creature: itself at (8, 2), its right neighbour and the cell above; the plastic likewise.
    put(8, 2, BubbleType::JellyDino);
    put(8, 3, BubbleType::JellyDinoSupport);
    put(7, 2, BubbleType::JellyDinoSupport);
    put(8, 6, BubbleType::Plastic);
    put(8, 7, BubbleType::PlasticSupport);
    put(7, 6, BubbleType::PlasticSupport);
    const std::set<BubbleType> placed = {
        BubbleType::Color,   BubbleType::JellyDino,      BubbleType::JellyDinoSupport,
        BubbleType::Plastic, BubbleType::PlasticSupport, BubbleType::BulletStart,
        BubbleType::Magic};
    int cell = 0;
    for (int value = 0; value < kBubbleTypeCount; ++value) {
        const auto kind = static_cast<BubbleType>(value);
        if (placed.count(kind)) continue;
        // Rows 2 to 5 cell by cell (11, 10, 11 and 10 of them), clear of the creatures' rows.
        int row = 2, column = cell;
        while (column >= level.Columns - row % 2) {
            column -= level.Columns - row % 2;
            ++row;
        }
        put(row, column, kind, 1 + cell % 6);
        ++cell;
    }
    level.Tiles = tiles;
    return level;
}

TEST(EveryKindLevel, PlaysToAnEndWithEitherBot) {
    log::setMinimumLevel(log::Level::Error);
    std::string error;
    auto app = app::AppContext::create({}, app::AudioMode::Silent, false, error);
    ASSERT_TRUE(app) << error;
    testing::TempFolder folder;
    const auto path = folder / "EveryKind.xml";
    const XMLLevel level = EveryKindLevel();
    std::set<int> kinds;
    for (const XMLTile& t : level.Tiles)
        kinds.insert(t.ID);
    ASSERT_EQ(kinds.size(), static_cast<std::size_t>(kBubbleTypeCount - 2));
    ASSERT_TRUE(level.Save(path));

    for (const char* bot : {"greedy", "random"})
        for (std::uint64_t seed : {1u, 2u}) {
            SCOPED_TRACE(std::string(bot) + " seed " + std::to_string(seed));
            app::HeadlessGameOptions options;
            options.levelFile = path.string();
            options.bot = bot;
            options.seed = seed;
            options.maxSeconds = 1200;
            app::HeadlessGame game(*app, options);
            ASSERT_TRUE(game.start(error)) << error;
            const app::SimResult result = game.run();
            EXPECT_TRUE(result.result == "win" || result.result == "lose") << result.toJson();
            EXPECT_GT(result.shots, 0);
        }
    log::setMinimumLevel(log::Level::Info);
}

}  // namespace
}  // namespace hexpop
