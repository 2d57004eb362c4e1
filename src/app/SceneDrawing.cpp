/*
 * Draws a scene through one shared routine, either as a finished frame or inside the renderer's
 * art preparation, so both walk the same views with the same cameras.
 */
#include "app/SceneDrawing.h"

#include "platform/render/Camera.h"

namespace hexpop::app {
namespace {

void drawViews(Renderer& renderer, const Scene& scene, int pixelWidth, int pixelHeight) {
    std::vector<SceneView> views = scene.views();
    // The first view's background fills the frame, even if that view has no root and is skipped
    // below. Ending the frame is left to the caller.
    renderer.beginFrame(views.empty() ? Color::black() : views.front().background, Color::black());
    Camera camera;
    camera.setScreenSize(pixelWidth, pixelHeight);
    for (const SceneView& view : views) {
        if (!view.root) continue;
        camera.setPosition(view.cameraPosition);
        renderer.draw(*view.root, camera);
    }
}

}  // namespace

void drawSceneViews(Renderer& renderer, const Scene& scene, int pixelWidth, int pixelHeight) {
    drawViews(renderer, scene, pixelWidth, pixelHeight);
    renderer.endFrame();
}

void prepareSceneArt(Renderer& renderer, const Scene& scene, int pixelWidth, int pixelHeight) {
    renderer.prepareArt([&] { drawViews(renderer, scene, pixelWidth, pixelHeight); });
}

}  // namespace hexpop::app
