/*
 * Builds the map screen with its scene switcher, and passes input to the screen only while no
 * switch is running.
 */
#include "screens/map/MapScene.h"

#include "screens/flow/SceneNames.h"
#include "screens/flow/UIController.h"
#include "screens/map/MapUIManagerUnLimitLevel.h"

namespace hexpop {

MapScene::MapScene() : Scene(SceneNames::Map) {}

void MapScene::build() {
    ui_ = createChild<MapUIManagerUnLimitLevel>();
    // Created second, so that it lies over the map screen.
    switcher_ = createChild<UIController>();
    ui_->Start();
}

void MapScene::handleInput(const InputEvent& event) {
    // Nothing is pressed while the screen changes.
    if (switcher_->isSwitching()) return;
    ui_->handleInput(event);
}

}  // namespace hexpop
