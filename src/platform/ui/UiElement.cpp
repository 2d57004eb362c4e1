/*
 * Turns anchors, pivot and size delta into a rectangle and keeps the local position in step with
 * them. lastReference_ holds the anchor point, in the parent's space, that the local position was
 * last measured against; the anchored position is the difference of the two. Setters carry that
 * difference over to the new point, while refreshAnchoring() shifts the element by however far the
 * point has moved. Sizes are worked out from the parents on each call.
 */
#include "platform/ui/UiElement.h"

#include "platform/ui/Canvas.h"

namespace hexpop {

UiElement::UiElement(std::string name, Vec2 size) : DrawableNode(std::move(name)), sizeDelta_(size) {}

void UiElement::setAnchors(Vec2 min, Vec2 max) {
    if (min != anchorMin_ || max != anchorMax_) touchLayout();
    // Read while lastReference_ is still the old point: measured against the new one, the result
    // would keep the element's place instead of its anchored position.
    Vec2 anchored = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    lastReference_ = anchorReference();
    setAnchoredPosition(anchored);
}

void UiElement::setPivot(Vec2 pivot) {
    if (pivot != pivot_) touchLayout();
    Vec2 anchored = anchoredPosition();
    pivot_ = pivot;
    lastReference_ = anchorReference();
    setAnchoredPosition(anchored);
}

Vec2 UiElement::size() const {
    return scaled(parentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
}

void UiElement::setSize(Vec2 size) {
    setSizeDelta(size - scaled(parentSize(), anchorMax_ - anchorMin_));
}

Vec2 UiElement::anchoredPosition() const {
    return localPosition().xy() - lastReference_;
}

void UiElement::setAnchoredPosition(Vec2 position) {
    refreshAnchoring();
    Vec3 p = localPosition();
    setLocalPosition({lastReference_.x + position.x, lastReference_.y + position.y, p.z});
}

void UiElement::stretch(float left, float bottom, float right, float top) {
    setAnchors({0, 0}, {1, 1});
    setSizeDelta({-(left + right), -(bottom + top)});
    // With left 10, right 30 and a centred pivot, x is 5 - 15 = -10; in a parent 600 wide the
    // element is 560 wide and spans -290 to 270, which leaves the two insets.
    setAnchoredPosition({left * (1 - pivot_.x) - right * pivot_.x, bottom * (1 - pivot_.y) - top * pivot_.y});
}

UiRect UiElement::rect() const {
    Vec2 s = size();
    Vec2 min = -scaled(pivot_, s);
    return {min, min + s};
}

bool UiElement::childClip(const Affine& world, Quad& area) const {
    if (!clipsDrawing_) return false;
    UiRect r = rect();
    area = Quad{{world.apply({r.min.x, r.max.y}), world.apply(r.max), world.apply({r.max.x, r.min.y}),
                 world.apply(r.min)}};
    return true;
}

bool UiElement::containsWorld(Vec2 world) const {
    return rect().contains(worldToLocal(world).xy());
}

void UiElement::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    onInteractableChanged();
}

bool UiElement::isInteractable() const {
    for (const Node* n = this; n; n = n->parent())
        if (const UiElement* e = n->asUiElement(); e && !e->interactable_) return false;
    return true;
}

Canvas* UiElement::canvas() const {
    for (Node* n = const_cast<UiElement*>(this); n; n = n->parent())
        if (auto* c = dynamic_cast<Canvas*>(n)) return c;
    return nullptr;
}

void UiElement::refreshAnchoring() {
    Vec2 reference = anchorReference();
    if (reference == lastReference_) return;
    Vec3 p = localPosition();
    Vec2 shift = reference - lastReference_;
    setLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
    lastReference_ = reference;
}

Vec2 UiElement::parentSize() const {
    const UiElement* p = parent() ? parent()->asUiElement() : nullptr;
    return p ? p->size() : Vec2{};
}

Vec2 UiElement::anchorReference() const {
    const UiElement* p = parent() ? parent()->asUiElement() : nullptr;
    if (!p) return {};
    UiRect r = p->rect();
    // Spread anchors are reduced to one point by the pivot: anchors 0 and 1 with pivot 0.5 give
    // the parent's middle.
    Vec2 anchor = anchorMin_ + scaled(anchorMax_ - anchorMin_, pivot_);
    return r.min + scaled(r.size(), anchor);
}

}  // namespace hexpop
