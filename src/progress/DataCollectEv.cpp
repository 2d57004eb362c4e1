/*
 * Follows one game at a time and folds its counts into per-level totals in the store.
 * ResetInNewLevel opens the game, and logAnalyticsEvent closes it with whatever the shot and drop
 * fields hold by then, adding them to the totals before sending the record to the installed
 * reporter. Both read Global::Level, so it must name the same level at both calls, or the play and
 * its result land under different keys.
 */
#include "progress/DataCollectEv.h"

#include <cmath>

#include "platform/KeyValueStore.h"
#include "progress/Analytics.h"
#include "progress/Global.h"
#include "progress/PersistedKeys.h"

namespace hexpop {
namespace {

// A missing counter starts at 0, so 3 stored plus 2 returns 5. The new total is returned so that
// the record matches the store. It does not flush; callers do that once after their last write.
std::int32_t AddTo(KeyValueStore& store, const std::string& key, std::int32_t amount) {
    std::int32_t total = store.GetInt(key, 0) + amount;
    store.SetInt(key, total);
    return total;
}

}  // namespace

void DATA_COLLECT_EV::ResetInNewLevel(KeyValueStore& store, double now) {
    data_collect_ev_level_ball_drop = 0;
    data_collect_ev_level_ball_popped = 0;
    data_collect_ev_level_shots = 0;
    data_collect_ev_is_win = 0;
    data_collect_ev_is_first_time_win = 0;
    timeStartPlayLevel = now;
    // The play is counted at the start, so a game left midway still shows as a play with neither
    // win nor loss.
    data_collect_ev_total_playing_times =
        AddTo(store, PersistedKeys::DataCollectTotalPlayingTimes(Global::Level), 1);
    store.Flush();
}

// Call it once per game: a second call would add the same counts to the totals again.
void DATA_COLLECT_EV::logAnalyticsEvent(KeyValueStore& store, bool isWin, double now, int ballPopped) {
    const int level = Global::Level;
    data_collect_ev_level = level;
    data_collect_ev_level_ball_popped = ballPopped;
    data_collect_ev_is_win = isWin ? 1 : 0;
    // Whole seconds, with the fraction dropped: a start at 10.0 and an end at 75.9 give 65. Both
    // times must come from the same clock.
    data_collect_ev_level_time_to_play = static_cast<std::int32_t>(std::trunc(now - timeStartPlayLevel));

    data_collect_ev_total_ball_drop =
        AddTo(store, PersistedKeys::DataCollectTotalBallDrop(level), data_collect_ev_level_ball_drop);
    data_collect_ev_total_ball_popped =
        AddTo(store, PersistedKeys::DataCollectTotalBallPopped(level), data_collect_ev_level_ball_popped);
    data_collect_ev_total_shots =
        AddTo(store, PersistedKeys::DataCollectTotalShots(level), data_collect_ev_level_shots);

    // Both totals are read first because the event carries both, while the branch below raises
    // only one of them.
    data_collect_ev_total_win = store.GetInt(PersistedKeys::DataCollectTotalWin(level), 0);
    data_collect_ev_total_lose = store.GetInt(PersistedKeys::DataCollectTotalLose(level), 0);
    if (isWin) {
        data_collect_ev_total_win = AddTo(store, PersistedKeys::DataCollectTotalWin(level), 1);
        const std::string firstWin = PersistedKeys::DataCollectIsFirstTimeWin(level);
        // The key's presence is the mark, not its value, so later wins leave the flag at the 0 set
        // by ResetInNewLevel.
        if (!store.HasKey(firstWin)) {
            data_collect_ev_is_first_time_win = 1;
            store.SetInt(firstWin, 1);
        }
    } else {
        data_collect_ev_total_lose = AddTo(store, PersistedKeys::DataCollectTotalLose(level), 1);
    }
    store.Flush();

    // SummarizeAnalytics looks up the level, win flag, level shots and play time by these names;
    // renaming one there or here alone turns the lines into unreadable ones.
    Analytics::Get().LogEvent(
        "data_collect_ev", {
                               {"data_collect_ev_level", data_collect_ev_level},
                               {"data_collect_ev_level_time_to_play", data_collect_ev_level_time_to_play},
                               {"data_collect_ev_level_ball_popped", data_collect_ev_level_ball_popped},
                               {"data_collect_ev_level_shots", data_collect_ev_level_shots},
                               {"data_collect_ev_level_ball_drop", data_collect_ev_level_ball_drop},
                               {"data_collect_ev_total_playing_times", data_collect_ev_total_playing_times},
                               {"data_collect_ev_total_win", data_collect_ev_total_win},
                               {"data_collect_ev_total_lose", data_collect_ev_total_lose},
                               {"data_collect_ev_total_ball_drop", data_collect_ev_total_ball_drop},
                               {"data_collect_ev_total_ball_popped", data_collect_ev_total_ball_popped},
                               {"data_collect_ev_total_shots", data_collect_ev_total_shots},
                               {"data_collect_ev_is_win", data_collect_ev_is_win},
                               {"data_collect_ev_is_first_time_win", data_collect_ev_is_first_time_win},
                           });
}

}  // namespace hexpop
