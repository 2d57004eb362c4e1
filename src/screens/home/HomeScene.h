#pragma once
// The home screen scene "Home": the home screen and the scene switcher over it.
#include "platform/Scene.h"

namespace hexpop {

class HomeUI;
class UIController;

class HomeScene : public Scene {
public:
    HomeScene();

    void build() override;
    void handleInput(const InputEvent& event) override;

    HomeUI* ui() const { return ui_; }

private:
    HomeUI* ui_ = nullptr;
    UIController* switcher_ = nullptr;
};

}  // namespace hexpop
