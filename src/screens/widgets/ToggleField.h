#pragma once
// A slide-out panel: a click on the field drops its widgets out of the field one after another
// (each springs to its resting height), a second click pulls them back in and closes the panel.
#include <string>
#include <vector>

#include "platform/ui/UiElement.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiMotion.h"

namespace hexpop {

class SimplePopup;

class ToggleField : public UiElement {
public:
    explicit ToggleField(std::string name = "ToggleField", Vec2 size = {110, 110});

    std::vector<UiElement*> widgets;  ///< under `content`, in the order they come out
    UiElement* content = nullptr;     ///< the panel
    std::vector<float> widgetPositions;
    bool isTweening = false;  ///< a hide is running
    UiEvent OnToggle;
    bool CanToggle = true;
    SimplePopup* quitGame = nullptr;

    /// A click on the field: toggles it and fires OnToggle.
    virtual void OnClick();
    /// Once before the first frame: records the widgets' resting heights and tucks them in.
    virtual void Start();
    virtual void Show();
    virtual void Hide();

    void Toggle();
    bool isOpen() const { return content && content->activeSelf(); }

    bool handlesPointer() const override { return true; }
    void onPointerClick(const PointerEvent&) override { OnClick(); }
    void update(float dt) override;

protected:
    void ensureStarted();

private:
    void stopMotions();

    std::vector<TweenHandle> motions_;
    bool started_ = false;
};

}  // namespace hexpop
