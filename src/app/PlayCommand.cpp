/*
 * Starts the game in a window: creates the context, opens the window, registers the scenes, loads
 * the first one and hands over to the windowed loop, whose return value becomes the exit code. If
 * no window opens, the headless demo runs instead. A bot, when asked for, is driven from the
 * loop's per-frame callback and follows the player from scene to scene.
 */
#include <cstdio>

#include "ai/Autoplayer.h"
#include "ai/GreedyBot.h"
#include "ai/RandomBot.h"
#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/GameScenes.h"
#include "app/WindowedDriver.h"
#include "gameplay/GameScene.h"
#include "platform/render/Window.h"
#include "progress/Global.h"
#include "progress/PlayerSettings.h"
#include "screens/flow/SceneNames.h"
#include "screens/home/HomeUI.h"
#include "screens/hud/GameUI.h"
#include "screens/preload/PreloadUI.h"

namespace hexpop::app {
namespace {

// Translates the window loop's pause and resume into the sound controller's application-pause
// call.
class SoundFocus : public AudioFocus {
public:
    explicit SoundFocus(SoundController& sound) : sound_(sound) {}
    void pause() override { sound_.OnApplicationPause(true); }
    void resume() override { sound_.OnApplicationPause(false); }

private:
    SoundController& sound_;
};

// The bot at the controls of every game scene the player reaches; a new one for each level.
class WindowAutoplay {
public:
    WindowAutoplay(Engine& engine, std::string bot) : engine_(engine), bot_(std::move(bot)) {}
    void update() {
        auto* game = dynamic_cast<GameScene*>(engine_.scenes().current());
        // Compares addresses only; scene_ is never dereferenced, as the old scene may be gone.
        // Outside a game scene the cast gives null, which drops the bot.
        if (game != scene_) {
            scene_ = game;
            player_.reset();
            if (game)
                player_ = std::make_unique<Autoplayer>(
                    bot_ == "random" ? std::unique_ptr<Strategy>(std::make_unique<RandomBot>(1))
                                     : std::unique_ptr<Strategy>(std::make_unique<GreedyBot>(1)));
        }
        if (player_) player_->update();
    }

private:
    Engine& engine_;
    std::string bot_;
    const GameScene* scene_ = nullptr;
    std::unique_ptr<Autoplayer> player_;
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
    // The command line wins over the saved setting, which applies only when the option is absent.
    windowOptions.fullscreen = options.fullscreen.value_or(PlayerSettings::current().fullscreen);
    windowOptions.place = PlayerSettings::current().window;
    auto window = Window::open(windowOptions);
    if (!window) {
        std::fprintf(stderr, "hexpop: no window could be opened (no display?); playing the headless demo.\n");
        // Releases this context before the demo, which is given only the common options.
        app.reset();
        return runDemo(common);
    }
    if (options.home) Global::isActiveHomeScene = true;
    HomeUI::showAuthoringButtons = options.authoring;

    Engine& engine = app->engine();
    app->ads();
    // Game scenes get the player's HUD through this factory, one created for each scene it is
    // called with.
    RegisterGameScenes(engine.scenes(), [](Node& scene) -> GameHud* { return &GameUI::create(scene); });
    if (options.level > 0) {
        // A level asked for on the command line (to watch the bot, to measure) opens at once: its
        // board, cannon and HUD are the first picture, with no splash or loading bar before them.
        Global::Level = options.level;
        PreloadUI::PrepareLaunch();
        engine.scenes().load(SceneNames::Game);
    } else {
        engine.scenes().load(SceneNames::Splash);
    }
    // Carries out the load requested above before the loop starts, so the first frame already has
    // its scene.
    engine.scenes().applyPending();

    // The loop gets only a pointer to this, so it must live until runWindowed returns.
    SoundFocus focus(app->sound());
    WindowRunOptions run;
    run.quitAfterSeconds = options.quitAfter;
    run.capturePath = options.capture;
    run.printStats = options.stats;
    std::unique_ptr<WindowAutoplay> autoplay;
    if (!options.autoplay.empty()) {
        autoplay = std::make_unique<WindowAutoplay>(engine, options.autoplay);
        // Captures the local pointer by reference, which holds because the loop ends before this
        // function does. Without a bot, eachFrame stays unset.
        run.eachFrame = [&autoplay] { autoplay->update(); };
    }
    return runWindowed(engine, *window, &focus, run);
}

}  // namespace hexpop::app
