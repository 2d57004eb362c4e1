/*
 * Runs Dear ImGui inside the game's SDL window. The constructor sets up the context and both
 * backends and hooks the window's raw events; after that, each draw() builds and renders one
 * widget frame. Hook, draw() and active() all ask the scene manager for the current scene and do
 * nothing unless it is an EditorControls, so no scene pointer outlives a scene change.
 */
#include "app/ImGuiHost.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <filesystem>

#include "editors/EditorControls.h"
#include "platform/Scene.h"

namespace hexpop::app {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

bool isPointerEvent(const SDL_Event& e) {
    return e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP ||
           e.type == SDL_MOUSEWHEEL || e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP ||
           e.type == SDL_FINGERMOTION;
}

bool isKeyEvent(const SDL_Event& e) {
    return e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_TEXTINPUT;
}

}  // namespace

ImGuiHost::ImGuiHost(Engine& engine, Window& window) : engine_(engine), window_(window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the layout is the editors' own, not remembered
    std::error_code ec;
    // The existence check takes an error code so it cannot throw; without this font ImGui falls
    // back to its built-in one.
    if (std::filesystem::exists(kFont, ec)) io.Fonts->AddFontFromFileTTF(kFont, 15.0f);
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(window.sdlWindow());
    ImGui_ImplSDLRenderer_Init(window.sdlRenderer());
    window_.setRawEventHook([this](const SDL_Event& event) {
        auto* controls = dynamic_cast<EditorControls*>(engine_.scenes().current());
        if (!controls) return false;
        ImGui_ImplSDL2_ProcessEvent(&event);
        const ImGuiIO& io = ImGui::GetIO();
        // A press belongs to the widgets where they are drawn, whatever the toolkit saw last; moves
        // and releases always reach the scene too, so a stroke ends wherever the pointer lifts.
        if (event.type == SDL_MOUSEBUTTONDOWN)
            return controls->widgetsAt(
                {static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        // WantCaptureMouse was worked out at the last NewFrame, which is good enough for a wheel
        // turn but not for a press on a widget that has just appeared.
        if (event.type == SDL_MOUSEWHEEL) return io.WantCaptureMouse;
        if (isPointerEvent(event)) return false;
        if (isKeyEvent(event)) return io.WantCaptureKeyboard || io.WantTextInput;
        return false;
    });
}

ImGuiHost::~ImGuiHost() {
    // The hook captures this and calls the SDL backend, so it goes first; the backends then shut
    // down before the context they live in.
    window_.setRawEventHook({});
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ImGuiHost::active() const {
    return dynamic_cast<EditorControls*>(engine_.scenes().current()) != nullptr;
}

void ImGuiHost::draw() {
    auto* controls = dynamic_cast<EditorControls*>(engine_.scenes().current());
    if (!controls) return;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const float density = window_.pixelDensity();
    const PixelRect& viewport = window_.letterbox().viewport();
    ControlsFrame frame;
    frame.density = density;
    // The viewport is in pixels while ImGui lays out in window units: at density 2, a viewport
    // starting at pixel 200 has its origin at 100.
    frame.origin = {viewport.x / density, viewport.y / density};
    frame.scale = window_.letterbox().scale() / density;
    controls->drawControls(frame);
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace hexpop::app
