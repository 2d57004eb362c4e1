/*
 * Turns pointer events into aiming and firing. HandleInput keeps the hover and capture state and
 * calls the pointer handlers, which map the point through the camera and pass it to
 * CannonController. Handlers called directly skip the bounds and capture checks.
 */
#include "shooter/TouchPad.h"

#include "platform/Units.h"
#include "shooter/CannonController.h"
#include "shooter/CannonLinks.h"

namespace hexpop {
namespace {

constexpr Vec2 kViewCentre{units::kDesignWidth / 2, units::kDesignHeight / 2};

}  // namespace

TouchPad::TouchPad() : Node("TouchPad") {
    Instance = this;
}

TouchPad::~TouchPad() {
    if (Instance == this) Instance = nullptr;
}

Node* TouchPad::Camera() const {
    if (mainCamera) return mainCamera;
    const Node* top = this;
    // Climbs to the root because the camera need not be below the pad; the result is not stored,
    // so each call searches again.
    while (top->parent())
        top = top->parent();
    return top->find("Main Camera");
}

Vec3 TouchPad::ToWorld(Vec2 design) const {
    // The camera node sits at the centre of the view it shows.
    Vec3 offset{design - kViewCentre};
    // The view's centre gives a zero offset and so lands on the camera itself; without a camera
    // the design point is used unchanged.
    Node* camera = Camera();
    return camera ? camera->localToWorld(offset) : Vec3{design};
}

bool TouchPad::Contains(Vec2 design) const {
    return design.x >= 0 && design.x <= units::kDesignWidth && design.y >= kBottom && design.y <= kTop;
}

void TouchPad::OnPointerDown(Vec2 design) {
    isDragging = true;
    if (!cannon::IsGameRunning() || !CannonController::Instance) return;
    CannonController::Instance->Rotate(ToWorld(design));
}

void TouchPad::OnDrag(Vec2 design) {
    if (cannon::IsGameRunning() && CannonController::Instance) {
        CannonController::Instance->Rotate(ToWorld(design));
        if (actForMonkeyAnim) actForMonkeyAnim(false);
    }
    isDragging = true;
}

void TouchPad::OnPointerUp(Vec2 design) {
    if (cannon::IsGameRunning() && CannonController::Instance) {
        const Vec3 point = ToWorld(design);
        CannonController::Instance->Rotate(point);
        CannonController::Instance->Shoot(point);
    }
    isDragging = false;
    // Runs even if the game stopped during the drag, so the false sent by OnDrag is still followed
    // by true.
    if (actForMonkeyAnim) actForMonkeyAnim(true);
}

void TouchPad::OnPointerClick(Vec2 design) {
    if (!cannon::IsGameRunning() || !CannonController::Instance) return;
    const Vec3 point = ToWorld(design);
    CannonController::Instance->Rotate(point);
    CannonController::Instance->Shoot(point);
}

void TouchPad::OnPointerEnter() {
    if (CannonController::Instance) CannonController::Instance->IsOnRange = true;
}

void TouchPad::OnPointerExit() {
    if (CannonController::Instance) CannonController::Instance->IsOnRange = false;
}

void TouchPad::HandleInput(const InputEvent& event) {
    const Vec2 p = event.design;
    const bool inside = Contains(p);
    if (event.type != InputType::PointerDown && event.type != InputType::PointerMove &&
        event.type != InputType::PointerUp)
        return;
    // Comes before the switch so that IsOnRange is current when a press or release reaches the
    // cannon.
    if (inside != inside_) {
        inside_ = inside;
        if (inside)
            OnPointerEnter();
        else
            OnPointerExit();
    }
    switch (event.type) {
        case InputType::PointerDown:
            if (!inside) return;
            pressed_ = true;
            OnPointerDown(p);
            break;
        case InputType::PointerMove:
            // A captured pointer keeps turning the barrel after it leaves the pad.
            if (pressed_) OnDrag(p);
            break;
        case InputType::PointerUp:
            // A release whose press began elsewhere must not fire.
            if (!pressed_) return;
            pressed_ = false;
            OnPointerUp(p);
            if (inside) OnPointerClick(p);
            break;
        default:
            break;
    }
}

}  // namespace hexpop
