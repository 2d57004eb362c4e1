/*
 * Checks the per-game record and the JSON-lines log separately. The record tests play games
 * against a fake store and catch the event through the globally installed Analytics, so totals can
 * be followed from one game to the next. The log tests write real files in a temporary folder and
 * read them back.
 */
#include "progress/DataCollectEv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/TempFolder.h"
#include "progress/Analytics.h"
#include "progress/FakeKeyValueStore.h"
#include "progress/Global.h"
#include "progress/JsonlAnalytics.h"

namespace hexpop {
namespace {

using testing::FakeKeyValueStore;
using testing::TempFolder;

// Keeps the integer parameters of each data_collect_ev and ignores other events. The std::get call
// throws if a parameter is not an int64, so a changed type fails the test.
class CapturingAnalytics : public Analytics {
public:
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override {
        if (name != "data_collect_ev") return;
        std::map<std::string, std::int64_t> values;
        for (const AnalyticsParam& p : params)
            values[p.name] = std::get<std::int64_t>(p.value);
        sent.push_back(values);
        // The map sorts by name and loses the sending order, so the names are kept separately, for
        // the latest event only.
        order.clear();
        for (const AnalyticsParam& p : params)
            order.push_back(p.name);
    }
    std::vector<std::map<std::string, std::int64_t>> sent;
    std::vector<std::string> order;
};

// Analytics is installed by pointer to a member. The destructor body runs before members are
// destroyed, so the pointer is cleared while its target still exists.
class DataCollectEvTest : public ::testing::Test {
protected:
    DataCollectEvTest() {
        Analytics::Install(&analytics);
        // The level number is the suffix of the stored keys, as in data_collect_ev_total_win5, so
        // it must be set before a record touches the store.
        Global::Level = 5;
    }
    ~DataCollectEvTest() override { Analytics::Install(nullptr); }

    /// One game from start to end, as a fresh process would play it (the record starts zeroed).
    std::map<std::string, std::int64_t> play(bool win, double seconds, int shots, int drops, int popped) {
        // Each call uses a new record, so totals that grow across calls can only have come from
        // the shared store.
        DATA_COLLECT_EV record;
        record.ResetInNewLevel(store, 100.0);
        record.data_collect_ev_level_shots = shots;
        record.data_collect_ev_level_ball_drop = drops;
        record.logAnalyticsEvent(store, win, 100.0 + seconds, popped);
        // Relies on logAnalyticsEvent having sent its event before returning; back() on an empty
        // vector is undefined.
        return analytics.sent.back();
    }

