#include "platform/render/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/Log.h"

namespace hexpop {
namespace {

// Without a graphics card the "accelerated" renderer is OpenGL emulated on the CPU, which costs far
// more memory and time than SDL's own software renderer. HEXPOP_RENDERER=software|accelerated decides
// by hand.
bool preferSoftwareRenderer() {
    if (const char* choice = SDL_getenv("HEXPOP_RENDERER")) return SDL_strcmp(choice, "software") == 0;
    SDL_RWops* card = SDL_RWFromFile("/dev/dri/card0", "rb");
    if (!card) card = SDL_RWFromFile("/dev/dri/card1", "rb");
    if (card) SDL_RWclose(card);
    return card == nullptr;
}

// The game takes no text but digits, so the local input method needs none of the locale's compose
// sequences: Xlib reads thousands of them (about 17 ms of every start) unless given an empty table
// while the video starts. The setting is the player's again afterwards.
bool startVideo() {
    const char* own = std::getenv("XCOMPOSEFILE");
    const std::optional<std::string> players = own ? std::optional<std::string>(own) : std::nullopt;
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (players)
        setenv("XCOMPOSEFILE", players->c_str(), 1);
    else
        unsetenv("XCOMPOSEFILE");
    return started;
}

InputEvent signal(InputType type) {
    InputEvent e;
    e.type = type;
    return e;
}

NavigationKey navigationKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_PAGEUP:
            return NavigationKey::PageUp;
        case SDLK_PAGEDOWN:
            return NavigationKey::PageDown;
        case SDLK_HOME:
            return NavigationKey::Home;
        case SDLK_END:
            return NavigationKey::End;
        default:
            return NavigationKey::None;
    }
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
    if (!startVideo()) {
        log::error(std::string("no video: ") + SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    const bool software = preferSoftwareRenderer();
    // The software renderer then also draws into a plain window surface rather than an emulated one.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Smooth scaling for art drawn smaller or larger than its raster.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    WindowPlace place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
    if (options.fitDisplay) {
        std::vector<WindowPlace> displays;
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect r{};
            if (SDL_GetDisplayUsableBounds(i, &r) == 0) displays.push_back({r.x, r.y, r.w, r.h});
        }
        place = chooseWindowPlace(options.place, displays, place);
    }
    w->window_ = SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height, flags);
    if (!w->window_) {
        log::error(std::string("could not open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 180, 320);
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!software) w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, rendererFlags);
    if (!w->sdlRenderer_) w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    SDL_RendererInfo info{};
    w->softwareSurface_ = w->sdlRenderer_ && SDL_GetRendererInfo(w->sdlRenderer_, &info) == 0 &&
                          (info.flags & SDL_RENDERER_SOFTWARE);
    if (!w->sdlRenderer_) {
        log::error(std::string("could not create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    w->fullscreen_ = options.fullscreen;
    w->controls_ = std::make_unique<PlayControls>();
    w->renderer_ = std::make_unique<Renderer>(w->sdlRenderer_);
    if (w->softwareSurface_)
        w->renderer_->setTargetSurface([window = w->window_] { return SDL_GetWindowSurface(window); });
    w->refreshSize();
    return w;
}

Window::~Window() {
    controls_.reset();
    if (gamepadsStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::refreshSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    letterbox_ = Letterbox(w, h);
}

WindowPlace Window::place() const {
    WindowPlace p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    return p;
}

float Window::pixelDensity() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(w) : 1.f;
}

void Window::setFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warning(std::string("fullscreen change refused: ") + SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
    refreshSize();
}

bool Window::present() {
    const bool shown = show();
    // Gamepads are looked for once the first picture is on the screen, which their start (a look
    // through the input devices) would otherwise hold up; one already plugged in is announced then.
    if (shown && !gamepadsTried_) startGamepads();
    return shown;
}

void Window::startGamepads() {
    gamepadsTried_ = true;
    // Without gamepad support the game still plays with the mouse and the keyboard.
    gamepadsStarted_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!gamepadsStarted_) log::info(std::string("no gamepads: ") + SDL_GetError());
}

bool Window::show() {
    const DirtyRegion& change = renderer_->lastChange();
    // Nothing changed: the screen keeps the picture it shows.
    if (change.unchanged()) return false;
    if (!softwareSurface_ || change.isWhole()) {
        SDL_RenderPresent(sdlRenderer_);
        return true;
    }
    // The software renderer draws straight into the window's surface; only the changed boxes of it
    // go to the screen.
    SDL_RenderFlush(sdlRenderer_);
    // Kept from present to present, so that presenting allocates nothing once it has grown.
    thread_local std::vector<SDL_Rect> rects;
    rects.clear();
    for (const PixelBox& b : change.boxes())
        rects.push_back({b.x, b.y, b.w, b.h});
    if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0)
        SDL_RenderPresent(sdlRenderer_);
    return true;
}

std::vector<InputEvent> Window::pollEvents() {
    std::vector<InputEvent> out;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (rawHook_ && rawHook_(event)) continue;
        translate(event, out);
    }
    return out;
}

InputEvent Window::pointerAt(InputType type, int pointer, Vec2 screen, bool pressed) const {
    InputEvent e;
    e.type = type;
    e.pointer = pointer;
    e.screen = screen;
    e.design = letterbox_.screenToDesign(screen);
    e.pressed = pressed;
    return e;
}

void Window::translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    // Mouse positions come in window points; the letterbox is in real pixels.
    auto fromPoints = [&](int x, int y) {
        float density = pixelDensity();
        return Vec2{x * density, y * density};
    };
    auto fromTouch = [&](float x, float y) { return Vec2{x * pixelWidth(), y * pixelHeight()}; };
    if (controls_ && controls_->translate(event, out)) return;
    switch (event.type) {
        case SDL_QUIT:
            out.push_back(signal(InputType::Quit));
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    out.push_back(signal(InputType::FocusLost));
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    out.push_back(signal(InputType::FocusGained));
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // Shown again after being covered: the whole picture goes to the screen again.
                    renderer_->invalidate();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    refreshSize();
                    out.push_back(signal(InputType::Resized));
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN: {
            SDL_Keycode key = event.key.keysym.sym;
            bool altEnter = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
            if (event.key.repeat) break;
            if (key == SDLK_F11 || altEnter) {
                toggleFullscreen();
                out.push_back(signal(InputType::Resized));
            } else if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
                out.push_back(signal(InputType::Back));
            } else if (NavigationKey nav = navigationKey(key); nav != NavigationKey::None) {
                InputEvent e = signal(InputType::Key);
                e.key = nav;
                out.push_back(e);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            InputEvent e = pointerAt(InputType::Wheel, 0, fromPoints(x, y), mouseDown_);
            float notches = event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            e.wheel = notches;
            out.push_back(e);
            break;
        }
        // Touches also arrive as synthetic mouse events; those are dropped in favour of the touch.
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = true;
            out.push_back(
                pointerAt(InputType::PointerDown, 0, fromPoints(event.button.x, event.button.y), true));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            out.push_back(
                pointerAt(InputType::PointerMove, 0, fromPoints(event.motion.x, event.motion.y), mouseDown_));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                !mouseDown_)
                break;
            mouseDown_ = false;
            out.push_back(
                pointerAt(InputType::PointerUp, 0, fromPoints(event.button.x, event.button.y), false));
            break;
        case SDL_FINGERDOWN:
            if (activeFinger_ != -1) break;
            activeFinger_ = event.tfinger.fingerId;
            out.push_back(
                pointerAt(InputType::PointerDown, 1, fromTouch(event.tfinger.x, event.tfinger.y), true));
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId != activeFinger_) break;
            out.push_back(
                pointerAt(InputType::PointerMove, 1, fromTouch(event.tfinger.x, event.tfinger.y), true));
            break;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId != activeFinger_) break;
            activeFinger_ = -1;
            out.push_back(
                pointerAt(InputType::PointerUp, 1, fromTouch(event.tfinger.x, event.tfinger.y), false));
            break;
        default:
            break;
    }
}

}  // namespace hexpop
