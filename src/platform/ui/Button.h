#pragma once
// A push button: a face image with an optional label on it, the pressed look while held, a click
// action and a click sound. A disabled button greys out and ignores pointers.
#include <functional>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PressFeedback.h"
#include "platform/ui/UiEvent.h"

namespace hexpop {

class Button : public UiElement {
public:
    explicit Button(std::string name = "Button", std::string artKey = "", Vec2 size = {300, 110},
                    std::string text = "");

    Image& face() { return *face_; }
    /// The label, made on first use.
    Label& label();
    bool hasLabel() const { return label_ != nullptr; }
    void setText(std::string text) { label().setText(std::move(text)); }

    UiEvent& onClick() { return onClick_; }
    /// Runs before the click's actions; the game plays its button sound here.
    void setClickSound(std::function<void()> sound) { clickSound_ = std::move(sound); }
    const PressFeedback& feedback() const { return feedback_; }

    bool handlesPointer() const override { return true; }
    void onPointerDown(const PointerEvent&) override { feedback_.press(); }
    void onPointerUp(const PointerEvent&) override { feedback_.release(); }
    void onPointerClick(const PointerEvent&) override;

protected:
    void onInteractableChanged() override;

private:
    Image* face_;
    Label* label_ = nullptr;
    PressFeedback feedback_;
    UiEvent onClick_;
    std::function<void()> clickSound_;
};

}  // namespace hexpop
