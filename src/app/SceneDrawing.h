#pragma once
// Draws a scene's views, back to front, each with its own camera, onto a renderer's target.
#include "platform/Scene.h"
#include "platform/render/Renderer.h"

namespace hexpop::app {

void drawSceneViews(Renderer& renderer, const Scene& scene, int pixelWidth, int pixelHeight);

}  // namespace hexpop::app
