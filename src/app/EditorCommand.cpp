/*
 * Opens a window on one of the authoring screens and runs it until the window loop returns, whose
 * result is the exit code. The context is made with device sound and persistent storage, and the
 * game's scenes are registered along with the editors' own.
 */
#include <cstdio>

#include "app/AppContext.h"
#include "app/Commands.h"
#include "app/GameScenes.h"
#include "app/WindowedDriver.h"
#include "editors/GenLevelEditor.h"
#include "editors/MapEditor.h"
#include "editors/PatternEditor.h"
#include "platform/render/Window.h"
#include "screens/hud/GameUI.h"

namespace hexpop::app {

int runEditor(const CommonOptions& common, const EditorOptions& options) {
    std::string error;
    auto app = AppContext::create(common, AudioMode::Device, true, error);
    if (!app) {
        std::fprintf(stderr, "hexpop editor: %s\n", error.c_str());
        return 1;
    }
    WindowOptions windowOptions;
    windowOptions.title = "HexPop editor";
    windowOptions.height = 900;
    windowOptions.width = 506;
    // Opened after the context and so destroyed before it, while the engine still exists.
    auto window = Window::open(windowOptions);
    if (!window) {
        std::fprintf(stderr, "hexpop editor: no window could be opened (no display?)\n");
        return 1;
    }
    Engine& engine = app->engine();
    // Every scene, so that back buttons and the play test lead into the game itself.
    RegisterGameScenes(engine.scenes(), [](Node& scene) -> GameHud* { return &GameUI::create(scene); });
    // Anything but the other two names means the map; the command line has already limited the
    // choice to three.
    const char* scene = options.screen == "pattern"     ? PatternEditor::kName
                        : options.screen == "generator" ? GenLevelEditor::kName
                                                        : MapEditor::kName;
    engine.scenes().load(scene);
    engine.scenes().applyPending();
    WindowRunOptions run;
    run.quitAfterSeconds = options.quitAfter;
    run.capturePath = options.capture;
    return runWindowed(engine, *window, nullptr, run);
}

}  // namespace hexpop::app
