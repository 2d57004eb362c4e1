/*
 * Plays a level without a window up to a given time and saves that moment as a PNG. The app
 * context comes first, then the game, which runs on the context's engine; the scene is drawn once
 * the clock has reached the time asked for. A failure at any step prints a message and returns 1.
 */
#include <cstdio>

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/HeadlessGame.h"
#include "app/SceneDrawing.h"
#include "gameplay/GameScene.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/Letterbox.h"

namespace hexpop::app {

int runShot(const CommonOptions& common, const ShotOptions& options) {
    std::string error;
    auto app = AppContext::create(common, AudioMode::Silent, false, error);
    if (!app) {
        std::fprintf(stderr, "hexpop shot: %s\n", error.c_str());
        return 1;
    }
    HeadlessGameOptions game;
    game.level = options.level;
    game.bot = options.bot;
    game.seed = options.seed;
    game.maxSeconds = options.at;
    game.playerHud = true;
    HeadlessGame play(*app, game);
    if (!play.start(error)) {
        std::fprintf(stderr, "hexpop shot: %s\n", error.c_str());
        return 1;
    }
    // The limit lies one second past the target, leaving the condition room to end the run.
    app->engine().runUntil([&] { return app->engine().time() >= options.at; }, options.at + 1);
    GameScene* scene = play.scene();
    // Multiplies before dividing, since an integer ratio taken first would lose its fraction.
    HeadlessRenderer target(options.width,
                            options.width * static_cast<int>(kDesignHeight) / static_cast<int>(kDesignWidth));
    if (!scene || !target.ok()) {
        std::fprintf(stderr, "hexpop shot: nothing to draw\n");
        return 1;
    }
    drawSceneViews(target.renderer(), *scene, target.width(), target.height());
    if (!target.savePng(options.output)) {
        std::fprintf(stderr, "hexpop shot: cannot write %s\n", options.output.c_str());
        return 1;
    }
    return 0;
}

}  // namespace hexpop::app
