/*
 * Pins the exact text of the numbered storage keys, because a changed spelling would no longer
 * find values saved under the old one.
 */
#include "progress/PersistedKeys.h"

#include <gtest/gtest.h>

namespace hexpop {
namespace {

TEST(PersistedKeys, NumbersAreAppendedInPlainDecimal) {
    using namespace PersistedKeys;
    // Each row pairs a built key with its literal spelling; 1234 shows that four digits get no
    // thousands separator, and WinRateWindow(1) that a digit inside the name stays apart from the
    // appended one.
    const std::pair<std::string, std::string> table[] = {
        {ScoreLevel(12), "scorelevel12"},
        {RateLevel(1234), "ratelevel1234"},
        {WinRateWindow(1), "countTotalLast10LevelsWinRate1"},
        {DataCollectTotalPlayingTimes(5), "data_collect_ev_total_playing_times5"},
        {DataCollectTotalBallDrop(5), "data_collect_ev_total_ball_drop5"},
        {DataCollectTotalBallPopped(5), "data_collect_ev_total_ball_popped5"},
        {DataCollectTotalShots(5), "data_collect_ev_total_shots5"},
        {DataCollectTotalWin(5), "data_collect_ev_total_win5"},
        {DataCollectTotalLose(5), "data_collect_ev_total_lose5"},
        {DataCollectIsFirstTimeWin(5), "data_collect_ev_is_first_time_win5"},
    };
    for (const auto& [built, expected] : table)
        EXPECT_EQ(built, expected);
}

}  // namespace
}  // namespace hexpop
