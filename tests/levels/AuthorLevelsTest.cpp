#include <gtest/gtest.h>

#include "levels/AuthoringPaths.h"
#include "levels/LevelCatalogue.h"
#include "platform/Resources.h"
#include "platform/TempFolder.h"

namespace hexpop {
namespace {

// A level the editors saved in the data folder is what the game plays under that number; without
// one, or without a data folder, the shipped level plays.
TEST(AuthorLevels, TheDataFoldersLevelIsPlayedBeforeTheShippedOne) {
    testing::TempFolder data;
    std::filesystem::path previousRoot = Resources::shared().root();
    Resources::shared().setRoot(HEXPOP_SOURCE_ASSETS);
    XMLLevel own;
    own.Rows = 3;
    own.Columns = 11;
    own.TotalBalls = 7;
    own.RatingScores = std::vector<int>{1, 2, 3};
    own.Tiles = {{13, 1, 0, 0}, {13, 1, 0, 1}, {13, 1, 0, 2}};
    std::filesystem::create_directories(AuthoringPaths::LevelsFolder(data.path()));
    ASSERT_TRUE(own.Save(AuthoringPaths::LevelFile(data.path(), 2)));

    AuthoringPaths::SetDataFolder(data.path());
    LevelForPlay played = LevelCatalogue::LoadForPlay(2);
    ASSERT_TRUE(played.level);
    EXPECT_EQ(*played.level, own);
    LevelForPlay other = LevelCatalogue::LoadForPlay(3);
    ASSERT_TRUE(other.level);
    EXPECT_NE(other.level->Rows, 3);

    AuthoringPaths::SetDataFolder({});
    ASSERT_TRUE(LevelCatalogue::LoadForPlay(2).level);
    EXPECT_NE(*LevelCatalogue::LoadForPlay(2).level, own);
    Resources::shared().setRoot(previousRoot);
}

}  // namespace
}  // namespace hexpop
