/*
 * Gives the scene manager a factory for each scene name, so scenes are built by running the
 * factory and not at registration. The game scene's factory also wraps the caller's HUD maker, and
 * the authoring scenes are added last.
 */
#include "app/GameScenes.h"

#include "editors/AuthoringScenes.h"
#include "gameplay/GameScene.h"
#include "levels/AuthoringPaths.h"
#include "screens/flow/SceneNames.h"
#include "screens/flow/UIController.h"
#include "screens/home/HomeScene.h"
#include "screens/map/MapScene.h"
#include "screens/preload/PreloadScene.h"

namespace hexpop::app {

void RegisterGameScenes(SceneManager& scenes, std::function<GameHud*(Node& scene)> makeHud) {
    scenes.registerScene(SceneNames::Splash, [] { return std::make_unique<SplashScene>(); });
    scenes.registerScene(SceneNames::PreloadPath, [] { return std::make_unique<PreloadScene>(); });
    scenes.registerScene(SceneNames::Preload, [] { return std::make_unique<PreloadScene>(); });
    scenes.registerScene(SceneNames::Home, [] { return std::make_unique<HomeScene>(); });
    scenes.registerScene(SceneNames::Map, [] { return std::make_unique<MapScene>(); });
    // Captured by copy, since the factory can run after this function has returned and its
    // parameter is gone.
    scenes.registerScene(SceneNames::Game, [makeHud] {
        GameSceneSetup setup;
        setup.makeHud = [makeHud](Node& scene) -> GameHud* {
            // Calling an empty std::function would throw, so an empty maker gives the scene no
            // HUD; the UIController is still added.
            GameHud* hud = makeHud ? makeHud(scene) : nullptr;
            scene.createChild<UIController>();
            return hud;
        };
        return std::make_unique<GameScene>(std::move(setup));
    });
    RegisterAuthoringScenes(scenes, AuthoringPaths::DataFolder());
}

}  // namespace hexpop::app
