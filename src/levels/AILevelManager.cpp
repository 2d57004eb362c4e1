/*
 * Keeps win, shot and hanging-bubble statistics in static fields and turns them into a level's
 * shot count. getParamLevelInit fills the fields from the store, checkBalancingLevel weighs them
 * to scale the shots, and setParamLevelFinished updates them and writes the integers back. One
 * table ties each integer to its key, so loading, saving and resetting cover the same set; the win
 * rate is a float stored apart, one value per ten-level window.
 */
#include "levels/AILevelManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/KeyValueStore.h"
#include "progress/PersistedKeys.h"

namespace hexpop {
namespace {

namespace K = PersistedKeys;
using M = AILevelManager;

/// The nineteen integer statistics with the keys they are kept under.
const std::array<std::pair<const char*, std::int32_t*>, 19>& Fields() {
    // An integer statistic missing from this table would be neither loaded, saved nor reset.
    static const std::array<std::pair<const char*, std::int32_t*>, 19> fields = {{
        {K::CountTotalPlay, &M::countTotalPlay},
        {K::CountTotalWin, &M::countTotalWin},
        {K::CountTotalFail, &M::countTotalFail},
        {K::CountLevelPlayingWin, &M::countLevelPlayingWin},
        {K::CountLevelPlayingFail, &M::countLevelPlayingFail},
        {K::CountLastLevelPlayingWin, &M::countLastLevelPlayingWin},
        {K::CountLastLevelPlayingFail, &M::countLastLevelPlayingFail},
        {K::CountLastLevelWinFail, &M::countLastLevelWinFail},
        {K::IsLastLevelWin, &M::isLastLevelWin},
        {K::CountShootBallLastLevel, &M::countShootBallLastLevel},
        {K::CountShootBallLastLevelUnused, &M::countShootBallLastLevelUnused},
        {K::CountTotalShootBallAllLevel, &M::countTotalShootBallAllLevel},
        {K::CountTotalShootBallAllLevelUnused, &M::countTotalShootBallAllLevelUnused},
        {K::CountHangBallLastLevel, &M::countHangBallLastLevel},
        {K::CountHangBallLastLevelUnused, &M::countHangBallLastLevelUnused},
        {K::CountTotalHangBallAllLevel, &M::countTotalHangBallAllLevel},
        {K::CountTotalHangBallAllLevelUnused, &M::countTotalHangBallAllLevelUnused},
        {K::CountTotalCurrent10LevelsWin, &M::countTotalCurrent10LevelsWin},
        {K::CountTotalCurrent10LevelsFail, &M::countTotalCurrent10LevelsFail},
    }};
    return fields;
}

/// `n / d` in single precision, or `whenZero` when there is nothing to divide by.
float Ratio(std::int32_t n, std::int32_t d, float whenZero) {
    return d == 0 ? whenZero : static_cast<float>(n) / static_cast<float>(d);
}

}  // namespace

void AILevelManager::getParamLevelInit(KeyValueStore& store, int level) {
    for (const auto& [key, field] : Fields())
        *field = store.GetInt(key, 0);
    // -2 marks a window with no stored rate. Integer division makes levels 20 to 29 read window 2,
    // which is written at level 20.
    countTotalLast10LevelsWinRate = store.GetFloat(K::WinRateWindow(level / 10), -2.0f);
}

int AILevelManager::checkBalancingLevel(KeyValueStore& store, int level, int totalShootBallInLevel,
                                        int /*totalHangBallInLevel*/) {
    const int L = level;
    const int S = totalShootBallInLevel;
    // The target win rate is 1 at level 0 and about 0.81 at level 20; from level 78 on the floor
    // of 0.65 holds.
    float T = static_cast<float>(3 * L + 200) / static_cast<float>(6 * L + 200);
    if (static_cast<double>(T) < 0.65) T = 0.65f;

    // Without recorded shots the unused share counts as 1, without recorded hanging bubbles as 0,
    // and nothing is divided by zero.
    const float A = Ratio(countTotalShootBallAllLevelUnused, countTotalShootBallAllLevel, 1.0f);
    const float B = Ratio(countShootBallLastLevelUnused, countShootBallLastLevel, 1.0f);
    const float C = Ratio(countTotalHangBallAllLevelUnused, countTotalHangBallAllLevel, 0.0f);
    const float D = Ratio(countHangBallLastLevelUnused, countHangBallLastLevel, 0.0f);

    const float G = store.GetFloat(K::WinRateWindow(L / 10), -2.0f);
    countTotalLast10LevelsWinRate = G;
    float R = 1.0f;
    // Only a target more than 7% away from the measured rate corrects the count: target 0.65
    // against a rate of 0.5 gives 1.3, against 0.9 about 0.72. A missing rate (-2) or a rate of 0
    // leaves the factor at 1.
    if (G > 0 && (T < G - G * 0.07f || T > G * 0.07f + G)) R = T / G;

    // The all-time share weighs L times as much as the last game's, so at level 9 the last game
    // makes up a tenth.
    const float W = (A * static_cast<float>(L) + B) / static_cast<float>(L + 1);
    const float H = static_cast<float>((C * static_cast<float>(L) + D) / (L + 1.0));
    const float streak = countLastLevelWinFail <= -4 ? 4.0f : countLastLevelWinFail == -3 ? 2.0f : 1.0f;

    const bool wastedShots = static_cast<double>(W) > 0.1 && isLastLevelWin == 1;
    const bool leftBubbles = static_cast<double>(H) > 0.1 && isLastLevelWin == 0;
    if (!wastedShots && !leftBubbles) return S;
    // With S = 30 and R = 1, a win with W = 0.25 and H = 0 gives 22.5, cut to 22; a loss with W =
    // 0, H = 0.25 and three losses in a row gives 45. The result never drops below a third of S,
    // here 10.
    const float V = R * ((1.0f - W + H * streak) * static_cast<float>(S));
    return std::max(static_cast<int>(V), S / 3);
}

void AILevelManager::setParamLevelFinished(KeyValueStore& store, int level, bool isWin, bool isLastLevel,
                                           int totalHangBallInLevel, int totalHangBallInLevelUnused,
                                           int totalShootBallInLevel, int totalShootBallInLevelUnused) {
    if (isWin) {
        isLastLevelWin = 1;
        ++countTotalCurrent10LevelsWin;
        ++countLastLevelWinFail;  // a losing streak only shortens: -3 becomes -2
        ++countTotalWin;
        ++(isLastLevel ? countLastLevelPlayingWin : countLevelPlayingWin);
    } else {
        isLastLevelWin = 0;
        // A loss ends a winning streak at once: 4 becomes 0 here and -1 below.
        if (countLastLevelWinFail > 0) countLastLevelWinFail = 0;
        ++countTotalCurrent10LevelsFail;
        --countLastLevelWinFail;
        ++countTotalFail;
        ++(isLastLevel ? countLastLevelPlayingFail : countLevelPlayingFail);
    }

    // Each ten-level window closes once, on the first result while the player stands on its last level.
    if (level % 10 == 0 && store.GetInt(K::IsFirstTimeLevel, 0) < level) {
        // This game was counted above, so the divisor already includes it.
        countTotalLast10LevelsWinRate =
            static_cast<float>(countTotalCurrent10LevelsWin) /
            static_cast<float>(countTotalCurrent10LevelsWin + countTotalCurrent10LevelsFail);
        store.SetFloat(K::WinRateWindow(level / 10), countTotalLast10LevelsWinRate);
        // Storing the level makes later results on it skip this block.
        store.SetInt(K::IsFirstTimeLevel, level);
        countTotalCurrent10LevelsWin = countTotalCurrent10LevelsFail = 0;
    }

    countHangBallLastLevel = totalHangBallInLevel;
    countHangBallLastLevelUnused = totalHangBallInLevelUnused;
    countShootBallLastLevel = totalShootBallInLevel;
    countShootBallLastLevelUnused = totalShootBallInLevelUnused;
    ++countTotalPlay;
    countTotalHangBallAllLevel += totalHangBallInLevel;
    countTotalHangBallAllLevelUnused += totalHangBallInLevelUnused;
    countTotalShootBallAllLevel += totalShootBallInLevel;
    countTotalShootBallAllLevelUnused += totalShootBallInLevelUnused;

    // Saving comes last so that the store also gets the window counters zeroed above.
    for (const auto& [key, field] : Fields())
        store.SetInt(key, *field);
}

void AILevelManager::Reset() {
    for (const auto& [key, field] : Fields())
        *field = 0;
    // Only memory is reset; the store keeps its values until the next save.
    countTotalLast10LevelsWinRate = 1;
}

}  // namespace hexpop
