/*
 * Plays one game without a window and prints its result as JSON on stdout, with errors on stderr.
 */
#include <cstdio>

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/HeadlessGame.h"
#include "progress/Global.h"

namespace hexpop::app {

int runSim(const CommonOptions& common, const SimOptions& options) {
    std::string error;
    // Process-wide switch, set before the context is created so that code reading it during
    // creation sees it too.
    if (options.aiBalance) Global::isUsingAIBalance = true;
    auto app = AppContext::create(common, AudioMode::Silent, false, error);
    if (!app) {
        std::fprintf(stderr, "hexpop sim: %s\n", error.c_str());
        return 1;
    }
    HeadlessGameOptions game;
    // Zero or a negative number falls back to level 1.
    game.level = options.level > 0 ? options.level : 1;
    game.levelFile = options.levelFile;
    game.bot = options.bot;
    game.seed = options.seed;
    // Any answer other than "accept" declines.
    game.acceptContinue = options.continueAnswer == "accept";
    game.maxSeconds = options.maxSeconds;
    game.useBag = options.useBag;
    HeadlessGame play(*app, game);
    if (!play.start(error)) {
        std::fprintf(stderr, "hexpop sim: %s\n", error.c_str());
        return 1;
    }
    SimResult result = play.run();
    std::printf("%s\n", result.toJson().c_str());
    // A lost game also returns 0; the outcome is in the JSON.
    return 0;
}

}  // namespace hexpop::app
