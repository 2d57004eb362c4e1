#pragma once
// The aiming pad: an invisible surface over the play area, above the cannon and below the HUD's top
// bar. The finger turns the barrel while it is down and fires when it is lifted inside the pad;
// lifting it outside cancels the aim. Handlers take design-space points (the driver and the bot feed
// them) and turn them into scene positions through the camera node.
#include <functional>

#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/render/InputEvent.h"

namespace hexpop {

class TouchPad : public Node {
public:
    /// The scene's pad; set on creation, cleared when that pad goes.
    static inline TouchPad* Instance = nullptr;

    /// The pad's extent in design units: the whole width, from above the cannon to the top bar.
    static constexpr float kBottom = 300;
    static constexpr float kTop = 1280 - 72;

    TouchPad();
    ~TouchPad() override;

    void OnPointerDown(Vec2 design);
    void OnDrag(Vec2 design);
    void OnPointerUp(Vec2 design);
    void OnPointerClick(Vec2 design);
    void OnPointerEnter();
    void OnPointerExit();

    /// Feeds one input event as a UI surface sees it: a press inside captures the pointer; enter and
    /// exit follow the pointer; a release inside the pad where the press began is also a click.
    void HandleInput(const InputEvent& event);

    bool Contains(Vec2 design) const;
    /// The scene position under a design-space point of the screen.
    Vec3 ToWorld(Vec2 design) const;

    bool isDragging = false;
    Node* imgButtonBagOfMonkey = nullptr;
    Node* imgPowerBallOfMonkey = nullptr;
    std::function<void(bool)> actForMonkeyAnim;
    /// The scene's "Main Camera" node; found by name under the scene root when not set.
    Node* mainCamera = nullptr;

private:
    Node* Camera() const;

    bool pressed_ = false;
    bool inside_ = false;
};

}  // namespace hexpop
