#pragma once
// The per-game record sent as "data_collect_ev" when a game is won or its loss screen shows,
// with the level's all-time totals kept in the store so they survive restarts.
#include <cstdint>

namespace hexpop {

class KeyValueStore;

struct DATA_COLLECT_EV {
    std::int32_t data_collect_ev_level = 0;
    std::int32_t data_collect_ev_level_time_to_play = 0;
    std::int32_t data_collect_ev_level_ball_popped = 0;
    std::int32_t data_collect_ev_level_shots = 0;
    std::int32_t data_collect_ev_level_ball_drop = 0;
    std::int32_t data_collect_ev_total_playing_times = 0;
    std::int32_t data_collect_ev_total_win = 0;
    std::int32_t data_collect_ev_total_lose = 0;
    std::int32_t data_collect_ev_total_ball_drop = 0;
    std::int32_t data_collect_ev_total_ball_popped = 0;
    std::int32_t data_collect_ev_total_shots = 0;
    std::int32_t data_collect_ev_is_win = 0;
    std::int32_t data_collect_ev_is_first_time_win = 0;
    double timeStartPlayLevel = 0;  ///< game-clock seconds at which the game started

    /// A game of `Global.Level` starts at `now`: this game's counts restart, its play count rises.
    void ResetInNewLevel(KeyValueStore& store, double now);
    /// The game ends at `now` with `ballPopped` bubbles destroyed: totals are stored and the event sent.
    void logAnalyticsEvent(KeyValueStore& store, bool isWin, double now, int ballPopped);
};

}  // namespace hexpop
