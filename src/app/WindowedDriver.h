#pragma once
// Runs the engine in a real window: real time drives the fixed simulation frames, every display
// refresh draws the current scene's views, and input reaches the scene in the frame's input stage.
#include "platform/Engine.h"
#include "platform/render/Window.h"

namespace hexpop::app {

class AudioFocus {
public:
    virtual ~AudioFocus() = default;
    virtual void pause() = 0;
    virtual void resume() = 0;
};

/// Plays until the window is closed; returns the process exit code.
int runWindowed(Engine& engine, Window& window, AudioFocus* audio);

}  // namespace hexpop::app
