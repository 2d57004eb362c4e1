/*
 * Plays finished levels into a DataController over the fake store, then checks the level reached,
 * the stars and the best scores. Stored values are read through durableInt, so each of those
 * checks also fails if recording forgets to flush.
 */
#include "progress/LevelRecord.h"

#include <gtest/gtest.h>

#include "progress/FakeKeyValueStore.h"

namespace hexpop {
namespace {

using testing::FakeKeyValueStore;

struct Progress : ::testing::Test {
    FakeKeyValueStore store;
    // Declared after store because it is built from the store's address and must go first on
    // destruction.
    DataController data{&store};

    void SetUp() override { data.Start(); }

    void finish(int level, bool won, int score, int stars) {
        // Reads the best score just before recording, so here the stored best and the best at the
        // game's start are the same number.
        RecordFinishedLevel(data, {level, won, score, stars, ReadBestScore(store, level)});
    }
};

TEST_F(Progress, AWinRaisesCurrentLevelOnlyPastTheHighestWon) {
    data.Player.CurrentLevel = 10;
    finish(3, true, 500, 2);
    EXPECT_EQ(data.Player.CurrentLevel, 10);
    EXPECT_EQ(store.durableInt("currentlevel"), 10);
    // Winning level 3 would lead to 4, below 10, so nothing moved; winning level 10 leads to 11.
    finish(10, true, 500, 2);
    EXPECT_EQ(data.Player.CurrentLevel, 11);
    EXPECT_EQ(store.durableInt("currentlevel"), 11);
    EXPECT_EQ(store.durableInt("levelpass"), 11);
}

TEST_F(Progress, LevelPassNeverDecreases) {
    store.SetInt("levelpass", 20);
    finish(1, true, 100, 1);
    EXPECT_EQ(data.Player.CurrentLevel, 2);
    EXPECT_EQ(store.durableInt("levelpass"), 20);
}

TEST_F(Progress, StarsAndScoresKeepTheBestAndAFinalLossCountsAsZero) {
    EXPECT_EQ(ReadBestRating(store, 4), -1);
    // Neither the 2 stars nor the 900 points of a lost game are kept.
    finish(4, false, 900, 2);
    EXPECT_EQ(store.durableInt("ratelevel4"), 0);
    EXPECT_EQ(store.durableInt("scorelevel4"), std::nullopt);
    EXPECT_EQ(data.Player.CurrentLevel, 1);

    finish(4, true, 3000, 3);
    EXPECT_EQ(store.durableInt("ratelevel4"), 3);
    EXPECT_EQ(store.durableInt("scorelevel4"), 3000);

    finish(4, true, 1000, 1);
    EXPECT_EQ(store.durableInt("ratelevel4"), 3);
    EXPECT_EQ(store.durableInt("scorelevel4"), 3000);
}

TEST_F(Progress, ScoreBeatsTheBestReadAtTheStartOfTheGame) {
    store.SetInt("scorelevel2", 100);
    RecordFinishedLevel(data, {2, true, 80, 1, 50});  // the start-of-game best decides, not the stored one
    EXPECT_EQ(store.durableInt("scorelevel2"), 80);
}

TEST_F(Progress, LevelsPastTheLastFileKeepTheirOwnNumberInKeys) {
    finish(1234, true, 4200, 2);
    EXPECT_EQ(store.durableInt("scorelevel1234"), 4200);
    EXPECT_EQ(store.durableInt("ratelevel1234"), 2);
    EXPECT_EQ(store.durableInt("currentlevel"), 1235);
}

}  // namespace
}  // namespace hexpop
