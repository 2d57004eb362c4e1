#pragma once
// Draws a scene's views, back to front, each with its own camera, onto a renderer's target.
#include "platform/Scene.h"
#include "platform/render/Renderer.h"

namespace hexpop::app {

void drawSceneViews(Renderer& renderer, const Scene& scene, int pixelWidth, int pixelHeight);
/// Rasterizes at once, on several threads, the pictures the scene's next frame shows for the first
/// time, rather than one after another as it draws them.
void prepareSceneArt(Renderer& renderer, const Scene& scene, int pixelWidth, int pixelHeight);

}  // namespace hexpop::app
