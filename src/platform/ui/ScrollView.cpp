#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace hexpop {
namespace {

constexpr float kRestSpeed = 1;  // units per second below which a glide stops

}  // namespace

ScrollView::ScrollView(std::string name, Vec2 size)
    : UiElement(std::move(name), size), content_(createChild<UiElement>("Content")) {
    setRaycastTarget(true);
    setClipsRaycasts(true);
    setClipsDrawing(true);
    content_->setAnchors({0, 1}, {1, 1});
    content_->setPivot({0.5f, 1});
    content_->setSizeDelta({0, 0});
    content_->setAnchoredPosition({0, 0});
}

float ScrollView::maxScroll() const {
    return std::max(0.f, content_->size().y - size().y);
}

void ScrollView::setScroll(float scroll) {
    const float before = scroll_;
    scroll_ = unrestricted_ ? scroll : std::clamp(scroll, 0.f, maxScroll());
    content_->setAnchoredPosition({content_->anchoredPosition().x, scroll_});
    if (onScroll && scroll_ != before) onScroll(scroll_);
}

void ScrollView::stopMovement() {
    velocity_ = 0;
}

std::vector<ScrollView::ItemMark> ScrollView::marks() const {
    std::vector<ItemMark> out;
    for (const auto& c : content_->children())
        if (auto* e = dynamic_cast<const UiElement*>(c.get()))
            out.push_back({e, e->activeSelf(), e->size().y});
    return out;
}

void ScrollView::rebuildLayout() {
    std::vector<UiElement*> items;
    for (const auto& c : content_->children())
        if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->activeSelf()) items.push_back(e);
    float height = paddingTop_ + paddingBottom_;
    for (std::size_t i = 0; i < items.size(); ++i)
        height += items[i]->size().y + (i > 0 ? spacing_ : 0);
    content_->setSizeDelta({content_->sizeDelta().x, height});

    float cursor = paddingTop_;
    for (UiElement* e : items) {
        // The content's new height may move the items' anchors: settle them before placing.
        e->refreshAnchoring();
        const float h = e->size().y;
        Vec3 p = e->localPosition();
        e->setLocalPosition({p.x, -cursor - (1 - e->pivot().y) * h, p.z});
        cursor += h + spacing_;
    }
    laidOut_ = marks();
    setScroll(scroll_);
}

void ScrollView::layoutChildren() {
    if (!unrestricted_ && marks() != laidOut_) rebuildLayout();
}

float ScrollView::pointerY(Vec2 position) const {
    return worldToLocal(position).y;
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    dragging_ = true;
    velocity_ = 0;
    dragStartScroll_ = dragTarget_ = previousTarget_ = scroll_;
    // From the press, not from where the drag was recognised: the list stays under the finger.
    dragStartPointer_ = pointerY(event.pressPosition);
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!dragging_) return;
    dragTarget_ = dragStartScroll_ + pointerY(event.position) - dragStartPointer_;
    setScroll(dragTarget_);
}

void ScrollView::onEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    if (dragging_) {
        // The speed follows the recent frames of the finger, so a flick leaves the list gliding; a
        // list held at an end by its owner glides into that end and stops there.
        velocity_ = lerp(velocity_, (dragTarget_ - previousTarget_) / dt, std::min(1.f, dt * 10));
        previousTarget_ = dragTarget_;
        return;
    }
    if (velocity_ == 0) return;
    velocity_ *= std::pow(decelerationRate_, dt);
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    const float wanted = scroll_ + velocity_ * dt;
    setScroll(wanted);
    if (scroll_ != wanted) velocity_ = 0;
}

}  // namespace hexpop
