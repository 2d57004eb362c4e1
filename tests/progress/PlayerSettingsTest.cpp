/*
 * Checks that player settings pass through a key-value store: load reads them and ties the object
 * to the store, and save writes them back there. Settings from an older text file are taken over
 * during load, after which the store's values win.
 */
#include "progress/PlayerSettings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/MemoryStore.h"
#include "platform/SqliteStore.h"
#include "platform/TempFolder.h"

namespace hexpop {
namespace {

TEST(PlayerSettings, LiveInTheStoreAndSurviveARun) {
    testing::TempFolder folder;
    {
        // The inner scope destroys the settings and closes the first store, so the second open
        // reads what reached the disk.
        auto store = SqliteStore::open(folder / "store.db");
        PlayerSettings first;
        first.load(*store);
        EXPECT_FALSE(first.fullscreen);
        EXPECT_FALSE(first.colorBlind);
        EXPECT_TRUE(first.window.empty());
        first.fullscreen = true;
        first.colorBlind = true;
        // The negative x checks that a window place left of the origin keeps its sign.
        first.window = {-300, 40, 500, 880};
        ASSERT_TRUE(first.save());
    }
    auto store = SqliteStore::open(folder / "store.db");
    PlayerSettings next;
    next.load(*store);
    EXPECT_TRUE(next.fullscreen);
    EXPECT_TRUE(next.colorBlind);
    EXPECT_EQ(next.window, (WindowPlace{-300, 40, 500, 880}));
    EXPECT_EQ(store->GetInt("fullscreen"), 1);
    EXPECT_EQ(store->GetInt("colorblind"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder / "settings.txt"));
}

TEST(PlayerSettings, AnOldSettingsFileIsMovedIntoTheStoreOnce) {
    testing::TempFolder folder;
    const auto file = folder / "settings.txt";
    // The temporary stream closes at the end of the statement, so the file is complete before load
    // reads it.
    std::ofstream(file) << "fullscreen=1\ncolorblind=1\n";
    MemoryStore store;
    PlayerSettings migrated;
    migrated.load(store, file);
    EXPECT_TRUE(migrated.fullscreen);
    EXPECT_TRUE(migrated.colorBlind);
    EXPECT_EQ(store.GetInt("fullscreen"), 1);
    // The moved values are already flushed when the old file is gone, so they are not left only in
    // pending writes.
    EXPECT_EQ(store.unflushedWrites(), 0);
    EXPECT_FALSE(std::filesystem::exists(file));

    // A stale file that reappears does not override what the store holds.
    std::ofstream(file) << "fullscreen=0\ncolorblind=0\n";
    PlayerSettings again;
    again.load(store, file);
    EXPECT_TRUE(again.fullscreen);
    EXPECT_TRUE(again.colorBlind);
}

TEST(PlayerSettings, WithoutAStoreNothingIsSaved) {
    PlayerSettings settings;
    settings.colorBlind = true;
    EXPECT_FALSE(settings.save());
}

}  // namespace
}  // namespace hexpop
