#include "app/WindowedDriver.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "app/ImGuiHost.h"
#include "app/SceneDrawing.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/PngFile.h"
#include "progress/PlayerSettings.h"

namespace hexpop::app {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

bool saveFrame(Window& window, const std::string& path, std::string& error) {
    SDL_Renderer* sdl = window.sdlRenderer();
    int w = window.pixelWidth(), h = window.pixelHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    bool ok =
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    if (!ok) error = SDL_GetError();
    ok = ok && WritePngFile(surface, path, error);
    SDL_FreeSurface(surface);
    return ok;
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Frames are the loop's turns; only those that changed something are presented.
void printStats(const std::vector<double>& gaps, std::size_t presented, double cpuSeconds,
                double wallSeconds) {
    if (gaps.empty()) return;
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    double p99 = sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(sorted.size() * 0.99))];
    std::fprintf(stderr,
                 "frames %zu, %.1f fps, p99 frame gap %.1f ms, CPU %.2f ms per frame, %zu presented, "
                 "CPU %.0f ms per second\n",
                 gaps.size(), static_cast<double>(gaps.size()) / wallSeconds, p99 * 1000,
                 cpuSeconds * 1000 / gaps.size(), presented, cpuSeconds * 1000 / wallSeconds);
}

}  // namespace

int runWindowed(Engine& engine, Window& window, AudioFocus* audio, const WindowRunOptions& options) {
    std::vector<InputEvent> pending;
    engine.setInputHook([&] {
        Scene* scene = engine.scenes().current();
        for (const InputEvent& e : pending)
            if (scene) scene->handleInput(e);
        pending.clear();
        if (options.eachFrame) options.eachFrame();
    });
    ImGuiHost widgets(engine, window);
    bool running = true;
    bool captureFailed = false;
    bool focused = true;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const Uint64 begin = SDL_GetPerformanceCounter();
    const double cpuBegin = processCpuSeconds();
    Uint64 last = begin;
    std::vector<double> gaps;
    std::size_t presented = 0;
    while (running) {
        for (const InputEvent& e : window.pollEvents()) {
            switch (e.type) {
                case InputType::Quit:
                    running = false;
                    break;
                case InputType::FocusLost:
                    focused = false;
                    if (audio) audio->pause();
                    break;
                case InputType::FocusGained:
                    focused = true;
                    if (audio) audio->resume();
                    break;
                default:
                    pending.push_back(e);
                    break;
            }
        }
        if (window.isFullscreen() != PlayerSettings::current().fullscreen) {
            PlayerSettings::current().fullscreen = window.isFullscreen();
            PlayerSettings::current().save();
        }
        if (engine.scenes().quitRequested()) running = false;
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = static_cast<double>(now - last) / frequency;
        last = now;
        // A game without focus stands still: no simulated time passes while it is in the background.
        if (focused) engine.advanceRealTime(elapsed);
        double runSeconds = static_cast<double>(now - begin) / frequency;
        const bool last = options.quitAfterSeconds > 0 && runSeconds >= options.quitAfterSeconds;
        // The picture read back must be whole, also where the target forgets its pixels; so must a
        // picture with widgets drawn over it.
        if ((last && !options.capturePath.empty()) || widgets.active()) window.renderer().invalidate();
        Scene* scene = engine.scenes().current();
        const bool shown = scene && scene->readyToShow();
        if (shown) {
            drawSceneViews(window.renderer(), *scene, window.pixelWidth(), window.pixelHeight());
            widgets.draw();
            gaps.push_back(elapsed);
        }
        // The run ends on a picture that was shown.
        if (last && shown) {
            running = false;
            std::string error;
            if (!options.capturePath.empty() && !saveFrame(window, options.capturePath, error)) {
                std::fprintf(stderr, "hexpop: the frame was not saved: %s\n", error.c_str());
                captureFailed = true;
            }
        }
        if (shown && window.present()) ++presented;
        if (!focused) {
            SDL_Delay(50);
        } else {
            // The simulation moves 60 times a second, so more pictures show nothing new; without
            // vsync the loop would otherwise draw as fast as it can.
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < kFrameSeconds - 0.001) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
        }
    }
    if (options.printStats)
        printStats(gaps, presented, processCpuSeconds() - cpuBegin,
                   static_cast<double>(SDL_GetPerformanceCounter() - begin) / frequency);
    // The next run opens the window where the player leaves it now.
    if (!window.isFullscreen()) {
        PlayerSettings::current().window = window.place();
        PlayerSettings::current().save();
    }
    engine.setInputHook({});
    return captureFailed ? 1 : 0;
}

}  // namespace hexpop::app
