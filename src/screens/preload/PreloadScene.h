#pragma once
// The scenes before the first real screen: the splash, which asks for the preload scene at once,
// and the preload scene "_Preload" (also loaded by its path "Scenes/_Preload").
#include "platform/Scene.h"

namespace hexpop {

class PreloadUI;

class SplashScene : public Scene {
public:
    SplashScene();
    void build() override;
};

class PreloadScene : public Scene {
public:
    PreloadScene();
    void build() override;
    PreloadUI* ui() const { return ui_; }

private:
    PreloadUI* ui_ = nullptr;
};

}  // namespace hexpop
