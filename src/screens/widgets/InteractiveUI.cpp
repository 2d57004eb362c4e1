/*
 * Turns pointer events into presses, finger signals and drags, each handler returning at once
 * while the element is blocked. A finger down clears the drag flags, onDrag sets them as the
 * distance grows, and onPointerClick reads isDragged to refuse the press, so that flag must last
 * until the next finger down.
 */
#include "screens/widgets/InteractiveUI.h"

#include <cmath>

#include "progress/Global.h"

namespace hexpop {

InteractiveUI::InteractiveUI(std::string name, Vec2 size) : UiElement(std::move(name), size) {
    setRaycastTarget(true);
}

// A BlockingLayer of 0 or less blocks nothing; at 2, an element on layer 1 is blocked.
bool InteractiveUI::isBlocked() const {
    return Global::BlockingLayer > 0 && layer() != Global::BlockingLayer;
}

void InteractiveUI::onPointerDown(const PointerEvent&) {
    if (isBlocked()) return;
    isDragged = false;
    currentDragFinished = false;
    showPressed(true);
    onFingerDown.invoke();
}

void InteractiveUI::onPointerUp(const PointerEvent&) {
    if (isBlocked()) return;
    showPressed(false);
    onFingerUp.invoke();
}

void InteractiveUI::onPointerClick(const PointerEvent&) {
    if (isBlocked() || IsTapped || isDragged) return;
    // Set before the listeners run, so a click raised from inside one is already refused.
    if (isOneTimeInteractable) IsTapped = true;
    onPress.invoke();
}

void InteractiveUI::onBeginDrag(const PointerEvent& event) {
    if (isBlocked()) return;
    if (draggableRoot) draggableRoot->onBeginDrag(event);
    if (rootOnBeginDrag) rootOnBeginDrag(event);
}

void InteractiveUI::onDrag(const PointerEvent& event) {
    if (isBlocked()) return;
    dragX = std::abs(event.position.x - event.pressPosition.x);
    dragY = std::abs(event.position.y - event.pressPosition.y);
    // With the default thresholds, 25 units only cancels the click; 45 also lets the button go.
    if (!(dragX < maxClickThresholdX && dragY < maxClickThresholdY)) isDragged = true;
    if (!currentDragFinished && (dragX > maxDragThresholdX || dragY > maxDragThresholdY)) {
        currentDragFinished = true;
        showPressed(false);
        onFingerUp.invoke();
    }
    if (currentDragFinished && draggableRoot) draggableRoot->onDrag(event);
}

void InteractiveUI::onEndDrag(const PointerEvent& event) {
    if (isBlocked()) return;
    if (draggableRoot) draggableRoot->onEndDrag(event);
    if (rootOnEndDrag) rootOnEndDrag(event);
}

}  // namespace hexpop
