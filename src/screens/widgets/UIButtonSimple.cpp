/*
 * Gives the touch base a visible face: pressing drives the feedback on the image, and a change of
 * interactable state tints it. The label is a child of that image.
 */
#include "screens/widgets/UIButtonSimple.h"

#include "screens/widgets/WidgetLook.h"

namespace hexpop {

// The feedback works on the image, so image_ must stay declared before feedback_.
UIButtonSimple::UIButtonSimple(std::string name, std::string artKey, Vec2 size, std::string text)
    : InteractiveUI(std::move(name), size),
      image_(createChild<Image>("Image", std::move(artKey))),
      feedback_(*this, *image_) {
    image_->stretch(0, 0, 0, 0);
    if (!text.empty()) setText(std::move(text));
}

Label& UIButtonSimple::label() {
    if (!label_) {
        // Text size follows the height: 96 gives about 40.
        label_ = image_->createChild<Label>("Label", "", size().y * 0.42f);
        // The pill's face sits a little above its rim.
        label_->stretch(0, 8, 0, 0);
        look::buttonText(*label_);
    }
    return *label_;
}

void UIButtonSimple::showPressed(bool down) {
    if (down)
        feedback_.press();
    else
        feedback_.release();
}

void UIButtonSimple::onInteractableChanged() {
    image_->setColor(interactableSelf() ? Color::white() : look::kDisabledTint);
}

}  // namespace hexpop
