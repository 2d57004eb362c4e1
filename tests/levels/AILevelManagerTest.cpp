/*
 * Checks how past games change the number of shots a level gives: wins with shots to spare lower
 * it, losses with bubbles left raise it, and the win rate of a ten-level window can scale the
 * result. The manager keeps its figures in static fields and copies them to a key-value store.
 * Most tests put figures straight into those fields and then ask for the shots, while the last one
 * records finished games and reads them back.
 */
#include "levels/AILevelManager.h"

#include <gtest/gtest.h>

#include "progress/FakeKeyValueStore.h"

namespace hexpop {
namespace {

using M = AILevelManager;

class AILevelManagerTest : public ::testing::Test {
protected:
    // The fields are static and survive from test to test, so they are cleared on both sides; the
    // store is new for each test.
    AILevelManagerTest() { M::Reset(); }
    ~AILevelManagerTest() override { M::Reset(); }

    /// Waste figures, in hundredths, as if every game so far had them: the last game and the history agree.
    void history(int shotsUnused, int bubblesLeft, bool lastWon, int streak) {
        // With 100 as each total, an argument of 50 means a share of 0.5. Giving the last game and
        // the history the same share makes their weighting irrelevant to the result.
        M::countTotalShootBallAllLevel = M::countShootBallLastLevel = 100;
        M::countTotalShootBallAllLevelUnused = M::countShootBallLastLevelUnused = shotsUnused;
        M::countTotalHangBallAllLevel = M::countHangBallLastLevel = 100;
        M::countTotalHangBallAllLevelUnused = M::countHangBallLastLevelUnused = bubblesLeft;
        M::isLastLevelWin = lastWon ? 1 : 0;
        M::countLastLevelWinFail = streak;
    }

