#pragma once
// A text in the element's rectangle, placed at the side its alignment names (left, centre, right;
// top, middle, bottom). Labels let pointers through to what is under them.
#include "platform/render/TextNode.h"
#include "platform/ui/UiElement.h"

namespace hexpop {

class Label : public UiElement {
public:
    explicit Label(std::string name = "Label", std::string text = "", float fontSize = 36,
                   Vec2 size = {300, 60});

    const std::string& text() const { return text_.text(); }
    void setText(std::string text) { text_.setText(std::move(text)); }
    TextStyle& style() { return text_.style(); }
    const TextStyle& style() const { return text_.style(); }
    void setFontSize(float size) { text_.setFontSize(size); }
    void setBold(bool bold) { text_.style().bold = bold; }
    void setAlignment(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle) {
        text_.setAlignment(horizontal, vertical);
    }
    void setOutline(float width, Color color) { text_.setOutline(width, color); }
    void setShadow(Vec2 offset, Color color) { text_.setShadow(offset, color); }

    void draw(DrawContext& context, const Affine& world, Color tint) const override;

private:
    TextNode text_;
};

}  // namespace hexpop
