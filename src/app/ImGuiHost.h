#pragma once
// The window's widget toolkit (Dear ImGui on SDL and its renderer): while the current scene has
// editor controls it sees the window's events first and draws the controls over the scene.
#include <memory>

#include "platform/Engine.h"
#include "platform/render/Window.h"

namespace hexpop::app {

class ImGuiHost {
public:
    ImGuiHost(Engine& engine, Window& window);
    ~ImGuiHost();
    ImGuiHost(const ImGuiHost&) = delete;
    ImGuiHost& operator=(const ImGuiHost&) = delete;

    /// Draws the current scene's controls, if it has any; call after the scene is drawn.
    void draw();
    /// Whether the current scene has controls drawn over it (the renderer cannot see those draws,
    /// so such frames are drawn and presented whole).
    bool active() const;

private:
    Engine& engine_;
    Window& window_;
};

}  // namespace hexpop::app
