/*
 * Builds the store keys that vary by number from a fixed prefix and that number. The prefixes are
 * part of the saved format: after a change, values stored under the old key are no longer found.
 */
#include "progress/PersistedKeys.h"

namespace hexpop::PersistedKeys {
namespace {

// No separator or padding is added, so level 12 gives "scorelevel12".
std::string numbered(const char* prefix, int number) {
    return prefix + std::to_string(number);
}

}  // namespace

std::string ScoreLevel(int level) {
    return numbered("scorelevel", level);
}
std::string RateLevel(int level) {
    return numbered("ratelevel", level);
}
// Takes the window index, not a level: levels 20 to 29 share window 2.
std::string WinRateWindow(int window) {
    return numbered("countTotalLast10LevelsWinRate", window);
}

// Without the level number, this key would be shared by all levels and their play counts would
// mix.
std::string DataCollectTotalPlayingTimes(int level) {
    return numbered("data_collect_ev_total_playing_times", level);
}
std::string DataCollectTotalBallDrop(int level) {
    return numbered("data_collect_ev_total_ball_drop", level);
}
std::string DataCollectTotalBallPopped(int level) {
    return numbered("data_collect_ev_total_ball_popped", level);
}
std::string DataCollectTotalShots(int level) {
    return numbered("data_collect_ev_total_shots", level);
}
std::string DataCollectTotalWin(int level) {
    return numbered("data_collect_ev_total_win", level);
}
std::string DataCollectTotalLose(int level) {
    return numbered("data_collect_ev_total_lose", level);
}
std::string DataCollectIsFirstTimeWin(int level) {
    return numbered("data_collect_ev_is_first_time_win", level);
}

}  // namespace hexpop::PersistedKeys
