#include <gtest/gtest.h>

#include <filesystem>

#include "levels/LevelChecker.h"

namespace hexpop {
namespace {

// Every level file the game ships must pass the designers' checker.
TEST(ShippedLevels, EveryLevelFileIsSound) {
    std::filesystem::path folder = std::filesystem::path(HEXPOP_SOURCE_ASSETS) / "Levels";
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".xml") continue;
        ++checked;
        EXPECT_EQ(LevelChecker::CheckFile(entry.path()).problems, std::vector<std::string>{}) << entry.path();
    }
    EXPECT_GE(checked, 20);
}

}  // namespace
}  // namespace hexpop
