/*
 * Plays one level once per seed, one after the other, and gathers the outcomes in seed order.
 */
#include "app/LevelTrial.h"

#include <algorithm>

#include "platform/Resources.h"

namespace hexpop::app {

std::vector<TrialGame> PlayTrials(AppContext& app, int level, const std::string& file, int seeds,
                                  double maxSeconds, const std::function<void(const TrialGame&)>& onGame) {
    std::vector<TrialGame> games;
    for (int seed = 1; seed <= seeds; ++seed) {
        HeadlessGameOptions options;
        // Levels below 1 are raised to 1, so a bare file can be tried without a real level number.
        options.level = std::max(level, 1);
        options.levelFile = file;
        options.seed = static_cast<std::uint64_t>(seed);
        options.acceptContinue = false;
        options.maxSeconds = maxSeconds;
        TrialGame game;
        game.seed = options.seed;
        // Every game on a fresh context, so that no game sees what an earlier one left behind.
        CommonOptions fresh;
        fresh.assets = Resources::shared().root().string();
        std::string failure;
        std::unique_ptr<AppContext> context = AppContext::create(fresh, AudioMode::Silent, false, failure);
        // Falls back to the caller's context if no fresh one could be made. The game keeps a
        // reference to its context, so it is declared later and destroyed first.
        HeadlessGame play(context ? *context : app, options);
        std::string error;
        if (play.start(error)) {
            game.result = play.run();
        } else {
            game.result = play.snapshot();
            // Replaces the snapshot's own result, so won() is false and the game counts as a loss.
            game.result.result = "error";
        }
        games.push_back(game);
        // The reference holds only during the call; the next push_back may move the games.
        if (onGame) onGame(games.back());
    }
    return games;
}

int Wins(const std::vector<TrialGame>& games) {
    return static_cast<int>(
        std::count_if(games.begin(), games.end(), [](const TrialGame& g) { return g.won(); }));
}

}  // namespace hexpop::app
