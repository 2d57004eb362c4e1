#include <algorithm>
#include <cstdio>

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/WindowedDriver.h"
#include "gameplay/GameScene.h"
#include "levels/LevelCatalogue.h"
#include "platform/Resources.h"
#include "platform/render/Window.h"
#include "progress/Global.h"
#include "progress/PlayerSettings.h"
#include "screens/hud/GameUI.h"

namespace hexpop::app {
namespace {

// Until the level map exists, leaving a level goes straight on to the player's next level, or to the
// last one shipped when the player is past it.
class MapStandInScene : public Scene {
public:
    MapStandInScene() : Scene("MapLevelUnLimit") {}
    void build() override {
        int level = DataController::Instance ? DataController::Instance->Player.CurrentLevel : 1;
        while (level > 1 && !Resources::shared().pathFor(LevelCatalogue::KeyForLevel(level)))
            --level;
        Global::Level = std::max(level, 1);
        Engine::current()->scenes().load(GameScene::kName);
    }
};

class SoundFocus : public AudioFocus {
public:
    explicit SoundFocus(SoundController& sound) : sound_(sound) {}
    void pause() override { sound_.OnApplicationPause(true); }
    void resume() override { sound_.OnApplicationPause(false); }

private:
    SoundController& sound_;
};

}  // namespace

int runPlay(const CommonOptions& common, const PlayOptions& options) {
    std::string error;
    auto app = AppContext::create(common, AudioMode::Device, true, error);
    if (!app) {
        std::fprintf(stderr, "hexpop: %s\n", error.c_str());
        return 1;
    }
    WindowOptions windowOptions;
    windowOptions.fullscreen = options.fullscreen.value_or(PlayerSettings::current().fullscreen);
    auto window = Window::open(windowOptions);
    if (!window) {
        std::fprintf(stderr, "hexpop: no window could be opened (no display?); playing the headless demo.\n");
        app.reset();
        return runDemo(common);
    }
    Global::Level = options.level > 0 ? options.level : app->data().Player.CurrentLevel;

    Engine& engine = app->engine();
    app->ads();
    engine.scenes().registerScene(GameScene::kName, [] {
        GameSceneSetup setup;
        setup.makeHud = [](Node& scene) -> GameHud* { return &GameUI::create(scene); };
        return std::make_unique<GameScene>(std::move(setup));
    });
    engine.scenes().registerScene("MapLevelUnLimit", [] { return std::make_unique<MapStandInScene>(); });
    engine.scenes().load(GameScene::kName);
    engine.scenes().applyPending();

    SoundFocus focus(app->sound());
    WindowRunOptions run;
    run.quitAfterSeconds = options.quitAfter;
    run.capturePath = options.capture;
    run.printStats = options.stats;
    return runWindowed(engine, *window, &focus, run);
}

}  // namespace hexpop::app
