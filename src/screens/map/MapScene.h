#pragma once
// The level map scene "MapLevelUnLimit": the map screen and the scene switcher over it.
#include "platform/Scene.h"

namespace hexpop {

class MapUIManagerUnLimitLevel;
class UIController;

class MapScene : public Scene {
public:
    MapScene();

    void build() override;
    void handleInput(const InputEvent& event) override;

    MapUIManagerUnLimitLevel* ui() const { return ui_; }

private:
    MapUIManagerUnLimitLevel* ui_ = nullptr;
    UIController* switcher_ = nullptr;
};

}  // namespace hexpop
