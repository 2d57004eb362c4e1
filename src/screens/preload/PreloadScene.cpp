/*
 * Builds the two opening scenes. SplashScene draws a background and a bubble, then requests the
 * preload scene in the same build call. PreloadScene creates a PreloadUI and starts it, leaving
 * the rest of the loading to that object.
 */
#include "screens/preload/PreloadScene.h"

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "screens/flow/SceneNames.h"
#include "screens/preload/PreloadUI.h"

namespace hexpop {

SplashScene::SplashScene() : Scene(SceneNames::Splash) {}

void SplashScene::build() {
    auto* canvas = createChild<Canvas>("Splash");
    auto* bg = canvas->createChild<Image>("Bg", "background_1");
    bg->stretch(0, 0, 0, 0);
    auto* bubble = canvas->createChild<Image>("Bubble", "bubble_orange", Vec2{150, 150});
    bubble->setAnchoredPosition({0, -20});
    Engine::current()->scenes().load(SceneNames::PreloadPath);
}

PreloadScene::PreloadScene() : Scene(SceneNames::Preload) {}

void PreloadScene::build() {
    ui_ = createChild<PreloadUI>();
    ui_->Start();
}

}  // namespace hexpop
