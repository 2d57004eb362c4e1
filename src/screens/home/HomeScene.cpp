/*
 * Builds the home screen with the scene switcher over it, and passes input to the screen only
 * while no switch is running.
 */
#include "screens/home/HomeScene.h"

#include "screens/flow/SceneNames.h"
#include "screens/flow/UIController.h"
#include "screens/home/HomeUI.h"

namespace hexpop {

HomeScene::HomeScene() : Scene(SceneNames::Home) {}

void HomeScene::build() {
    ui_ = createChild<HomeUI>();
    switcher_ = createChild<UIController>();
    ui_->Start();
}

void HomeScene::handleInput(const InputEvent& event) {
    if (switcher_->isSwitching()) return;
    ui_->handleInput(event);
}

}  // namespace hexpop
