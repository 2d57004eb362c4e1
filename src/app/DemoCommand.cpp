/*
 * Plays levels 1 to 3 one after another with HeadlessGame and prints the score as the shots mount,
 * then a summary of each level. A level that cannot start ends the demo with code 1, while a lost
 * or timed-out one still counts as done.
 */
#include <cstdio>

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/HeadlessGame.h"

namespace hexpop::app {

int runDemo(const CommonOptions& common) {
    std::printf("HexPop headless demo: no display was found, so the bot plays the first levels for you.\n");
    for (int level = 1; level <= 3; ++level) {
        std::string error;
        auto app = AppContext::create(common, AudioMode::Silent, false, error);
        if (!app) {
            std::fprintf(stderr, "hexpop demo: %s\n", error.c_str());
            return 1;
        }
        HeadlessGameOptions options;
        options.level = level;
        // Declared after the context, so it is destroyed first; its destructor still uses the
        // context's engine.
        HeadlessGame play(*app, options);
        if (!play.start(error)) {
            std::fprintf(stderr, "hexpop demo: %s\n", error.c_str());
            return 1;
        }
        std::printf("Level %d:", level);
        int lastShots = -1;
        SimResult r = play.run([&](const HeadlessGame& g) {
            SimResult now = g.snapshot();
            // The callback comes once per 60 frames, so a count of 5 that has become 6 by then
            // goes unprinted. lastShots stops the same count from printing twice in a row, and its
            // -1 lets the 0 at the start through.
            if (now.shots != lastShots && now.shots % 5 == 0) {
                std::printf(" [%d shots, score %d]", now.shots, now.score);
                std::fflush(stdout);
                lastShots = now.shots;
            }
        });
        std::printf("\n  %s with %d stars, score %d, %d shots, %d balls left (%.0f s of play in %.2f s)\n",
                    r.result == "win"    ? "Won"
                    : r.result == "lose" ? "Lost"
                                         : "Stopped",
                    r.stars, r.score, r.shots, r.ballsLeft, r.simSeconds, r.wallSeconds);
    }
    std::printf("Run `make run` on a machine with a display to play yourself.\n");
    return 0;
}

}  // namespace hexpop::app
