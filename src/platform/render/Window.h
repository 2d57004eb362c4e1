#pragma once
// The windowed driver's host: a resizable portrait SDL window, HiDPI aware, with a renderer, that
// turns SDL events into InputEvents. The driver runs the loop: poll, simulate, draw, present.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/InputEvent.h"
#include "platform/render/Letterbox.h"
#include "platform/render/PlayControls.h"
#include "platform/render/Renderer.h"
#include "platform/render/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace hexpop {

struct WindowOptions {
    std::string title = "HexPop";
    int width = 450;  ///< in window points (a HiDPI screen has more pixels); used without a display
    int height = 800;
    /// Where the player left the window; empty, or no longer on any display: fitted to the display.
    WindowPlace place;
    bool fitDisplay = true;  ///< false: exactly width × height, centred (tests)
    bool fullscreen = false;
    bool vsync = true;
};

class Window {
public:
    /// Starts SDL video and opens the window; null (and a log line) when that is impossible.
    static std::unique_ptr<Window> open(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Every event since the last call, translated; the fullscreen keys (F11, Alt+Enter) are handled here,
    /// the keyboard's and gamepads' play controls by PlayControls.
    std::vector<InputEvent> pollEvents();
    /// Shows what the renderer's last frame changed: nothing when it changed nothing, only the changed
    /// boxes on the software renderer. Returns whether anything went to the screen.
    bool present();

    Renderer& renderer() { return *renderer_; }
    bool isFullscreen() const { return fullscreen_; }
    /// Where the window is now, in screen points.
    WindowPlace place() const;
    void setFullscreen(bool fullscreen);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }

    /// The drawable size in real pixels, and real pixels per window point.
    int pixelWidth() const { return letterbox_.screenWidth(); }
    int pixelHeight() const { return letterbox_.screenHeight(); }
    float pixelDensity() const;
    const Letterbox& letterbox() const { return letterbox_; }

    /// Sees every raw SDL event first (the editor's widget toolkit); returning true swallows it.
    void setRawEventHook(std::function<bool(const SDL_Event&)> hook) { rawHook_ = std::move(hook); }
    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return sdlRenderer_; }

    /// Turns one SDL event into input events (appended); public so tests can feed synthetic events.
    void translate(const SDL_Event& event, std::vector<InputEvent>& out);

private:
    Window() = default;
    void refreshSize();
    /// Puts what changed on the screen; false when nothing did.
    bool show();
    void startGamepads();
    InputEvent pointerAt(InputType type, int pointer, Vec2 screen, bool pressed) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Letterbox letterbox_;
    bool fullscreen_ = false;
    bool softwareSurface_ = false;  ///< the software renderer, drawing into the window's surface
    bool mouseDown_ = false;
    long long activeFinger_ = -1;  ///< the one touch followed; others are ignored until it lifts
    std::function<bool(const SDL_Event&)> rawHook_;
    bool gamepadsTried_ = false;
    bool gamepadsStarted_ = false;
    std::unique_ptr<PlayControls> controls_;
};

}  // namespace hexpop
