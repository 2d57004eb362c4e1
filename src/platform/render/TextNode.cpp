/*
 * Forwards the stored string and style to the DrawContext, skipping text that is empty or sized 0
 * or below.
 */
#include "platform/render/TextNode.h"

namespace hexpop {

TextNode::TextNode(std::string name, std::string text, float fontSize)
    : DrawableNode(std::move(name)), text_(std::move(text)) {
    // The rest of the style keeps its defaults: regular weight, centred, no outline or shadow.
    style_.fontSize = fontSize;
}

void TextNode::draw(DrawContext& context, const Affine& world, Color tint) const {
    if (text_.empty() || style_.fontSize <= 0) return;
    context.drawText(text_, style_, world, tint);
}

}  // namespace hexpop
