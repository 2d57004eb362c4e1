/*
 * Builds an analytics log in memory, one JSON object per line, and checks the per-level figures
 * that SummarizeAnalytics draws from it. Start lines give the number of plays, while end records
 * give wins, losses and means, so an abandoned game raises plays alone.
 */
#include "progress/AnalyticsSummary.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hexpop {
namespace {

// The pieces must join into one valid JSON object, and the closing newline keeps it apart from the
// next record.
std::string Record(int level, int win, int shots, int seconds) {
    return R"({"ts":"t","event":"data_collect_ev","params":{"data_collect_ev_level":)" +
           std::to_string(level) + R"(,"data_collect_ev_level_time_to_play":)" + std::to_string(seconds) +
           R"(,"data_collect_ev_level_shots":)" + std::to_string(shots) + R"(,"data_collect_ev_is_win":)" +
           std::to_string(win) + "}}\n";
}

std::string Start(int level) {
    return R"({"ts":"t","property":"current_level","value":")" + std::to_string(level) + "\"}\n";
}

TEST(AnalyticsSummary, CountsGamesPerLevelAndAveragesOnlyTheEndedOnes) {
    // Level 3 averages its two ended games: (10 + 20) / 2 shots and (40 + 60) / 2 seconds. The
    // plain text and the data_collect_ev with empty params count as unreadable; the
    // level_finish_state event is passed over without being counted, hence 2.
    std::istringstream file(Start(3) + Record(3, 0, 10, 40) + Start(3) + Record(3, 1, 20, 60) + Start(3) +
                            Start(7) + Record(7, 1, 5, 9) +
                            "not json\n"
                            R"({"event":"data_collect_ev","params":{}})"
                            "\n" +
                            R"({"ts":"t","event":"level_finish_state","params":{}})" + "\n");
    AnalyticsSummary summary = SummarizeAnalytics(file);
    ASSERT_EQ(summary.levels.size(), 2u);
    const LevelPlayFigures& three = summary.levels[3];
    EXPECT_EQ(three.plays, 3);  // the third game was left without an end
    EXPECT_EQ(three.wins, 1);
    EXPECT_EQ(three.losses, 1);
    EXPECT_DOUBLE_EQ(three.meanShots, 15.0);
    EXPECT_DOUBLE_EQ(three.meanSeconds, 50.0);
    EXPECT_EQ(summary.levels[7].wins, 1);
    EXPECT_EQ(summary.unreadableLines, 2);
}

}  // namespace
}  // namespace hexpop
