// Any valid level file plays to an end: random boards with every kind of bubble, played by the random
// bot, must finish by a win or a loss (never stall until the time limit) and never crash.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "app/AppContext.h"
#include "app/HeadlessGame.h"
#include "levels/XMLLevel.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"

namespace hexpop {
namespace {

XMLLevel randomLevel(std::mt19937& rng) {
    XMLLevel level;
    level.Columns = std::uniform_int_distribution<int>(0, 1)(rng) ? 11 : 12;
    level.Rows = std::uniform_int_distribution<int>(3, 16)(rng);
    level.TotalBalls = std::uniform_int_distribution<int>(5, 40)(rng);
    level.RatingScores = std::vector<int>{1, 2, 3};
    std::uniform_int_distribution<int> kind(0, 45), color(1, 6), chance(0, 99);
    for (int row = 0; row < level.Rows; ++row)
        for (int column = 0; column < level.Columns - (row % 2); ++column) {
            if (chance(rng) < 30) continue;
            // Mostly colour bubbles, as real levels are, with every other kind sprinkled in.
            int id = chance(rng) < 70 ? 13 : kind(rng);
            if (id == 12 || id == 20) id = 13;
            level.Tiles.push_back({id, color(rng), row, column});
        }
    return level;
}

TEST(Soak, RandomBoardsOfEveryKindPlayToAnEnd) {
    log::setMinimumLevel(log::Level::Error);
    std::string error;
    auto app = app::AppContext::create({}, app::AudioMode::Silent, false, error);
    ASSERT_TRUE(app) << error;
    testing::TempFolder folder;
    std::mt19937 rng(20261223);
    for (int i = 0; i < 6; ++i) {
        auto path = folder / ("Level" + std::to_string(i) + ".xml");
        ASSERT_TRUE(randomLevel(rng).Save(path));
        app::HeadlessGameOptions options;
        options.levelFile = path.string();
        options.bot = "random";
        options.seed = static_cast<unsigned>(i + 1);
        options.acceptContinue = i % 2 == 0;
        options.maxSeconds = 1200;
        app::HeadlessGame game(*app, options);
        ASSERT_TRUE(game.start(error)) << error;
        app::SimResult result = game.run();
        EXPECT_NE(result.result, "timeout") << "board " << i << " stalled: " << result.toJson();
    }
    log::setMinimumLevel(log::Level::Info);
}

}  // namespace
}  // namespace hexpop
