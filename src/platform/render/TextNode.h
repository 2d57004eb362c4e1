/*
 * Holds a string and its TextStyle for the DrawContext; setters only store values, and `draw`
 * reads them afresh, so a change shows from the next draw.
 */
#pragma once
// A line (or lines, split at "\n") of text in the game's font, in the node's colour.
#include <string>

#include "platform/render/DrawableNode.h"
#include "platform/render/TextStyle.h"

namespace hexpop {

class TextNode : public DrawableNode {
public:
    explicit TextNode(std::string name = "Text", std::string text = "", float fontSize = 36);

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    // Gives direct access to fields without a setter here, such as `bold` and `wrapWidth`.
    TextStyle& style() { return style_; }
    const TextStyle& style() const { return style_; }
    float fontSize() const { return style_.fontSize; }
    void setFontSize(float size) { style_.fontSize = size; }
    // Leaving out `vertical` sets it back to Middle rather than keeping the earlier choice.
    void setAlignment(HorizontalAlign horizontal, VerticalAlign vertical = VerticalAlign::Middle) {
        style_.horizontal = horizontal;
        style_.vertical = vertical;
    }
    void setOutline(float width, Color color) {
        style_.outlineWidth = width;
        style_.outlineColor = color;
    }
    // The offset alone can turn the shadow off: at (0, 0) none is drawn, whatever the colour.
    void setShadow(Vec2 offset, Color color) {
        style_.shadowOffset = offset;
        style_.shadowColor = color;
    }

    void draw(DrawContext& context, const Affine& world, Color tint) const override;

private:
    std::string text_;
    TextStyle style_;
};

}  // namespace hexpop
