#pragma once
// A vertical list seen through the element's rectangle. Items are the active UI children of
// `content()`, stacked top to bottom; the stack is rebuilt whenever the items or their heights
// change. Dragging moves the list, clamped to its ends; let go, it glides on and slows down.
// Pointers reach the items, and drawing shows, only inside the view.
//
// Unrestricted, the content moves without ends and lays out nothing: its owner places the items
// and keeps the content where it wants from `onScroll` (an endless map recycling its pieces).
#include <functional>
#include <vector>

#include "platform/ui/UiElement.h"

namespace hexpop {

class ScrollView : public UiElement {
public:
    explicit ScrollView(std::string name = "ScrollView", Vec2 size = {600, 800});

    UiElement& content() { return *content_; }
    float spacing() const { return spacing_; }
    void setSpacing(float spacing) { spacing_ = spacing; }
    void setPadding(float top, float bottom) {
        paddingTop_ = top;
        paddingBottom_ = bottom;
    }
    /// The fraction of the speed left after one second of gliding.
    void setDecelerationRate(float rate) { decelerationRate_ = rate; }

    /// How far the list is scrolled from its top, 0 … maxScroll() (any value when unrestricted):
    /// the content's anchored height.
    float scroll() const { return scroll_; }
    void setScroll(float scroll);
    /// Moves the list by `delta` (a wheel notch, a page key).
    void scrollBy(float delta) { setScroll(scroll_ + delta); }
    float maxScroll() const;
    float velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    /// Ends a glide (and the current drag's pull) at once.
    void stopMovement();

    bool isUnrestricted() const { return unrestricted_; }
    void setUnrestricted(bool on) {
        if (on != unrestricted_) touchLayout();
        unrestricted_ = on;
    }
    /// Runs after every change of the scroll, with the new value.
    std::function<void(float)> onScroll;

    /// Restacks the items now.
    void rebuildLayout();

    bool handlesPointer() const override { return true; }
    bool handlesDrag() const override { return true; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;

    void layoutChildren() override;
    void update(float dt) override;

private:
    struct ItemMark {
        const Node* node;
        bool active;
        float height;
        bool operator==(const ItemMark&) const = default;
    };
    std::vector<ItemMark> marks() const;
    float pointerY(Vec2 position) const;

    UiElement* content_;
    float spacing_ = 12;
    float paddingTop_ = 0;
    float paddingBottom_ = 0;
    float decelerationRate_ = 0.135f;
    float scroll_ = 0;
    float velocity_ = 0;
    bool dragging_ = false;
    bool unrestricted_ = false;
    float dragStartScroll_ = 0;
    float dragStartPointer_ = 0;
    float dragTarget_ = 0;  ///< where the finger puts the list, before any end or owner holds it
    float previousTarget_ = 0;
    std::vector<ItemMark> laidOut_;
};

}  // namespace hexpop
