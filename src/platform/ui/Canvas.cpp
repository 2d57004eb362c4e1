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
    for (std::size_t i = 0; i < childCount(); ++i)
        refresh(*child(i));
}

void Canvas::update(float) {
    refreshLayout();
}

}  // namespace hexpop
