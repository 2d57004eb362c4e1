#include "app/WindowedDriver.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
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

double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double monotonicSeconds() {
    return seconds(CLOCK_MONOTONIC);
}

// A scene not ready by then goes on at the clock's pace, and is shown once it is ready.
constexpr double kUnseenLeadInSeconds = 0.5;

// To a deadline rather than for a duration: the time a turn took and a late wake-up do not add up
// from one turn to the next.
void sleepUntil(double monotonic) {
    timespec t{};
    t.tv_sec = static_cast<time_t>(monotonic);
    t.tv_nsec = static_cast<long>((monotonic - static_cast<double>(t.tv_sec)) * 1e9);
    if (t.tv_nsec >= 1000000000L) {
        ++t.tv_sec;
        t.tv_nsec -= 1000000000L;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
    }
}

// Frames are the pictures presented; the loop's turns that changed nothing present none.
void printStats(const std::vector<double>& gaps, std::size_t turns, double cpuSeconds, double wallSeconds) {
    if (gaps.empty()) return;
    const std::size_t frames = gaps.size() + 1;
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    double p99 = sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(sorted.size() * 0.99))];
    std::fprintf(stderr,
                 "frames %zu, %.1f fps, p99 frame gap %.1f ms, CPU %.2f ms per frame, %zu turns, "
                 "CPU %.0f ms per second\n",
                 frames, static_cast<double>(frames) / wallSeconds, p99 * 1000, cpuSeconds * 1000 / frames,
                 turns, cpuSeconds * 1000 / wallSeconds);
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
    // Until the first picture nobody sees the game, so a scene's lead-in (a level waits a few frames
    // before the cannon loads its first ball) runs at once rather than at the clock's pace.
    engine.runUntil(
        [&] {
            const Scene* scene = engine.scenes().current();
            return scene && scene->readyToShow();
        },
        kUnseenLeadInSeconds);
    bool running = true;
    bool captureFailed = false;
    bool focused = true;
    const double begin = monotonicSeconds();
    const double cpuBegin = seconds(CLOCK_PROCESS_CPUTIME_ID);
    double previousTurn = begin;
    double previousPresent = -1;
    std::vector<double> gaps;
    std::size_t turns = 0;
    bool composed = false;
    const Scene* lastShown = nullptr;
    // A picture composed in one turn goes to the screen first thing in the next, so pictures leave at
    // one steady moment of their frames however long each took to compose, with one sleep a turn.
    auto present = [&] {
        if (!composed) return;
        composed = false;
        if (!window.present()) return;
        const double presentedAt = monotonicSeconds();
        if (previousPresent >= 0) gaps.push_back(presentedAt - previousPresent);
        previousPresent = presentedAt;
    };
    while (running) {
        present();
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
        const double now = monotonicSeconds();
        const double elapsed = now - previousTurn;
        previousTurn = now;
        ++turns;
        // A game without focus stands still: no simulated time passes while it is in the background.
        if (focused) engine.advanceRealTime(elapsed);
        const double runSeconds = now - begin;
        const bool last = options.quitAfterSeconds > 0 && runSeconds >= options.quitAfterSeconds;
        // The picture read back must be whole, also where the target forgets its pixels; so must a
        // picture with widgets drawn over it.
        if ((last && !options.capturePath.empty()) || widgets.active()) window.renderer().invalidate();
        Scene* scene = engine.scenes().current();
        const bool shown = scene && scene->readyToShow();
        if (shown) {
            // A scene's first picture shows dozens of pictures never drawn before.
            if (scene != lastShown) {
                prepareSceneArt(window.renderer(), *scene, window.pixelWidth(), window.pixelHeight());
                lastShown = scene;
            }
            drawSceneViews(window.renderer(), *scene, window.pixelWidth(), window.pixelHeight());
            widgets.draw();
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
        if (shown) {
            SDL_RenderFlush(window.sdlRenderer());
            composed = true;
        }
        // The simulation moves 60 times a second, so more pictures show nothing new; without vsync
        // the loop would otherwise draw as fast as it can. The first picture leaves at once: the
        // player waits for it, and there is no steady moment to keep yet.
        if (!running || previousPresent < 0) present();
        if (running && !focused)
            SDL_Delay(50);
        else if (running)
            sleepUntil(now + engine.secondsToNextCall());
    }
    if (options.printStats)
        printStats(gaps, turns, seconds(CLOCK_PROCESS_CPUTIME_ID) - cpuBegin, monotonicSeconds() - begin);
    // The next run opens the window where the player leaves it now.
    if (!window.isFullscreen()) {
        PlayerSettings::current().window = window.place();
        PlayerSettings::current().save();
    }
    engine.setInputHook({});
    return captureFailed ? 1 : 0;
}

}  // namespace hexpop::app
