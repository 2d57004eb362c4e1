#pragma once
// Adaptive difficulty: running statistics of the player's games change how many shots a level gives.
// A player who wins with shots to spare gets fewer, one who loses with bubbles left gets more, scaled
// by how far the win rate of the last ten-level window is from a target that falls as levels rise.
// Everything here is used only while Global::isUsingAIBalance is on.
#include <cstdint>

namespace hexpop {

class KeyValueStore;

class AILevelManager {
public:
    static inline std::int32_t countTotalPlay = 0;
    static inline std::int32_t countTotalWin = 0;
    static inline std::int32_t countTotalFail = 0;
    static inline std::int32_t countLevelPlayingWin = 0;
    static inline std::int32_t countLevelPlayingFail = 0;
    static inline std::int32_t countLastLevelPlayingWin = 0;
    static inline std::int32_t countLastLevelPlayingFail = 0;
    static inline std::int32_t countLastLevelWinFail = 0;  ///< signed streak of wins (+) or losses (-)
    static inline std::int32_t isLastLevelWin = 0;
    static inline std::int32_t countShootBallLastLevel = 0;
    static inline std::int32_t countShootBallLastLevelUnused = 0;
    static inline std::int32_t countTotalShootBallAllLevel = 0;
    static inline std::int32_t countTotalShootBallAllLevelUnused = 0;
    static inline std::int32_t countHangBallLastLevel = 0;
    static inline std::int32_t countHangBallLastLevelUnused = 0;
    static inline std::int32_t countTotalHangBallAllLevel = 0;
    static inline std::int32_t countTotalHangBallAllLevelUnused = 0;
    static inline std::int32_t countTotalCurrent10LevelsWin = 0;
    static inline std::int32_t countTotalCurrent10LevelsFail = 0;
    static inline float countTotalLast10LevelsWinRate = 1;

    /// Once at start-up: the statistics from the store.
    static void getParamLevelInit(KeyValueStore& store, int level);
    /// The shot count to give level `level`, whose file gives `totalShootBallInLevel`.
    static int checkBalancingLevel(KeyValueStore& store, int level, int totalShootBallInLevel,
                                   int totalHangBallInLevel);
    /// Records one finished game; `level` is the player's current level before this result.
    static void setParamLevelFinished(KeyValueStore& store, int level, bool isWin, bool isLastLevel,
                                      int totalHangBallInLevel, int totalHangBallInLevelUnused,
                                      int totalShootBallInLevel, int totalShootBallInLevelUnused);

    /// Every statistic back to its start value (a fresh process).
    static void Reset();
};

}  // namespace hexpop
