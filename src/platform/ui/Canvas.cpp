#include "platform/ui/Canvas.h"

#include "platform/render/Letterbox.h"

namespace hexpop {
namespace {

void refresh(Node& node) {
    if (!node.activeSelf()) return;
    if (UiElement* e = node.asUiElement()) {
        e->refreshAnchoring();
        e->layoutChildren();
    }
    for (std::size_t i = 0; i < node.childCount(); ++i)
        refresh(*node.child(i));
}

}  // namespace

Canvas::Canvas(std::string name) : UiElement(std::move(name), {kDesignWidth, kDesignHeight}) {
    setPivot({0, 0});
}

void Canvas::refreshLayout() {
    // Where an element lies follows from the anchors, pivots and sizes of it and its parents and
    // from the tree alone: while none of them changed anywhere, a pass moves nothing. The counts
    // are read before the pass, so a pass that changes a size (a list fitting its items) is
    // followed by another.
    const LayoutClocks now{UiElement::layoutClock(), Node::hierarchyClock()};
    if (laidOut_ && now == laidOutAt_) return;
    for (std::size_t i = 0; i < childCount(); ++i)
        refresh(*child(i));
    laidOut_ = true;
    laidOutAt_ = now;
}

void Canvas::update(float) {
    refreshLayout();
}

}  // namespace hexpop
