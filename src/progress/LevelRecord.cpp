/*
 * Merges one finished game into the stored progress so that replays and losses never lower it. The
 * player record is raised first, then written out along with the per-level bests.
 */
#include "progress/LevelRecord.h"

#include <algorithm>

#include "progress/PersistedKeys.h"

namespace hexpop {

int ReadBestScore(KeyValueStore& store, int level) {
    return store.GetInt(PersistedKeys::ScoreLevel(level), 0);
}

int ReadBestRating(KeyValueStore& store, int level) {
    return store.GetInt(PersistedKeys::RateLevel(level), -1);
}

void RecordFinishedLevel(DataController& data, const FinishedLevel& result) {
    KeyValueStore& store = data.Store();
    PlayerData& player = data.Player;
    int score = result.won ? result.score : 0;
    int stars = result.won ? result.stars : 0;
    if (result.won) {
        // Winning level 8 makes 9 the next level, while replaying level 3 with 8 reached leaves 8.
        player.CurrentLevel = std::max(player.CurrentLevel, result.level + 1);
        if (store.GetInt(PersistedKeys::LevelPass, 1) < player.CurrentLevel) {
            store.SetInt(PersistedKeys::LevelPass, player.CurrentLevel);
        }
    }
    if (score > result.bestScoreAtStart) store.SetInt(PersistedKeys::ScoreLevel(result.level), score);
    // An unfinished level reads -1, so a first final loss stores 0 stars and a later one changes
    // nothing.
    if (ReadBestRating(store, result.level) < stars)
        store.SetInt(PersistedKeys::RateLevel(result.level), stars);
    store.SetInt(PersistedKeys::CurrentLevel, player.CurrentLevel);
    data.SaveLocal();
    store.Flush();
}

}  // namespace hexpop
