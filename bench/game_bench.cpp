// Whole-game figures: one full bot game of a shipped level, and the settle of a 100-bubble drop
// (the group hanging from one bubble is cut loose and every falling ball lands).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/AppContext.h"
#include "app/HeadlessGame.h"
#include "bubbles/BaseBubble.h"
#include "gameplay/BubbleController.h"
#include "gameplay/GameController.h"
#include "platform/Log.h"

namespace {

using hexpop::app::AppContext;
using hexpop::app::AudioMode;
using hexpop::app::HeadlessGame;
using hexpop::app::HeadlessGameOptions;

AppContext& app() {
    // Built by the first call and kept for the rest of the process, so both benchmarks share one
    // context and each game is made on top of it.
    static std::unique_ptr<AppContext> context = [] {
        // Lower log levels are silenced so that writing messages does not add to the measured
        // times.
        hexpop::log::setMinimumLevel(hexpop::log::Level::Error);
        std::string error;
        auto made = AppContext::create({}, AudioMode::Silent, false, error);
        if (!made) std::fprintf(stderr, "bench: %s\n", error.c_str());
        return made;
    }();
    return *context;
}

void BM_FullBotGame(benchmark::State& state) {
    double simulated = 0;
    for (auto _ : state) {
        // A new game is built for each iteration, and its construction, start and teardown are
        // timed together with the play.
        HeadlessGameOptions options;
        options.level = static_cast<int>(state.range(0));
        options.acceptContinue = false;
        HeadlessGame game(app(), options);
        std::string error;
        if (!game.start(error)) state.SkipWithError(error.c_str());
        simulated += game.run().simSeconds;
    }
    // The mean of the simulated time, not of the time measured: games of 90 and 110 simulated
    // seconds give 100.
    state.counters["sim_s_per_game"] = simulated / static_cast<double>(state.iterations());
}
// Each Arg is the level number read through state.range(0), so levels 1 and 11 are reported
// separately.
BENCHMARK(BM_FullBotGame)->Arg(1)->Arg(11)->Unit(benchmark::kMillisecond);

// Row 0 holds a single bubble; rows 1 to 9 (100 bubbles) hang from it alone.
std::filesystem::path hangingGroupLevel() {
    auto path = std::filesystem::temp_directory_path() / "hexpop-bench-drop.xml";
    // The stream is closed when the function returns, so the level is completely written before a
    // caller opens the path.
    std::ofstream out(path);
    out << "<Level><Rows>10</Rows><Columns>12</Columns><TotalBalls>30</TotalBalls>"
           "<RatingScores><RatingScores>1</RatingScores><RatingScores>2</RatingScores>"
           "<RatingScores>3</RatingScores></RatingScores><Tiles>";
    // In the level format X carries the row and Y the column.
    auto tile = [&](int row, int column, int color) {
        out << "<Tile><ID>13</ID><Color>" << color << "</Color><X>" << row << "</X><Y>" << column << "</Y></Tile>";
    };
    // The neck has colour 1 and the others colours 2 to 5, so it matches none of them.
    tile(0, 5, 1);
    int count = 0;
    // Rows 1 to 8 give 4 * (11 + 12) = 92 bubbles, and the count stops row 9 after 8 more, at 100.
    for (int row = 1; row <= 9 && count < 100; ++row)
        for (int column = 0; column < (row % 2 ? 11 : 12) && count < 100; ++column, ++count)
            tile(row, column, 2 + (row + column) % 4);
    out << "</Tiles></Level>";
    return path;
}

void BM_Settle100BubbleDrop(benchmark::State& state) {
    // The file is written once, and every iteration loads it again because the drop empties the
    // board.
    static const std::filesystem::path level = hangingGroupLevel();
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessGameOptions options;
        options.levelFile = level.string();
        HeadlessGame game(app(), options);
        std::string error;
        if (!game.start(error)) state.SkipWithError(error.c_str());
        hexpop::Engine& engine = app().engine();
        // The cut has to wait until play has begun, and timing is still paused during this.
        engine.runUntil([] { return hexpop::GameController::instance->isGameRunning; }, 30);
        hexpop::BubbleController* board = hexpop::BubbleController::Instance;
        hexpop::BaseBubble* neck = board->Matrix->GetBubble(0, 5);
        state.ResumeTiming();
        board->DestroyBubble(neck, true, true, false, 0, 1, nullptr);
        // Both conditions are needed: bubbles can have left the list while they are still falling.
        // If the limit of 30 ends the wait first, left_hanging shows what remained in the list.
        engine.runUntil([board] { return board->bubblesList.empty() && board->numBubbleFalling == 0; }, 30);
        state.counters["left_hanging"] = static_cast<double>(board->bubblesList.size());
    }
}
BENCHMARK(BM_Settle100BubbleDrop)->Unit(benchmark::kMillisecond);

}  // namespace