    testing::FakeKeyValueStore store;
};

TEST_F(AILevelManagerTest, TheFirstGameAndAWinWithEveryShotUsedChangeNothing) {
    EXPECT_EQ(M::checkBalancingLevel(store, 1, 30, 0), 30);  // A = B = 1 but no win yet; H = 0
    history(0, 0, true, 1);
    EXPECT_EQ(M::checkBalancingLevel(store, 9, 30, 0), 30);
}

// The unused share is taken off: 50 of 100 leaves 0.5 × 30 = 15 shots. A share of 0.75 would leave
// 10 of 40, so the floor of 40 / 3 gives 13. A share of 0.09 is too small to count and leaves 40.
TEST_F(AILevelManagerTest, ShotsToSpareGiveFewerShotsButNeverUnderAThird) {
    struct Case {
        int unused;
        int shots;
        int expected;
    };
    for (Case c : {Case{50, 30, 15}, Case{75, 40, 13}, Case{25, 40, 30}, Case{9, 40, 40}}) {
        history(c.unused, 0, true, 1);
        EXPECT_EQ(M::checkBalancingLevel(store, 9, c.shots, 0), c.expected) << c.unused << " of " << c.shots;
    }
    history(50, 0, false, -1);  // the same waste after a loss counts for nothing
    EXPECT_EQ(M::checkBalancingLevel(store, 9, 30, 0), 30);
}

// Half the bubbles left adds half the shots, 15 on top of 30. The streak multiplies that addition
// and not the total: by 2 at three losses (60) and by 4 from four on (90).
TEST_F(AILevelManagerTest, BubblesLeftGiveMoreShotsAndALosingStreakMultipliesThem) {
    struct Case {
        int streak;
        int expected;
    };
    for (Case c : {Case{-1, 45}, Case{-2, 45}, Case{-3, 60}, Case{-4, 90}, Case{-7, 90}}) {
        history(0, 50, false, c.streak);
        EXPECT_EQ(M::checkBalancingLevel(store, 9, 30, 0), c.expected) << "streak " << c.streak;
    }
}

TEST_F(AILevelManagerTest, TheWindowRateScalesOnlyWhenTheTargetIsMoreThanSevenPercentAway) {
    history(50, 0, true, 1);
    store.SetFloat("countTotalLast10LevelsWinRate1", 0.9f);  // level 10's target 230/260 is within 7 %
    EXPECT_EQ(M::checkBalancingLevel(store, 10, 30, 0), 15);
    store.SetFloat("countTotalLast10LevelsWinRate1", 0.5f);  // level 12's target 236/272 is far above
    // The history weighs 12 and the last game 1; as both shares are 0.5, W is 0.5 too.
    const float W = (0.5f * 12 + 0.5f) / 13;
    const float R = (236.0f / 272.0f) / 0.5f;
    EXPECT_GT(R, 1.7f);
    // R is about 1.735, so 15 shots become 26.03, and the cast cuts that to 26.
    EXPECT_EQ(M::checkBalancingLevel(store, 12, 30, 0), static_cast<int>(R * ((1 - W) * 30)));
    EXPECT_FLOAT_EQ(M::countTotalLast10LevelsWinRate, 0.5f);
}

// The last four arguments are the level's bubbles, those left, its shots and those unused, as the
// totals below show: 6 × 50 = 300 bubbles, 20 + 10 + 10 + 25 = 65 left, 12 + 12 = 24 shots unused.
TEST_F(AILevelManagerTest, RecordingKeepsTheStreakTotalsAndClosesEachWindowOnce) {
    M::setParamLevelFinished(store, 9, false, true, 50, 20, 30, 0);
    M::setParamLevelFinished(store, 9, false, true, 50, 10, 30, 0);
    M::setParamLevelFinished(store, 9, false, true, 50, 10, 30, 0);
    EXPECT_EQ(M::countLastLevelWinFail, -3);
    M::setParamLevelFinished(store, 10, true, true, 50, 0, 30, 12);
    EXPECT_EQ(M::countLastLevelWinFail, -2) << "a win only shortens a losing streak";
    // One win in four games gives 0.25. The default of -2 is no possible rate, so a missing key
    // would show.
    EXPECT_FLOAT_EQ(store.GetFloat("countTotalLast10LevelsWinRate1", -2), 0.25f);
    EXPECT_EQ(store.GetInt("isFirstTimeLevel"), 10);
    EXPECT_EQ(M::countTotalCurrent10LevelsWin, 0);
    // The window for level 10 is already closed, so this win counts towards the next one and
    // leaves the stored rate alone.
    M::setParamLevelFinished(store, 10, true, true, 50, 0, 30, 12);
    EXPECT_FLOAT_EQ(store.GetFloat("countTotalLast10LevelsWinRate1", -2), 0.25f) << "closed once";
    EXPECT_EQ(M::countTotalCurrent10LevelsWin, 1);
    M::setParamLevelFinished(store, 11, false, true, 50, 25, 30, 0);
    // The second win brought the streak from -2 to -1, and this loss takes it back to -2.
    EXPECT_EQ(M::countLastLevelWinFail, -2);

    EXPECT_EQ(store.GetInt("countTotalPlay"), 6);
    EXPECT_EQ(store.GetInt("countTotalWin"), 2);
    EXPECT_EQ(store.GetInt("countLastLevelPlayingFail"), 4);
    EXPECT_EQ(store.GetInt("countTotalHangBallAllLevel"), 300);
    EXPECT_EQ(store.GetInt("countTotalHangBallAllLevelUnused"), 65);
    EXPECT_EQ(store.GetInt("countTotalShootBallAllLevelUnused"), 24);
    EXPECT_EQ(store.GetInt("countShootBallLastLevel"), 30);

    M::countLastLevelWinFail = 3;
    M::setParamLevelFinished(store, 11, false, true, 50, 25, 30, 0);
    EXPECT_EQ(M::countLastLevelWinFail, -1) << "a loss after a winning streak starts from zero";

    // Clears the fields, so the values checked below can come from nowhere but the store.
    M::Reset();
    M::getParamLevelInit(store, 15);
    EXPECT_EQ(M::countTotalPlay, 7);
    EXPECT_EQ(M::countLastLevelWinFail, -1);
    EXPECT_FLOAT_EQ(M::countTotalLast10LevelsWinRate, 0.25f);
}

}  // namespace
}  // namespace hexpop
