#pragma once
// The scene switcher of a scene: a transition overlay on a canvas of its own, above everything else.
// SwitchScene darkens the screen with the switching-in sound and asks for the scene; the switcher
// of the scene that arrives starts dark and clears the screen with the switching-out sound. While a
// switch is under way every further request is ignored, so two quick presses load one scene.
#include <string>
#include <string_view>

#include "platform/Math.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace hexpop {

class UIController : public Canvas {
public:
    /// The switcher of the current scene; set on creation, cleared when it goes.
    static inline UIController* instance = nullptr;

    UIController();
    ~UIController() override;

    Node* Quit = nullptr;
    bool backLeavesApp = false;
    Vec2 fingerPos;
    bool isLoading = false;
    float switchingDuration = 0.25f;  ///< the overlay's fade each way
    bool IsToggleEnabled = false;
    float canvasScale = 1;  ///< the overlay's scale: the larger of the screen's size over 720 × 1280
    Image* canvasObj;       ///< the transition overlay

    /// Changes scene behind the overlay; ignored while a switch is loading. An unknown scene is
    /// logged and changes nothing.
    void SwitchScene(std::string_view sceneName);

    /// The overlay is up (a scene is leaving or has just arrived): nothing is pressed meanwhile.
    bool isSwitching() const { return canvasObj->activeSelf(); }

    /// Switches through the current scene's switcher, or loads directly when the scene has none.
    static void Switch(std::string_view sceneName);

    void update(float dt) override;

private:
    void arrive();

    std::string target_;
    bool arriving_ = false;
};

}  // namespace hexpop
