#pragma once
// A game button: a face image (with an optional label on it) that darkens, sinks 5 units and
// shrinks to 98% while pressed, over 0.1 s each way.
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PressFeedback.h"
#include "screens/widgets/InteractiveUI.h"

namespace hexpop {

class UIButtonSimple : public InteractiveUI {
public:
    explicit UIButtonSimple(std::string name = "Button", std::string artKey = "button_green",
                            Vec2 size = {260, 96}, std::string text = "");

    Image& image() { return *image_; }
    /// The label, made on first use.
    Label& label();
    void setText(std::string text) { label().setText(std::move(text)); }
    const PressFeedback& feedback() const { return feedback_; }

protected:
    void showPressed(bool down) override;
    void onInteractableChanged() override;

private:
    Image* image_;
    Label* label_ = nullptr;
    PressFeedback feedback_;
};

}  // namespace hexpop