    FakeKeyValueStore store;
    CapturingAnalytics analytics;
};

TEST_F(DataCollectEvTest, AFirstWinAfterTwoLossesCountsBothAndOnlyTheFirstWinIsMarked) {
    play(false, 10, 4, 1, 9);
    play(false, 20, 6, 2, 11);
    // The clock runs from 100 to 183.7, and the elapsed 83.7 s is reported as 83. This is the
    // third game on the level, so playing times is 3 and each total adds three games, such as 4 +
    // 6 + 7 shots.
    auto firstWin = play(true, 83.7, 7, 3, 20);
    EXPECT_EQ(firstWin["data_collect_ev_total_win"], 1);
    EXPECT_EQ(firstWin["data_collect_ev_total_lose"], 2);
    EXPECT_EQ(firstWin["data_collect_ev_is_first_time_win"], 1);
    EXPECT_EQ(firstWin["data_collect_ev_is_win"], 1);
    EXPECT_EQ(firstWin["data_collect_ev_level_time_to_play"], 83);  // cut toward zero
    EXPECT_EQ(firstWin["data_collect_ev_total_playing_times"], 3);
    EXPECT_EQ(firstWin["data_collect_ev_total_shots"], 4 + 6 + 7);
    EXPECT_EQ(firstWin["data_collect_ev_total_ball_drop"], 1 + 2 + 3);
    EXPECT_EQ(firstWin["data_collect_ev_total_ball_popped"], 9 + 11 + 20);
    EXPECT_EQ(firstWin["data_collect_ev_level"], 5);

    auto secondWin = play(true, 5, 1, 0, 3);
    EXPECT_EQ(secondWin["data_collect_ev_is_first_time_win"], 0);
    EXPECT_EQ(secondWin["data_collect_ev_total_win"], 2);
    EXPECT_EQ(secondWin["data_collect_ev_total_lose"], 2);
    EXPECT_EQ(store.durableInt("data_collect_ev_total_win5"), 2);  // flushed before sending

    // The whole list is compared, so adding, renaming or moving a parameter fails here.
    EXPECT_EQ(analytics.order,
              (std::vector<std::string>{"data_collect_ev_level", "data_collect_ev_level_time_to_play",
                                        "data_collect_ev_level_ball_popped", "data_collect_ev_level_shots",
                                        "data_collect_ev_level_ball_drop",
                                        "data_collect_ev_total_playing_times", "data_collect_ev_total_win",
                                        "data_collect_ev_total_lose", "data_collect_ev_total_ball_drop",
                                        "data_collect_ev_total_ball_popped", "data_collect_ev_total_shots",
                                        "data_collect_ev_is_win", "data_collect_ev_is_first_time_win"}));
}

TEST_F(DataCollectEvTest, AStartResetsThisGamesCountsButNotTheTotals) {
    DATA_COLLECT_EV record;
    // Leftovers from an earlier game, which the reset must clear.
    record.data_collect_ev_level_shots = 9;
    record.data_collect_ev_is_first_time_win = 1;
    record.ResetInNewLevel(store, 3.0);
    EXPECT_EQ(record.data_collect_ev_level_shots, 0);
    EXPECT_EQ(record.data_collect_ev_is_first_time_win, 0);
    EXPECT_EQ(record.timeStartPlayLevel, 3.0);
    EXPECT_EQ(store.durableInt("data_collect_ev_total_playing_times5"), 1);
    Global::Level = 6;  // each level keeps its own totals
    // The same record starts level 6, where the store has no count yet, so the total is 1 and not
    // level 5's count plus one.
    record.ResetInNewLevel(store, 4.0);
    EXPECT_EQ(record.data_collect_ev_total_playing_times, 1);
}

TEST(JsonlAnalytics, WritesOneOrderedObjectPerLineAndAppendsAcrossRuns) {
    TempFolder folder;
    const auto file = folder.path() / AnalyticsFileName;
    {
        // The inner scope destroys this writer before the second one opens the same file, which
        // must then append and not truncate.
        JsonlAnalytics first(file);
        ASSERT_TRUE(first.isOpen());
        // The names are in reverse alphabetical order so that sorting would show, and the quote
        // inside the value has to be escaped to survive parsing.
        first.LogEvent("level_finish_state",
                       {{"b_first", std::int64_t{2}}, {"a_second", std::string("x\"y")}});
    }
    {
        JsonlAnalytics second(file);
        second.SetUserProperty("current_level", "12");
    }
    std::ifstream in(file);
    std::string line;
    // ordered_json keeps keys as they stand in the file; plain json would sort them and hide the
    // written order.
    std::vector<nlohmann::ordered_json> lines;
    while (std::getline(in, line))
        lines.push_back(nlohmann::ordered_json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "level_finish_state");
    EXPECT_EQ(lines[0]["params"].begin().key(), "b_first");
    EXPECT_EQ(lines[0]["params"]["a_second"], "x\"y");
    EXPECT_TRUE(lines[0]["ts"].is_string());
    EXPECT_EQ(lines[1]["property"], "current_level");
    EXPECT_EQ(lines[1]["value"], "12");
}

TEST(JsonlAnalytics, AnUnwritableFileDropsEventsWithoutFailing) {
    TempFolder folder;
    // Opening a file for writing does not create its parent folder, so this open fails.
    JsonlAnalytics analytics(folder.path() / "missing-folder" / AnalyticsFileName);
    EXPECT_FALSE(analytics.isOpen());
    analytics.LogEvent("data_collect_ev", {});
}

}  // namespace
}  // namespace hexpop
