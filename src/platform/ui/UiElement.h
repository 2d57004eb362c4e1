#pragma once
// A node with a rectangle: a size, a pivot and anchors within its parent's rectangle. Anchors at one
// point keep a fixed size; anchors spread apart stretch with the parent (a top bar spans the width,
// a safe area insets the whole frame). The local position is the truth, so any motion of it stays;
// the anchors only say where the anchored position (0, 0) lies, and the canvas shifts an element when
// that point moves with its parent's rectangle. A new element settles there at the next layout pass
// (in every frame after a layout change, and before every pointer event); Canvas::refreshLayout()
// settles it at once.
//
// Pointer events reach an element when it is the first one, from the element under the pointer
// upwards, that handles them (see UiInput).
#include <cstdint>
#include <string>

#include "platform/render/DrawableNode.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/UiRect.h"

namespace hexpop {

class Canvas;

class UiElement : public DrawableNode {
public:
    explicit UiElement(std::string name = "UiElement", Vec2 size = {100, 100});
    using Node::asUiElement;
    const UiElement* asUiElement() const final { return this; }

    // Rectangle.
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    /// Keeps the anchored position.
    void setAnchors(Vec2 min, Vec2 max);
    void setAnchor(Vec2 point) { setAnchors(point, point); }
    /// (0, 0) bottom-left, (1, 1) top-right. Keeps the anchored position.
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot);
    /// The size less the anchors' span of the parent; the size itself for anchors at one point.
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 delta) {
        if (delta != sizeDelta_) touchLayout();
        sizeDelta_ = delta;
    }
    Vec2 size() const;
    void setSize(Vec2 size);
    /// The pivot's offset from the anchors' reference point.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// Fills the parent's rectangle less these insets.
    void stretch(float left, float bottom, float right, float top);
    /// The rectangle in the element's own space (the pivot at the origin).
    UiRect rect() const;
    bool containsWorld(Vec2 world) const;

    // Pointer flags.
    /// The element can be hit by a pointer (its rectangle counts).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    /// False hides the whole subtree from pointers, as a popup does while it is closed.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    /// True lets pointers reach the subtree only inside this rectangle (a scroll view's viewport).
    bool clipsRaycasts() const { return clipsRaycasts_; }
    void setClipsRaycasts(bool on) { clipsRaycasts_ = on; }
    /// True shows the subtree's drawing only inside this rectangle.
    bool clipsDrawing() const { return clipsDrawing_; }
    void setClipsDrawing(bool on) { clipsDrawing_ = on; }
    bool interactableSelf() const { return interactable_; }
    void setInteractable(bool on);
    /// Interactable itself and under no non-interactable element.
    bool isInteractable() const;

    /// The canvas this element is under, or null.
    Canvas* canvas() const;

    // Handlers; an element that takes pointer events says so, and then hides the ones behind it.
    virtual bool handlesPointer() const { return false; }
    virtual bool handlesDrag() const { return false; }
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onEndDrag(const PointerEvent&) {}

    /// Moves the element with its anchors' reference point when the parent's rectangle changed.
    void refreshAnchoring();
    /// A count that every change of an element's anchors, pivot or size moves on: while it and the
    /// hierarchy's count stand still, a layout pass finds nothing to move.
    static std::uint64_t layoutClock() { return layoutClock_; }
    /// Lays out the children when the element arranges them (a scroll view's content); run by the canvas.
    virtual void layoutChildren() {}

    void draw(DrawContext&, const Affine&, Color) const override {}
    bool childClip(const Affine& world, Quad& area) const override;

protected:
    virtual void onInteractableChanged() {}

    /// For a layout input of a derived element (a list that starts fitting its items again).
    static void touchLayout() { ++layoutClock_; }

private:
    Vec2 parentSize() const;

    inline static std::uint64_t layoutClock_ = 0;
    Vec2 anchorReference() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_;
    Vec2 lastReference_{};
    bool raycastTarget_ = false;
    bool blocksRaycasts_ = true;
    bool clipsRaycasts_ = false;
    bool clipsDrawing_ = false;
    bool interactable_ = true;
};

}  // namespace hexpop
