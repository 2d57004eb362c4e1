#pragma once
// Runs the engine in a real window: real time drives the fixed simulation frames, every display
// refresh draws the current scene's views, and input reaches the scene in the frame's input stage.
#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/render/Window.h"

namespace hexpop::app {

class AudioFocus {
public:
    virtual ~AudioFocus() = default;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

/// For start-up tests and measurements: stop by itself, keep the last frame, report the frame times.
struct WindowRunOptions {
    double quitAfterSeconds = 0;      ///< 0: until the window is closed
    std::string capturePath;          ///< the last drawn frame as PNG, written before quitting
    bool printStats = false;          ///< frames, frame gaps and CPU per frame on stderr at the end
    std::function<void()> eachFrame;  ///< runs in every frame's input stage, after the window's events
};

/// Plays until the window is closed (or the run option says stop); returns the process exit code.
int runWindowed(Engine& engine, Window& window, AudioFocus* audio, const WindowRunOptions& options = {});

}  // namespace hexpop::app
