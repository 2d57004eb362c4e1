#include "app/WindowedDriver.h"

#include <SDL.h>

#include <vector>

#include "app/SceneDrawing.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace hexpop::app {
namespace {

void drawScene(Scene& scene, Window& window) {
    drawSceneViews(window.renderer(), scene, window.pixelWidth(), window.pixelHeight());
    window.present();
}

}  // namespace

int runWindowed(Engine& engine, Window& window, AudioFocus* audio) {
    std::vector<InputEvent> pending;
    engine.setInputHook([&] {
        Scene* scene = engine.scenes().current();
        for (const InputEvent& e : pending)
            if (scene) scene->handleInput(e);
        pending.clear();
    });
    bool running = true;
    bool focused = true;
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (running) {
        for (const InputEvent& e : window.pollEvents()) {
            switch (e.type) {
                case InputType::Quit: running = false; break;
                case InputType::FocusLost:
                    focused = false;
                    if (audio) audio->pause();
                    break;
                case InputType::FocusGained:
                    focused = true;
                    if (audio) audio->resume();
                    break;
                default: pending.push_back(e); break;
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        // A game without focus stands still: no simulated time passes while it is in the background.
        if (focused) engine.advanceRealTime(elapsed);
        if (Scene* scene = engine.scenes().current()) drawScene(*scene, window);
        if (!focused) SDL_Delay(50);
    }
    engine.setInputHook({});
    return 0;
}

}  // namespace hexpop::app
