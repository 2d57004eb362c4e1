#include "progress/PlayerSettings.h"

#include <gtest/gtest.h>

#include "platform/TempFolder.h"

namespace hexpop {
namespace {

TEST(PlayerSettings, SurviveARunAndStartAsDefaultsWithoutAFile) {
    testing::TempFolder folder;
    PlayerSettings first;
    first.load(folder / "settings.txt");
    EXPECT_FALSE(first.fullscreen);
    EXPECT_FALSE(first.colorBlind);
    first.fullscreen = true;
    first.colorBlind = true;
    ASSERT_TRUE(first.save());

    PlayerSettings next;
    next.load(folder / "settings.txt");
    EXPECT_TRUE(next.fullscreen);
    EXPECT_TRUE(next.colorBlind);
}

TEST(PlayerSettings, AnUnwritableFolderIsReportedNotFatal) {
    PlayerSettings settings;
    settings.load("/nonexistent-folder/settings.txt");
    settings.colorBlind = true;
    EXPECT_FALSE(settings.save());
}

}  // namespace
}  // namespace hexpop
