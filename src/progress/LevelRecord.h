#pragma once
// What the end of a game writes into the player's progress: per-level best score and stars, the
// next level to play and the highest level unlocked.
#include "platform/KeyValueStore.h"
#include "progress/DataController.h"

namespace hexpop {

struct FinishedLevel {
    int level = 0;             ///< the player's level number, not the folded file number
    bool won = false;          ///< false: a final loss, with no continue taken
    int score = 0;             ///< the game's score; a final loss records 0
    int stars = 0;             ///< the game's stars; a final loss records 0
    int bestScoreAtStart = 0;  ///< the level's best score as read when the game started
};

/// The best score stored for a level (0 when none).
int ReadBestScore(KeyValueStore& store, int level);
/// The best star rating stored for a level (-1 when it was never finished).
int ReadBestRating(KeyValueStore& store, int level);

/// Records a won or finally lost game: raises CurrentLevel and "levelpass" on a win, keeps the
/// per-level maxima, writes "currentlevel", saves the sound switches and flushes.
void RecordFinishedLevel(DataController& data, const FinishedLevel& result);

}  // namespace hexpop
