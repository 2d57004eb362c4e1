#include "screens/flow/UIController.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/Letterbox.h"
#include "platform/ui/UiMotion.h"
#include "screens/widgets/UiSound.h"

namespace hexpop {
namespace {

// The scene that a switch asked for starts under the overlay; its own switcher lifts it.
bool switchArriving = false;

constexpr Color kOverlay = Color::rgb(26, 14, 52);

}  // namespace

UIController::UIController() : Canvas("UIController") {
    instance = this;
    setSortOrder(1000);
    setDrawOrder(1000);
    // The game draws in its design frame whatever the window, so the screen is the design size and
    // the overlay needs no scaling.
    const Vec2 screen{kDesignWidth, kDesignHeight};
    canvasScale = std::max(screen.x / kDesignWidth, screen.y / kDesignHeight);
    IsToggleEnabled = true;
    canvasObj = createChild<Image>("Overlay");
    canvasObj->stretch(0, 0, 0, 0);
    canvasObj->setColor(kOverlay);
    canvasObj->setRaycastTarget(true);  // while it shows, nothing behind it can be pressed
    canvasObj->setActive(false);
    if (switchArriving) {
        switchArriving = false;
        arriving_ = true;
        canvasObj->setActive(true);
    }
}

UIController::~UIController() {
    if (instance == this) instance = nullptr;
}

void UIController::SwitchScene(std::string_view sceneName) {
    SceneManager& scenes = Engine::current()->scenes();
    if (isLoading || scenes.hasPending()) return;
    if (!scenes.hasScene(sceneName)) {
        log::error("scene '" + std::string(sceneName) + "' is not part of this game");
        return;
    }
    Engine::current()->scheduler().stopAll(this);
    isLoading = true;
    target_ = std::string(sceneName);
    canvasObj->setActive(true);
    canvasObj->setAlpha(0);
    playUiClip(UiClip::SfxScreenSwitchingIn);
    fadeTo(*this, *canvasObj, kOverlay.a, {switchingDuration}, [this] {
        switchArriving = true;
        if (!Engine::current()->scenes().load(target_)) {
            switchArriving = false;
            isLoading = false;
            canvasObj->setActive(false);
        }
    });
}

void UIController::Switch(std::string_view sceneName) {
    if (instance) {
        instance->SwitchScene(sceneName);
        return;
    }
    Engine::current()->scenes().load(sceneName);
}

void UIController::arrive() {
    arriving_ = false;
    playUiClip(UiClip::SfxScreenSwitchingOut);
    fadeTo(*this, *canvasObj, 0, {switchingDuration}, [this] { canvasObj->setActive(false); });
}

void UIController::update(float dt) {
    Canvas::update(dt);
    // The first frame of the new scene has run: the load is complete.
    if (arriving_) arrive();
}

}  // namespace hexpop
