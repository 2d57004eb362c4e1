/*
 * Fills the button with a face image and passes it to the press feedback; a click plays the sound,
 * then runs the actions.
 */
#include "platform/ui/Button.h"

namespace hexpop {
namespace {

constexpr Color kDisabledTint{0.55f, 0.55f, 0.55f, 0.85f};

}  // namespace

Button::Button(std::string name, std::string artKey, Vec2 size, std::string text)
    : UiElement(std::move(name), size),
      face_(createChild<Image>("Face", std::move(artKey))),
      feedback_(*this, *face_) {
    face_->stretch(0, 0, 0, 0);
    setRaycastTarget(true);
    // Empty text makes no label, so hasLabel() stays false.
    if (!text.empty()) setText(std::move(text));
}

Label& Button::label() {
    if (!label_) {
        // A child of the face rather than the button, so it follows the face's pressed movement
        // and scale.
        label_ = face_->createChild<Label>("Label", "", 44);
        label_->stretch(0, 0, 0, 0);
        label_->setBold(true);
        label_->setOutline(3, Color::rgb(40, 40, 60, 0.6f));
    }
    return *label_;
}

void Button::onPointerClick(const PointerEvent&) {
    if (clickSound_) clickSound_();
    onClick_.invoke();
}

void Button::onInteractableChanged() {
    face_->setColor(interactableSelf() ? Color::white() : kDisabledTint);
}

}  // namespace hexpop
