#include "app/LevelTrial.h"

#include <algorithm>

namespace hexpop::app {

std::vector<TrialGame> PlayTrials(AppContext& app, int level, const std::string& file, int seeds,
                                  double maxSeconds, const std::function<void(const TrialGame&)>& onGame) {
    std::vector<TrialGame> games;
    for (int seed = 1; seed <= seeds; ++seed) {
        HeadlessGameOptions options;
        options.level = std::max(level, 1);
        options.levelFile = file;
        options.seed = static_cast<std::uint64_t>(seed);
        options.acceptContinue = false;
        options.maxSeconds = maxSeconds;
        TrialGame game;
        game.seed = options.seed;
        HeadlessGame play(app, options);
        std::string error;
        if (play.start(error)) {
            game.result = play.run();
        } else {
            game.result = play.snapshot();
            game.result.result = "error";
        }
        games.push_back(game);
        if (onGame) onGame(games.back());
    }
    return games;
}

int Wins(const std::vector<TrialGame>& games) {
    return static_cast<int>(
        std::count_if(games.begin(), games.end(), [](const TrialGame& g) { return g.won(); }));
}

}  // namespace hexpop::app
