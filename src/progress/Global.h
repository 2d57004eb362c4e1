#pragma once
// Process-wide state that survives every scene change. Fields start at these values when the
// process starts and are never reset.
#include <optional>
#include <vector>

#include "progress/DataCollectEv.h"
#include "progress/GameBoost.h"

namespace hexpop {

struct Global {
    static inline int Level = 0;  ///< the player's level number to play, 1-based and unbounded
    static inline std::optional<std::vector<GameBoost>> GameBoosts;  ///< boosts for the next game, if chosen
    static inline int BlockingLayer = 0;  ///< above 0, only map elements on this layer take touches
    static inline bool isUnlockLevel = false;
    static inline bool isUsingAIBalance = false;  ///< adaptive difficulty; off as shipped
    static inline bool isActiveHomeScene = false;
    static inline bool turnOnAnimMonkeyPowerBall = true;
    static inline bool turnOnBagBottom = false;
    static inline bool isLongScreen = false;
    static inline bool isNortchScreen = false;
    static inline float offSetUITopBarInGame = 0;
    static inline float heightTopBarInGame = 96;
    static inline DATA_COLLECT_EV data_collect_ev;  ///< the analytics record of the game being played
};

}  // namespace hexpop
