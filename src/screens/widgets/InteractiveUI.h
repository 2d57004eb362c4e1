#pragma once
// The touch base of every game button. A press that wanders past the click thresholds is a drag
// and presses nothing; past the drag thresholds it counts as let go, and the drag moves the
// surrounding scroll view (`draggableRoot`) instead. A one-time button presses once.
#include <functional>

#include "platform/ui/UiElement.h"
#include "platform/ui/UiEvent.h"

namespace hexpop {

class InteractiveUI : public UiElement {
public:
    explicit InteractiveUI(std::string name = "InteractiveUI", Vec2 size = {300, 110});

    bool isOneTimeInteractable = false;
    UiEvent onPress;
    UiEvent onFingerDown;
    UiEvent onFingerUp;
    bool IsTapped = false;
    // Distances from the press position, in design units.
    float maxClickThresholdX = 20;
    float maxClickThresholdY = 20;
    float maxDragThresholdX = 40;
    float maxDragThresholdY = 40;
    bool isDragged = false;
    bool currentDragFinished = false;
    float dragX = 0;
    float dragY = 0;
    UiElement* draggableRoot = nullptr;
    std::function<void(const PointerEvent&)> rootOnBeginDrag;
    std::function<void(const PointerEvent&)> rootOnEndDrag;

    bool handlesPointer() const override { return true; }
    bool handlesDrag() const override { return true; }
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onPointerClick(const PointerEvent& event) override;
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

protected:
    /// The pressed look, for buttons that have one: on at finger down, off at finger up.
    virtual void showPressed(bool) {}
    /// A blocking layer is up and this element is not on it.
    bool isBlocked() const;
};

}  // namespace hexpop
